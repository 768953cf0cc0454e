/*
 * Adds a single slider row, the glass tint, to a base section that supplies the header, the access
 * to the menu and the refresh.
 */
#include "views/appearance/AppearanceGlassSection.h"

#include <QVBoxLayout>

#include "views/appearance/SteppedSliderRow.h"

#include "views/design/DS.h"

namespace quillet {

AppearanceGlassSection::AppearanceGlassSection(Edited edited, LocalizationStore& localizer, QWidget* parent)
    : AppearancePanelSection(L10nKey::sectionGlass, DS::Metrics::spacingS, std::move(edited), localizer, parent) {
    column()->addWidget(makeSliderRow(AppearancePanelRows::glassTint()));
}

}  // namespace quillet
