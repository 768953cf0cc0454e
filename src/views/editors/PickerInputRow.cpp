/*
 * Keeps a text field and its clear button in step with a text that the owner holds. Typing and
 * clearing both write through the binding and then call refresh(), which reads the value back, so
 * the field shows what the owner accepted and not merely what was typed.
 */
#include "views/editors/PickerInputRow.h"

#include <QHBoxLayout>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/GlyphLabel.h"
#include "views/design/PlainTextFieldSetup.h"

namespace quillet {

PickerInputRow::PickerInputRow(LocalizationStore& localizer, const QString& symbol, QString placeholder,
                               Binding<QString> text, Binding<bool> focused, QWidget* parent)
    : QWidget(parent), text_(std::move(text)) {
    PlainTextFieldSetup inputs;
    // Wraps the owner's binding so that each write is followed by a refresh; the read side is
    // passed on unchanged.
    inputs.text = Binding<QString>{text_.get, [this](const QString& value) {
                                       text_.set(value);
                                       refresh();
                                   }};
    inputs.placeholder = placeholder;
    inputs.isFocused = std::move(focused);
    inputs.controlFont = DS::Typography::control();
    field_ = inputs.makeField(this);
    field_->setAccessibleName(placeholder);
    QPalette palette = field_->palette();
    palette.setColor(QPalette::PlaceholderText,
                     SystemColors::withOpacity(SystemColors::secondaryLabel(palette), DS::IconPicker::placeholderOpacity));
    field_->setPalette(palette);

    clearButton_ = new FieldClearButton(localizer, [this] {
        text_.set(QString());
        refresh();
    });
    clearButton_->setField(field_);

    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(int(DS::IconPicker::inputSpacing));
    layout_->addWidget(GlyphLabel::symbol(symbol, DS::points(DS::Typography::label()), SystemColors::tertiaryLabel));
    layout_->addWidget(field_, 1);
    layout_->addWidget(clearButton_);
    // Needs the field and the clear button to exist, so it comes last.
    refresh();
}

void PickerInputRow::addTrailing(QWidget* widget) {
    layout_->addWidget(widget);
}

void PickerInputRow::refresh() {
    // If "ab" is typed and the owner keeps only "b", the field is set to "b". When both already
    // agree the field is left untouched, so a write that comes back through the binding ends here.
    const QString value = text_.get();
    // The owner's value wins even while the user types: the emoji input
    // narrows what was typed to the one character it took.
    if (field_->text() != value) field_->setText(value);
    clearButton_->setVisible(!value.isEmpty());
}

}  // namespace quillet
