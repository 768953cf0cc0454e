#include "views/design/PlainTextFieldSetup.h"

#include <QPointer>

#include "views/design/DS.h"
#include "views/design/FocusTrackingTextField.h"

namespace quillet {

FocusTrackingTextField* PlainTextFieldSetup::makeField(QWidget* parent) const {
    auto* field = new FocusTrackingTextField(parent);
    field->setInputs(*this);
    field->setFont(controlFont.value_or(DS::systemFont(13, QFont::Normal)));
    field->setPlaceholderText(placeholder);
    field->setText(text.get());
    return field;
}

void PlainTextFieldSetup::update(FocusTrackingTextField& field) const {
    field.setInputs(*this);
    if (controlFont && field.font() != *controlFont) field.setFont(*controlFont);

    if (requestFocus && requestFocus->get()) {
        // On the next turn, once the field has settled into its window.
        QPointer<FocusTrackingTextField> target(&field);
        const Binding<bool> request = *requestFocus;
        QMetaObject::invokeMethod(
            &field,
            [target, request] {
                if (target && target->window()) {
                    target->window()->activateWindow();
                    target->setFocus(Qt::OtherFocusReason);
                }
                request.set(false);
            },
            Qt::QueuedConnection);
    }

    const QString value = text.get();
    if (field.text() != value) {
        // While the user types, outside values would overwrite their edit;
        // only an emptied value gets through, which is how clearing works.
        if (!field.isEditing()) {
            field.setText(value);
        } else if (value.isEmpty()) {
            field.setText(QString());
        }
    }
    if (!field.isEditing() && field.placeholderText() != placeholder) field.setPlaceholderText(placeholder);
}

}  // namespace quillet
