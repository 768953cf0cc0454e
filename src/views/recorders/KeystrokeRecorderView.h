#pragma once

#include <cstdint>

#include "views/design/Binding.h"
#include "views/recorders/ShortcutRecorderField.h"

namespace quillet {

// The field that records the key combination a keystroke item sends. A click
// starts recording and the next key pressed, with the modifiers held, is
// written to `keyCode` and `modifiers` (event flags, not a hotkey mask), Tab
// and Shift-Tab alone included; Escape or a second click end the recording
// and keep the keystroke. Key
// code 0 without modifiers shows as no keystroke. No clear button, no presets.
class KeystrokeRecorderView final : public ShortcutRecorderField {
    Q_OBJECT
public:
    KeystrokeRecorderView(Binding<std::int64_t> keyCode, Binding<std::int64_t> modifiers, LocalizationStore& localizer,
                          QWidget* parent = nullptr);

protected:
    const char16_t* idleSymbol() const override { return u"keyboard"; }
    QString valueText() const override;
    bool hasValue() const override;

private:
    Binding<std::int64_t> keyCode_;
    Binding<std::int64_t> modifiers_;
};

}  // namespace quillet
