#pragma once

#include <cstdint>
#include <functional>

namespace quillet {

// The whole keyboard, taken for a window of this program while it waits for
// a key combination: every key then comes to the program, a combination the
// window manager or another program has claimed for itself included. It has
// one holder at a time, whoever took it last: a holder that lets go after it
// has been taken over leaves it with the new one. Main thread only.
class KeyboardGrab {
public:
    // One taker's claim on the keyboard, given back when it ends; move-only.
    // It must end before the keyboard it was taken from.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

        // Gives the keyboard back unless it has been taken over since: once
        // this returns, every program has it again.
        void release();
        // Whether the keyboard is this hold's: taken, not given back and not
        // taken over.
        bool isHolding() const;

    private:
        friend class KeyboardGrab;
        Hold(KeyboardGrab& keyboard, std::uint64_t number) : keyboard_(&keyboard), number_(number) {}

        KeyboardGrab* keyboard_ = nullptr;
        std::uint64_t number_ = 0;
    };

    virtual ~KeyboardGrab() = default;

    // Takes the keyboard for `window` (a native window id of a window on the
    // screen), from its holder too; the keys still go to the program's
    // focused window. A hold that holds nothing when the system refuses, e.g.
    // because another program has taken the whole keyboard itself; the
    // holder, if any, then keeps it.
    //
    // `onPointerPressedElsewhere` is told of a mouse button pressed outside
    // this program's windows while the hold has the keyboard. Such a click
    // often moves no focus (the bare desktop, a panel, a window that takes
    // none), so nothing else tells the program that the user has gone on to
    // type elsewhere, into a keyboard it still holds. The press itself goes
    // on to what it was aimed at.
    [[nodiscard]] Hold take(std::uint64_t window, std::function<void()> onPointerPressedElsewhere);

protected:
    // The system's part of take(): the keyboard for `window`, moved there
    // when it is taken already; false when refused.
    virtual bool grab(std::uint64_t window) = 0;
    // Gives the keyboard back: once this returns, every program has it again.
    // Nothing when it is not taken.
    virtual void ungrab() = 0;
    // A backend tells of a mouse button pressed outside this program.
    void pointerPressedElsewhere();

private:
    void releaseHold(std::uint64_t number);

    // The number of the hold that has the keyboard; 0 while none has it.
    std::uint64_t holder_ = 0;
    std::uint64_t lastHold_ = 0;
    std::function<void()> onPointerPressedElsewhere_;
};

}  // namespace quillet
