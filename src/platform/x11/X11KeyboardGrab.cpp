#include "platform/x11/X11KeyboardGrab.h"

#include <cstdlib>

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "platform/x11/X11Ungrabs.h"
#include "logging/PieLog.h"

namespace quillet {

namespace {

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const char* refusalOf(int status) {
    switch (status) {
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
        return "another program has the keyboard";
    case XCB_GRAB_STATUS_INVALID_TIME:
        return "invalid time";
    case XCB_GRAB_STATUS_NOT_VIEWABLE:
        return "the window is not on the screen";
    case XCB_GRAB_STATUS_FROZEN:
        return "the keyboard is frozen by another grab";
    default:
        return "X error";
    }
}

}  // namespace

X11KeyboardGrab::~X11KeyboardGrab() { release(); }

bool X11KeyboardGrab::take(std::uint64_t window) {
    xcb_connection_t* connection = qtConnection();
    if (!connection || window == 0) return false;
    xcb_generic_error_t* error = nullptr;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, 1, xcb_window_t(window), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                          XCB_GRAB_MODE_ASYNC),
        &error);
    const int status = reply ? reply->status : -1;
    std::free(reply);
    std::free(error);
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        taken_ = true;
        return true;
    }
    qCInfo(PieLog::hotkey(),
           "could not take the keyboard for a recording (%s): a combination another program holds will not reach it",
           refusalOf(status));
    return false;
}

void X11KeyboardGrab::release() {
    if (!taken_) return;
    taken_ = false;
    // Flushed alone, the release may still be on its way when the user
    // presses a combination the window manager holds.
    X11Ungrabs::keyboard();
}

}  // namespace quillet
