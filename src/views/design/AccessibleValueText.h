#pragma once

#include <QAccessible>
#include <QString>

namespace quillet {

// The value of a control that reads as words (a pop-up list's choice, a
// colour well's colour) as read-only text, which is where screen readers on
// the desktop's accessibility bus look for it. The control's interface
// gives it out for the text interface and reads its value from valueText().
class AccessibleValueText : public QAccessibleTextInterface {
public:
    virtual QString valueText() const = 0;

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return valueText().mid(start, end - start); }
    int characterCount() const override { return int(valueText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

}  // namespace quillet
