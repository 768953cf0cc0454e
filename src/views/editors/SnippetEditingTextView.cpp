#include "views/editors/SnippetEditingTextView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocumentFragment>

namespace quillet {

SnippetEditingTextView::SnippetEditingTextView(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab and Return belong to the text.
    setTabChangesFocus(false);
    setUndoRedoEnabled(true);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    QPalette transparent = palette();
    transparent.setBrush(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    viewport()->setCursor(Qt::PointingHandCursor);
}

bool SnippetEditingTextView::canInsertFromMimeData(const QMimeData* source) const {
    return source && (source->hasText() || source->hasHtml());
}

void SnippetEditingTextView::insertFromMimeData(const QMimeData* source) {
    if (!source) return;
    // What is copied from a browser or a word processor often holds only
    // HTML; its plain text is what a snippet keeps.
    const QString text = source->hasText() ? source->text()
                                           : QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    if (!text.isEmpty()) textCursor().insertText(text);
}

void SnippetEditingTextView::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    setEditing(true);
}

void SnippetEditingTextView::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A menu or another window taking the keyboard leaves this the focused
    // view of its window: editing goes on when the user comes back.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    setEditing(false);
}

void SnippetEditingTextView::setEditing(bool editing) {
    if (editing == editing_) return;
    editing_ = editing;
    viewport()->setCursor(editing ? Qt::IBeamCursor : Qt::PointingHandCursor);
    if (editing && !clickMonitor_) {
        qApp->installEventFilter(this);
        clickMonitor_ = true;
    } else if (!editing && clickMonitor_) {
        qApp->removeEventFilter(this);
        clickMonitor_ = false;
    }
    if (onFocusChange) onFocusChange(editing);
}

bool SnippetEditingTextView::eventFilter(QObject* watched, QEvent* event) {
    if (editing_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            const QRect bounds(mapToGlobal(QPoint(0, 0)), size());
            if (!bounds.contains(mouse->globalPosition().toPoint())) {
                clearFocus();
                // clearFocus() says nothing while the window is inactive;
                // editing ends all the same.
                setEditing(false);
            }
        }
    }
    // The click always goes on to whatever was clicked.
    return QPlainTextEdit::eventFilter(watched, event);
}

}  // namespace quillet
