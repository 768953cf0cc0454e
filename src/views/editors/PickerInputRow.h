#pragma once

#include <QString>
#include <QWidget>

#include "views/design/Binding.h"

class QHBoxLayout;

namespace quillet {

class LocalizationStore;

class FieldClearButton;
class FocusTrackingTextField;

// A one-line input of the icon picker (the symbol search and the emoji
// input): a leading symbol, a borderless field that shows its placeholder
// while empty and not focused, a clear button while the text is not empty,
// and whatever the owner adds after it. Every keystroke reaches `text`; the
// field's accessible name is its placeholder.
class PickerInputRow final : public QWidget {
    Q_OBJECT
public:
    // `localizer` names the clear button.
    PickerInputRow(LocalizationStore& localizer, const QString& symbol, QString placeholder, Binding<QString> text,
                   Binding<bool> focused, QWidget* parent = nullptr);

    // A widget after the clear button.
    void addTrailing(QWidget* widget);
    // Shows the bound text (after a change from outside) and the clear
    // button that goes with it.
    void refresh();

    FocusTrackingTextField* field() const { return field_; }
    FieldClearButton* clearButton() const { return clearButton_; }

private:
    Binding<QString> text_;
    FocusTrackingTextField* field_;
    FieldClearButton* clearButton_;
    QHBoxLayout* layout_;
};

}  // namespace quillet
