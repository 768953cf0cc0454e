/*
 * Puts a switch, a group of paw sliders and the hub's slider under one header. The switch writes
 * only its flag into the menu; the fade and the closing of the group are derived from that flag in
 * refresh(). The group is a widget of its own so that both can be applied to its rows at once,
 * while the hub's row stays outside and is always open.
 */
#include "views/appearance/AppearancePawSection.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include "views/appearance/AppearanceControlRow.h"
#include "views/appearance/SteppedSliderRow.h"
#include "views/design/DS.h"
#include "views/design/SettingsSwitch.h"

namespace quillet {

AppearancePawSection::AppearancePawSection(Edited edited, LocalizationStore& localizer, QWidget* parent)
    : AppearancePanelSection(L10nKey::sectionPawAndCenter, DS::Metrics::spacingS, std::move(edited), localizer, parent),
      pawGroup_(new QWidget),
      pawGroupFade_(new QGraphicsOpacityEffect(pawGroup_)) {
    pawSwitch_ = new SettingsSwitch(menuValue<bool>([](const Orbik& menu) { return menu.pawDecorationEnabled; },
                                                    [](Orbik& menu, const bool& shown) { menu.pawDecorationEnabled = shown; }));
    pawSwitch_->setControlSize(SettingsSwitch::ControlSize::small);
    column()->addWidget(makeControlRow(L10nKey::showPaw, QStringLiteral("pawprint.fill"), pawSwitch_));

    auto* group = new QVBoxLayout(pawGroup_);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(DS::Metrics::spacingM);
    for (const auto& row : AppearancePanelRows::pawGroup()) group->addWidget(makeSliderRow(row));
    pawGroup_->setGraphicsEffect(pawGroupFade_);
    column()->addWidget(pawGroup_);

    // A menu keeps its kind for its whole life, so the hub's row is chosen once.
    centreRow_ = makeSliderRow(AppearancePanelRows::centre(menu_.get().kind));
    column()->addWidget(centreRow_);
    // Sets the group's first state from the menu. It runs last because refresh() uses the switch
    // and the effect made above.
    refresh();
}

void AppearancePawSection::refresh() {
    AppearancePanelSection::refresh();
    const bool pawShown = menu_.get().pawDecorationEnabled;
    pawSwitch_->update();
    // Disabling the group disables the slider rows inside it as well, for mouse and keyboard
    // alike, without touching their values in the menu.
    pawGroup_->setEnabled(pawShown);
    pawGroupFade_->setOpacity(pawShown ? 1.0 : DS::Metrics::appearanceDisabledOpacity);
    // Full opacity needs no offscreen pass.
    pawGroupFade_->setEnabled(!pawShown);
}

// While the effect is switched off the group is drawn as it is, so the answer is 1 whatever
// opacity the effect holds.
double AppearancePawSection::pawGroupOpacity() const {
    return pawGroupFade_->isEnabled() ? pawGroupFade_->opacity() : 1.0;
}

}  // namespace quillet
