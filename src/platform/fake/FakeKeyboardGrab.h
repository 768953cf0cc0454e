#pragma once

#include <optional>

#include "platform/KeyboardGrab.h"

namespace quillet {

// The keyboard as a test sees it: which window has taken it, how often it was
// taken and given back, and whether the system refuses it.
class FakeKeyboardGrab final : public KeyboardGrab {
public:
    // A click outside the program, told only while the keyboard is taken.
    void pressPointerElsewhere() { pointerPressedElsewhere(); }

    // As when another program has taken the whole keyboard.
    bool refuses = false;
    // The window that has the keyboard now.
    std::optional<std::uint64_t> holder;
    int takes = 0;
    int releases = 0;

private:
    bool grab(std::uint64_t window) override {
        ++takes;
        if (refuses) return false;
        holder = window;
        return true;
    }
    void ungrab() override {
        if (!holder) return;
        holder.reset();
        ++releases;
    }
};

}  // namespace quillet
