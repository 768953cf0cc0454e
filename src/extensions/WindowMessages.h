#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

namespace quillet::WindowMessages {

// Opens `message`, a dialog whose parent is a widget of the window it speaks
// about, over that window: transient for it and modal to it alone, shown
// only once the window is on the screen, then raised with the keyboard. A
// window manager that stacks exactly as asked would otherwise put a message
// mapped before its window below it, where it blocks a window the user can
// see.
void open(QDialog* message);

// Opens `message` as open() does and waits for the user's answer, the rest
// of the program going on meanwhile: the message is modal to its window
// only, so the tray menu and the pies still answer and can bring the window
// and its message back to the front. `accepted` reads the answer from the
// message when the user accepted it; the message is deleted afterwards. A
// message that goes away with its window, or that the program's end closes,
// was not accepted.
void ask(QDialog* message, const std::function<void()>& accepted);

// Asks with `dialog` for one file, as ask() does: its path, none when the
// user cancels. Qt's own dialog on every desktop: a desktop's native one is
// no window of this program to stand over its window, nor does it show the
// labels set on it.
std::optional<QString> askForFile(QFileDialog* dialog);

// The dialogs open over `window`: its own first, then those over them.
std::vector<QWidget*> openOver(const QWidget* window);

// Raises the dialogs open over `window` above it, those over them above
// those, and gives the keyboard to the one the user has to answer first: for
// a window that has just been brought to the front. That one, or none when
// no dialog is open over the window.
QWidget* raiseOver(QWidget* window);

}  // namespace quillet::WindowMessages
