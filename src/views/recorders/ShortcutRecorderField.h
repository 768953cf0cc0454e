#pragma once

#include "services/l10n/L10nKey.h"
#include "views/recorders/HotkeyCaptureEngine.h"
#include "views/recorders/RecorderFieldChrome.h"

namespace quillet {

class LocalizationStore;

// What the hotkey and keystroke fields share: a capture engine of their own,
// started and stopped by a click on the field (or Space while it has the
// keyboard focus), stopped by a click anywhere else, and stopped whenever the
// field stops being usable: hidden, its window closed or no longer the active
// one, or the field destroyed. While it records, its window has the whole
// keyboard.
// Tab or Shift-Tab alone leaves an idle field as it leaves any other; a
// recording field records them or lets them walk on as its engine's
// `tabKeys` says. The keys of a combination just recorded never start the
// next recording. The texts follow the localizer's language.
class ShortcutRecorderField : public RecorderFieldChrome {
    Q_OBJECT
public:
    HotkeyCaptureEngine& engine() { return engine_; }
    const HotkeyCaptureEngine& engine() const { return engine_; }

    // Shows the bound value again; call it after changing it from outside.
    void refresh();

protected:
    // `name` is the field's accessible name.
    ShortcutRecorderField(LocalizationStore& localizer, L10nKey name, QWidget* parent);

    // The symbol shown while idle.
    virtual const char16_t* idleSymbol() const = 0;
    // The field's value in words, for the display and the accessible
    // description, and whether there is one (otherwise the words say so).
    virtual QString valueText() const = 0;
    // The value in fewer letters, for a field too narrow for the words;
    // empty when there is no shorter form.
    virtual QString compactValueText() const { return {}; }
    // What a screen reader hears for the value: its words, and whatever the
    // field says about them.
    virtual QString accessibleValueText() const { return valueText(); }
    virtual bool hasValue() const = 0;
    // Brings the field's own controls up to date.
    virtual void refreshControls() {}

    LocalizationStore& localizer() const { return localizer_; }

    Leading leading() const override;

    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    LocalizationStore& localizer_;
    L10nKey name_;
    HotkeyCaptureEngine engine_;
};

}  // namespace quillet
