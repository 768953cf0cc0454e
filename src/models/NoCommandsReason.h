#pragma once

namespace quillet {

// Why another application's menus offer none of its commands, or not the
// one looked for, as far as reading them can tell.
enum class NoCommandsReason {
    // The desktop's accessibility support is off.
    noAccess,
    // The application did not answer in time: it is stopped or busy.
    noAnswer,
    // It is not among the programs the accessibility bus lists: it never
    // made itself known there (a program without accessibility support), or
    // missed doing so as it started (Qt 5 programs often ask before their
    // connection to the bus is up). Nothing of it can be read.
    notListed,
    // It answered, and showed no menu bar.
    noMenuBar,
    // Its menus, or the menu a command was looked for in, hold nothing:
    // some programs (Thunar, Konsole's New Tab) fill a menu only as it
    // opens.
    menusFilledWhenOpened,
    // Of one command: its menus were read, and it is not in them.
    notInMenus,
    // Of one command: it is there, greyed out in the application.
    disabled,
    // Of one command: it is there, and Quillet cannot press it (a program
    // of its own that pressing needs is missing).
    cannotPress,
};

}  // namespace quillet
