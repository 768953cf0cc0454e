#pragma once

class QDialog;
class QWidget;

namespace quillet::WindowMessages {

// Opens `message`, a dialog whose parent is a widget of the window it speaks
// about, over that window: transient for it, shown only once the window is
// on the screen, then raised with the keyboard. A window manager that stacks
// exactly as asked would otherwise put a message mapped before its window
// below it, where it blocks a window the user can see.
void open(QDialog* message);

// Raises the dialogs open over `window` above it, those over them above
// those, and gives the keyboard to the one the user has to answer first: for
// a window that has just been brought to the front.
void raiseOver(QWidget* window);

}  // namespace quillet::WindowMessages
