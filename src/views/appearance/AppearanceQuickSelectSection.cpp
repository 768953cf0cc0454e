/*
 * Adds one slider row for each entry of the key list and then a row with a colour well. Both kinds
 * are made through the base class, whose refresh() therefore covers them without an override here.
 */
#include "views/appearance/AppearanceQuickSelectSection.h"

#include <QVBoxLayout>

#include "views/appearance/SteppedSliderRow.h"

#include "views/appearance/AppearanceColorWell.h"
#include "views/appearance/AppearanceControlRow.h"
#include "views/design/DS.h"

namespace quillet {

AppearanceQuickSelectSection::AppearanceQuickSelectSection(Edited edited, LocalizationStore& localizer,
                                                           QWidget* parent)
    : AppearancePanelSection(L10nKey::sectionQuickSelectKeys, DS::Metrics::spacingS, std::move(edited), localizer,
                             parent) {
    for (const auto& row : AppearancePanelRows::quickSelectKeys()) column()->addWidget(makeSliderRow(row));
    // The well deals in QColor only; the two functions passed here turn that into a read or a
    // change of the menu.
    colorWell_ = new AppearanceColorWell(menuValue<QColor>(&AppearancePanelRows::shortcutDigitColor,
                                                           &AppearancePanelRows::setShortcutDigitColor));
    column()->addWidget(makeControlRow(L10nKey::digitColor, QStringLiteral("paintpalette"), colorWell_));
}

}  // namespace quillet
