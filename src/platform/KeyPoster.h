#pragma once

#include <cstdint>

namespace quillet {

// Synthesised key presses, delivered to whatever window has the focus.
class KeyPoster {
public:
    virtual ~KeyPoster() = default;

    // Whether this process may drive other applications: post keys to them
    // and raise their windows.
    virtual bool isTrusted() const = 0;
    // Whether the window a key posted now would reach is one of this
    // program's own, asked of the system at the call.
    virtual bool ownWindowHasFocus() const = 0;
    // Posts a key-down and a key-up of the virtual key code with the keyboard
    // event flags held. False when the key cannot be synthesised.
    virtual bool postKey(std::int64_t keyCode, std::uint64_t flags) = 0;
};

}  // namespace quillet
