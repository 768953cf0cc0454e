/*
 * Adds one slider row per entry of the shape list, in the list's order, under a header with no
 * inset above it.
 */
#include "views/appearance/AppearanceShapeSection.h"

#include <QVBoxLayout>

#include "views/appearance/SteppedSliderRow.h"

namespace quillet {

AppearanceShapeSection::AppearanceShapeSection(Edited edited, LocalizationStore& localizer, QWidget* parent)
    : AppearancePanelSection(L10nKey::sectionShape, 0, std::move(edited), localizer, parent) {
    for (const auto& row : AppearancePanelRows::shape()) column()->addWidget(makeSliderRow(row));
}

}  // namespace quillet
