#include "views/appearance/SteppedNumericField.h"

#include <QFocusEvent>

#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/LineEditAccessible.h"

namespace quillet {

SteppedNumericField::SteppedNumericField(Binding<double> value, std::function<SteppedFieldState::Rules()> rules,
                                         QWidget* parent)
    : QLineEdit(parent), value_(std::move(value)), rules_(std::move(rules)) {
    installLineEditAccessible<SteppedNumericField>();
    borderlessTextField(this);
    setFont(DS::Typography::steppedValue());
    alignTrailing();
    setTextMargins(0, 0, 0, 0);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(0);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { state_.edit(text); });
    connect(this, &QLineEdit::returnPressed, this, [this] { store(state_.submit(value_.get(), rules_())); });
    state_.show(value_.get(), rules_());
    showText();
}

void SteppedNumericField::refresh() {
    state_.modelChanged(value_.get(), rules_());
    showText();
}

void SteppedNumericField::focusInEvent(QFocusEvent* event) {
    state_.gainFocus(value_.get(), rules_());
    showText();
    QLineEdit::focusInEvent(event);
}

void SteppedNumericField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup or another window taking the keyboard leaves the user in the
    // field: editing goes on when they come back.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    store(state_.loseFocus(value_.get(), rules_()));
}

void SteppedNumericField::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    if (!state_.isFocused()) refresh();
}

void SteppedNumericField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) alignTrailing();
}

void SteppedNumericField::alignTrailing() {
    // Digits run left to right in every language, so the line edit would keep
    // them at the right; the number belongs at the trailing side, next to its unit.
    setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight));
}

void SteppedNumericField::store(std::optional<double> value) {
    if (value) value_.set(*value);
    showText();
}

void SteppedNumericField::showText() {
    if (text() != state_.text()) setText(state_.text());
}

}  // namespace quillet
