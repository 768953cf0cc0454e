#pragma once

#include <QString>

#include "views/design/Binding.h"
#include "views/recorders/RecorderFieldChrome.h"

namespace quillet {

class FieldClearButton;
class FocusTrackingTextField;
class LocalizationStore;
struct PlainTextFieldSetup;

// The one-character field where the item editor takes an item's quick-select
// key. It looks like the recording fields but is a plain text field: a click
// anywhere in it, symbol and insets included, puts the keyboard focus into
// the text; every keystroke reaches `text` at once, unfiltered (the editor
// reduces it to one key); Return ends editing; the clear button empties the
// text and ends editing. It never shows the focused outline. Call refresh()
// after changing the bound text from outside.
class ShortcutDigitKeyField final : public RecorderFieldChrome {
    Q_OBJECT
public:
    ShortcutDigitKeyField(QString placeholder, Binding<QString> text, LocalizationStore& localizer,
                          QWidget* parent = nullptr);

    void refresh();

    bool isFocused() const { return focused_; }
    FocusTrackingTextField* textField() const { return field_; }
    FieldClearButton* clearButton() const { return clearButton_; }

protected:
    Leading leading() const override { return {u"textformat.123", Tone::secondary, QString(), Tone::secondary, QString()}; }

private:
    PlainTextFieldSetup inputs();

    QString placeholder_;
    Binding<QString> text_;
    LocalizationStore& localizer_;
    bool focused_ = false;
    bool requestFocus_ = false;
    FocusTrackingTextField* field_;
    FieldClearButton* clearButton_;
};

}  // namespace quillet
