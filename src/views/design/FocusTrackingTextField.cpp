#include "views/design/FocusTrackingTextField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "extensions/ViewHelpers.h"
#include "views/design/LineEditAccessible.h"

namespace quillet {

FocusTrackingTextField::FocusTrackingTextField(QWidget* parent) : QLineEdit(parent) {
    installLineEditAccessible<FocusTrackingTextField>();
    borderlessTextField(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        if (!inputs_.commitsOnBlur) commit(edited);
    });
}

void FocusTrackingTextField::setInputs(const PlainTextFieldSetup& inputs) {
    inputs_ = inputs;
}

void FocusTrackingTextField::commit(const QString& value) {
    // The owner may hand this field new inputs while it takes the value, which
    // would destroy the binding being called: call a copy.
    const Binding<QString> text = inputs_.text;
    if (text.set) text.set(value);
}

void FocusTrackingTextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    handleBecomeFirstResponder();
}

void FocusTrackingTextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup or another window taking the keyboard leaves the field the
    // focused one of its window: editing goes on when the user comes back.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    handleResignFirstResponder();
}

void FocusTrackingTextField::handleBecomeFirstResponder() {
    if (editing_) return;
    editing_ = true;
    setCursor(Qt::IBeamCursor);
    const Binding<bool> focused = inputs_.isFocused;
    if (focused.set) focused.set(true);
    setPlaceholderText(QString());
    installClickMonitorIfNeeded();
    // Qt selects the whole text when focus arrives by Tab; that happens after
    // this handler, so the caret is put at the end on the next turn.
    QMetaObject::invokeMethod(this, &FocusTrackingTextField::collapseFullSelectionIfNeeded, Qt::QueuedConnection);
}

void FocusTrackingTextField::handleResignFirstResponder() {
    if (!editing_) return;
    editing_ = false;
    setCursor(Qt::PointingHandCursor);
    const PlainTextFieldSetup inputs = inputs_;
    if (inputs.isFocused.set) inputs.isFocused.set(false);
    removeClickMonitor();
    setPlaceholderText(inputs_.placeholder);
    if (inputs.commitsOnBlur) commit(text());
    if (inputs.onResignFocus) inputs.onResignFocus();
    update();
}

void FocusTrackingTextField::collapseFullSelectionIfNeeded() {
    const int length = int(text().size());
    if (length > 0 && selectionLength() == length) {
        deselect();
        setCursorPosition(length);
    }
}

void FocusTrackingTextField::installClickMonitorIfNeeded() {
    if (clickMonitor_) return;
    qApp->installEventFilter(this);
    clickMonitor_ = true;
}

void FocusTrackingTextField::removeClickMonitor() {
    if (!clickMonitor_) return;
    qApp->removeEventFilter(this);
    clickMonitor_ = false;
}

void FocusTrackingTextField::endEditing() {
    clearFocus();
    // clearFocus() says nothing when the window was not active; the state
    // must still end.
    handleResignFirstResponder();
}

bool FocusTrackingTextField::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && editing_ && window()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            const QRect bounds(mapToGlobal(QPoint(0, 0)), size());
            if (!bounds.contains(mouse->globalPosition().toPoint())) {
                if (inputs_.commitsOnBlur) commit(text());
                endEditing();
            }
        }
    }
    // The click always goes on to whatever was clicked.
    return QLineEdit::eventFilter(watched, event);
}

void FocusTrackingTextField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (const auto submit = inputs_.onSubmit) submit();
        endEditing();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FocusTrackingTextField::paintEvent(QPaintEvent* event) {
    const QFontMetrics metrics(font());
    const QRect area = contentsRect().adjusted(2, 0, -2, 0);
    if (editing_ || text().isEmpty() || metrics.horizontalAdvance(text()) <= area.width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Idle long text ends in an ellipsis instead of scrolling out of view.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text(), Qt::ElideRight, area.width()));
}

}  // namespace quillet
