#pragma once

#include <QAbstractNativeEventFilter>

#include "platform/KeyboardGrab.h"

namespace quillet {

// An active keyboard grab on Qt's own X connection: a grab belongs to the
// connection that asks for it, and only Qt's reads the events of the window.
// The window's events keep coming as usual (owner events), and while the grab
// lasts no passive grab of another client is set off, the window manager's
// bindings included. Without an X11 connection every take is refused.
//
// While it is taken, raw button presses tell of clicks on other clients'
// windows and on the bare desktop; the pointer is left to them.
class X11KeyboardGrab final : public KeyboardGrab, private QAbstractNativeEventFilter {
public:
    X11KeyboardGrab() = default;
    ~X11KeyboardGrab() override;
    X11KeyboardGrab(const X11KeyboardGrab&) = delete;
    X11KeyboardGrab& operator=(const X11KeyboardGrab&) = delete;

private:
    bool grab(std::uint64_t window) override;
    void ungrab() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void watchButtonPresses(bool watch);

    bool taken_ = false;
    bool watchingButtons_ = false;
};

}  // namespace quillet
