#include "platform/KeyboardGrab.h"

#include <utility>

namespace quillet {

KeyboardGrab::Hold::Hold(Hold&& other) noexcept
    : keyboard_(std::exchange(other.keyboard_, nullptr)), number_(std::exchange(other.number_, 0)) {}

KeyboardGrab::Hold& KeyboardGrab::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        release();
        keyboard_ = std::exchange(other.keyboard_, nullptr);
        number_ = std::exchange(other.number_, 0);
    }
    return *this;
}

KeyboardGrab::Hold::~Hold() { release(); }

void KeyboardGrab::Hold::release() {
    if (auto* keyboard = std::exchange(keyboard_, nullptr)) keyboard->releaseHold(number_);
}

bool KeyboardGrab::Hold::isHolding() const { return keyboard_ && keyboard_->holder_ == number_; }

KeyboardGrab::Hold KeyboardGrab::take(std::uint64_t window, std::function<void()> onPointerPressedElsewhere) {
    if (!grab(window)) return {};
    holder_ = ++lastHold_;
    onPointerPressedElsewhere_ = std::move(onPointerPressedElsewhere);
    return Hold(*this, holder_);
}

void KeyboardGrab::releaseHold(std::uint64_t number) {
    // Taken over since: the keyboard and the clicks are the new holder's.
    if (number != holder_) return;
    holder_ = 0;
    onPointerPressedElsewhere_ = nullptr;
    ungrab();
}

void KeyboardGrab::pointerPressedElsewhere() {
    // A copy: the holder lets go of the keyboard from it, and of the callback.
    if (const auto told = onPointerPressedElsewhere_; holder_ != 0 && told) told();
}

}  // namespace quillet
