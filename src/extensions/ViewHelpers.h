#pragma once

#include <QString>

class QLayout;
class QLineEdit;
class QWidget;

namespace quillet {

// Shows the pointing-hand cursor while the pointer is over `view`; leaving it
// brings back whatever cursor was shown before.
void pointingHandCursor(QWidget* view);

// Gives a control that shows only an icon a tooltip and an accessible name
// with the same text.
void iconOnlyHelp(QWidget* view, const QString& text);

// Takes a line edit's frame, focus ring and background away, so its text sits
// on whatever the design draws around it; the text keeps the window's light
// or dark colours.
void borderlessTextField(QLineEdit* field);

// Hides `widget` at once and deletes it once the event being handled is over:
// the control whose click or edit replaced it may still be on the stack.
void retireLater(QWidget* widget);

// Empties `layout`, retiring its widgets the same way.
void clearLayoutLater(QLayout* layout);

// Presses the enabled button inside `container` that has the keyboard focus,
// as Return presses a focused button on the desktop (Qt's own buttons answer
// to Space alone); false when the focus is on no such button.
bool pressFocusedButton(const QWidget* container);

}  // namespace quillet
