#pragma once

#include "views/appearance/AppearancePanelSection.h"

class QGraphicsOpacityEffect;

namespace quillet {

class SettingsSwitch;
class SteppedSliderRow;

// The paw drawn at every sector (on or off, its size, how far toward the
// centre) and the size of the hub's figure: the application icon the cat
// holds in the app-commands menu, the cat itself in any other. While the paw
// is off its two rows stay in place, faded and closed to input, and keep
// their values.
class AppearancePawSection final : public AppearancePanelSection {
    Q_OBJECT
public:
    AppearancePawSection(Edited edited, LocalizationStore& localizer, QWidget* parent = nullptr);

    void refresh() override;

    SettingsSwitch* pawSwitch() const { return pawSwitch_; }
    QWidget* pawGroup() const { return pawGroup_; }
    // The faded look of the paw rows: 1 while the paw is on.
    double pawGroupOpacity() const;
    SteppedSliderRow* centreRow() const { return centreRow_; }

private:
    SettingsSwitch* pawSwitch_;
    QWidget* pawGroup_;
    QGraphicsOpacityEffect* pawGroupFade_;
    SteppedSliderRow* centreRow_;
};

}  // namespace quillet
