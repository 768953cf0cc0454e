#pragma once

#include <cstdint>
#include <optional>

// Sends one key combination to the application that should receive it.
namespace quillet::KeystrokeSender {

// Posts the key once `targetPID` is the front application; returns at once
// when it has to wait. The key is dropped when half a second passes without
// it, and while a window of this program has the focus. `modifiers` are
// keyboard event flags. Nothing is posted without the right to drive other
// applications.
void perform(std::int64_t keyCode, std::int64_t modifiers, std::optional<std::int32_t> targetPID);

// The flags a key is posted with: arrow keys carry the numeric-pad and
// function flags, Home, End, Page Up, Page Down and Forward Delete the
// function flag, as the keyboard itself reports them.
std::uint64_t postedFlags(std::int64_t keyCode, std::int64_t modifiers);

}  // namespace quillet::KeystrokeSender
