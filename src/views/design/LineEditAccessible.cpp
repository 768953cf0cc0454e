/*
 * Answers assistive technology from the live line edit and keeps no copy of its text, caret or
 * selection. Offsets are positions in the field's QString, and ranges run from a start up to, but
 * not including, an end, which the calls to QLineEdit turn into a start and a length. Edits first
 * select or place the caret, then insert or delete there, and leave a read-only field alone. Under
 * any echo mode but Normal the content is withheld.
 */
#include "views/design/LineEditAccessible.h"

#include <QFontMetrics>

namespace quillet {

LineEditAccessible::LineEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

// The casts matter: each base interface lies at its own address within the object, so a plain this
// would hand out a wrong pointer.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    // A masked field reports an empty value, though characterCount still tells its length.
    if (kind == QAccessible::Value) return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
    QString text = QAccessibleWidget::text(kind);
    if (text.isEmpty() && kind == QAccessible::Description) text = field()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
    // Going through replaceText makes this an edit like typing and brings its read-only check
    // along.
    replaceText(0, characterCount(), text);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText()) return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) field()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // Offsets 2 to 5 become start 2 and length 3.
    if (selectionIndex == 0) field()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return field()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { field()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset || field()->echoMode() != QLineEdit::Normal) return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return int(field()->text().size()); }

QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = field()->text();
    if (offset < 0 || offset >= shown.size() || field()->echoMode() != QLineEdit::Normal) return {};
    // Measured from the caret, the one place of the line the field tells.
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(field()->font());
    const int cursor = field()->cursorPosition();
    // With the caret at x 50 before character 3, character 1 starts at 50 less the width of
    // characters 1 and 2, and character 5 at 50 plus the width of 3 and 4.
    const int x = offset >= cursor ? caret.x() + metrics.horizontalAdvance(shown.mid(cursor, offset - cursor))
                                   : caret.x() - metrics.horizontalAdvance(shown.mid(offset, cursor - offset));
    const QRect character(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(field()->mapToGlobal(character.topLeft()), character.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The field scrolls to keep its caret in view, so visiting the end first and the start last
    // brings the start into view for certain. The caret stays there.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

// The whole text is reported as a single run without attributes, whatever the offset.
QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    // An empty range must stop here: with nothing selected, del would remove the character after
    // the caret.
    if (field()->isReadOnly() || endOffset <= startOffset) return;
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->del();
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    if (field()->isReadOnly()) return;
    field()->setCursorPosition(offset);
    field()->insert(text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (field()->isReadOnly()) return;
    // An empty range selects nothing and only moves the caret, so the text is then inserted at
    // startOffset; otherwise insert replaces the selection.
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->insert(text);
}

}  // namespace quillet
