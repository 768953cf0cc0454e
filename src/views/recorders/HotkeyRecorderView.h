#pragma once

#include <functional>
#include <vector>

#include "models/HotkeyConfig.h"
#include "services/triggers/HeldTriggers.h"
#include "views/design/Binding.h"
#include "views/design/PullDownMenuEntry.h"
#include "views/recorders/ShortcutRecorderField.h"

namespace quillet {

class FieldClearButton;
class PullDownOverlay;

// The field that sets a menu's trigger. A click starts recording and the next
// key pressed, with the modifiers held, becomes the trigger; Escape unassigns
// it; a second click ends the recording unchanged. While idle it shows the
// trigger with a clear button (when assigned) and a presets menu for what a
// recording cannot catch: Super-Tab and Super-Shift-Tab, the bare Fn/Globe
// key (only where `seesFnKey`, the keyboard tap sees it), Tab and F1 to F12.
// Every result is written straight to `hotkey`; saving and registering the
// triggers are the owner's.
class HotkeyRecorderView final : public ShortcutRecorderField {
    Q_OBJECT
public:
    HotkeyRecorderView(Binding<HotkeyConfig> hotkey, bool seesFnKey, LocalizationStore& localizer,
                       QWidget* parent = nullptr);

    // Asked what another program holds that keeps the trigger shown from
    // opening anything.
    void setHeldElsewhere(HeldTriggers::Reader holdOf);

    // What to tell the user about a trigger that can never fire here (one
    // on the Fn/Globe key where it is not seen, or one another program
    // holds); empty for any other.
    QString cannotWorkNote() const;

    FieldClearButton* clearButton() const { return clearButton_; }
    // The chevron with the presets menu laid over it.
    QWidget* presetsButton() const { return presetsButton_; }
    PullDownOverlay* presetsMenu() const { return presetsMenu_; }

    // The presets menu as it opens now: two switcher combinations, a
    // separator, then the keys.
    std::vector<PullDownMenuEntry> presetEntries();

    // Wide enough for the trigger in words beside the controls; narrower,
    // the field shows its compact form.
    QSize sizeHint() const override;

protected:
    const char16_t* idleSymbol() const override { return u"keyboard"; }
    QString valueText() const override;
    QString compactValueText() const override { return hotkey_.get().glyphString(); }
    QString accessibleValueText() const override;
    bool hasValue() const override { return hotkey_.get().isAssigned(); }
    void refreshControls() override;

private:
    void configureEngine();
    void setHotkey(const HotkeyConfig& hotkey);

    Binding<HotkeyConfig> hotkey_;
    bool seesFnKey_;
    HeldTriggers::Reader holdOf_;
    FieldClearButton* clearButton_;
    QWidget* presetsButton_;
    PullDownOverlay* presetsMenu_;
};

}  // namespace quillet
