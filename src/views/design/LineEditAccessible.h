#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace quillet {

// What a screen reader or voice control works one of Quillet's line edits
// through: its text, caret and selection, and edits. An edit goes in as
// typing does (QLineEdit::insert and del), which the field hears as the
// user's; Qt's own interface sets the text as the program does, which a
// field that takes only the user's edits never hears, so the edit is lost.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

// Gives every `Field` (a QLineEdit of Quillet's) that interface. Once is
// enough.
template <typename Field>
void installLineEditAccessible() {
    static const bool installed =
        (QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
             if (className != QLatin1String(Field::staticMetaObject.className())) return nullptr;
             return new LineEditAccessible(static_cast<Field*>(object));
         }),
         true);
    Q_UNUSED(installed);
}

}  // namespace quillet
