#pragma once

#include "platform/KeyboardGrab.h"

namespace quillet {

// An active keyboard grab on Qt's own X connection: a grab belongs to the
// connection that asks for it, and only Qt's reads the events of the window.
// The window's events keep coming as usual (owner events), and while the grab
// lasts no passive grab of another client is set off, the window manager's
// bindings included. Without an X11 connection every take is refused.
class X11KeyboardGrab final : public KeyboardGrab {
public:
    X11KeyboardGrab() = default;
    ~X11KeyboardGrab() override;
    X11KeyboardGrab(const X11KeyboardGrab&) = delete;
    X11KeyboardGrab& operator=(const X11KeyboardGrab&) = delete;

    bool take(std::uint64_t window) override;
    void release() override;

private:
    bool taken_ = false;
};

}  // namespace quillet
