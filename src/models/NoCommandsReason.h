#pragma once

namespace quillet {

// Why another application's menus offer none of its commands, as far as
// reading them can tell.
enum class NoCommandsReason {
    // The desktop's accessibility support is off.
    noAccess,
    // The application did not answer in time: it is stopped or busy.
    noAnswer,
    // It answered, and showed no menu bar.
    noMenuBar,
    // It has menus, but they hold no command: some programs (Thunar among
    // them) fill a menu only as it opens.
    menusFilledWhenOpened,
};

}  // namespace quillet
