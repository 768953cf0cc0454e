/*
 * Puts a plain text field and a clear button into the recording fields' frame. inputs() builds the
 * text field's setup from the members, and refresh() applies it, then brings the accessible texts
 * and the clear button into line with the bound text. Typing, clearing, clicks on the frame and
 * language changes all lead to refresh(). Since setRecording() is not called here, the frame keeps
 * its idle outline.
 */
#include "views/recorders/ShortcutDigitKeyField.h"

#include <QHBoxLayout>
#include <QPointer>

#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/PlainTextFieldRepresentable.h"

namespace quillet {

ShortcutDigitKeyField::ShortcutDigitKeyField(QString placeholder, Binding<QString> text, LocalizationStore& localizer,
                                             QWidget* parent)
    : RecorderFieldChrome(false, parent), placeholder_(std::move(placeholder)), text_(std::move(text)),
      localizer_(localizer) {
    field_ = inputs().makeField();
    row()->addWidget(field_, 1);
    clearButton_ = new FieldClearButton(localizer_, [this] {
        text_.set(QString());
        refresh();
        // Emptied first, then editing ends on the next turn.
        QPointer<FocusTrackingTextField> field(field_);
        // The call is dropped if this object is destroyed before the next turn, and the QPointer
        // covers the text field going away on its own.
        QMetaObject::invokeMethod(
            this,
            [field] {
                if (field && field->hasFocus()) field->clearFocus();
            },
            Qt::QueuedConnection);
    });
    clearButton_->setField(field_);
    row()->addWidget(clearButton_, 0, Qt::AlignVCenter);

    // The chrome is the text field's frame: focus and clicks go to the text.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(field_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The click only raises the flag; refresh() passes it to the text field through the
        // requestFocus binding.
        requestFocus_ = true;
        refresh();
    });
    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] { refresh(); });
    refresh();
}

PlainTextFieldRepresentable ShortcutDigitKeyField::inputs() {
    PlainTextFieldRepresentable inputs;
    // A write from the text field reaches the bound text first and then runs refresh(), so the
    // clear button follows each edit.
    inputs.text = text_.followedBy([this] { refresh(); });
    inputs.placeholder = placeholder_;
    inputs.isFocused = Binding<bool>::to(focused_);
    inputs.commitsOnBlur = false;
    inputs.requestFocus = Binding<bool>::to(requestFocus_);
    inputs.controlFont = DS::Typography::hotkeyCaption();
    return inputs;
}

// Needs both field_ and clearButton_, so the constructor calls it only after creating them.
void ShortcutDigitKeyField::refresh() {
    inputs().update(*field_);
    const QString name = localizer_.text(L10nKey::quickKey);
    setAccessibleName(name);
    field_->setAccessibleName(name);
    field_->setAccessibleDescription(localizer_.text(L10nKey::quickKeyHelp));
    setAccessibleDescription(text_.get().isEmpty() ? placeholder_ : text_.get());
    clearButton_->setToolTip(localizer_.text(L10nKey::reset));
    clearButton_->setVisible(!text_.get().isEmpty());
}

}  // namespace quillet
