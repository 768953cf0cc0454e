#pragma once

#include <cstdint>
#include <functional>

namespace quillet {

// The whole keyboard, taken for a window of this program while it waits for
// a key combination: every key then comes to the program, a combination the
// window manager or another program has claimed for itself included. Main
// thread only.
class KeyboardGrab {
public:
    virtual ~KeyboardGrab() = default;

    // Takes the keyboard for `window` (a native window id of a window on the
    // screen); the keys still go to the program's focused window. False when
    // the system refuses, e.g. because another program has taken the whole
    // keyboard itself. Taken again, it moves to the new window.
    virtual bool take(std::uint64_t window) = 0;
    // Gives the keyboard back: once this returns, every program has it again.
    // Nothing when it is not taken.
    virtual void release() = 0;

    // A mouse button pressed outside this program's windows while the
    // keyboard is taken. Such a click often moves no focus (the bare desktop,
    // a panel, a window that takes none), so nothing else tells the program
    // that the user has gone on to type elsewhere, into a keyboard it still
    // holds. The press itself goes on to what it was aimed at.
    std::function<void()> onPointerPressedElsewhere;
};

}  // namespace quillet
