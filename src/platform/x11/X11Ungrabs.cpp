/*
 * Sends ungrab requests and returns only when the server has dealt with them. The xcb functions
 * check each request and log its error, while the Xlib one waits with a single sync and leaves
 * errors to Xlib's handler.
 */
#include "platform/x11/X11Ungrabs.h"

#include <cstdlib>

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "logging/PieLog.h"

namespace quillet::X11Ungrabs {

namespace {

// A checked request without a reply is answered, error or not, by a round
// trip: once each is checked the server has handled them all.
void awaitEach(xcb_connection_t* connection, const std::vector<xcb_void_cookie_t>& releases, const QByteArray& what) {
    for (const xcb_void_cookie_t& cookie : releases) {
        xcb_generic_error_t* error = xcb_request_check(connection, cookie);
        if (!error) continue;
        qCWarning(PieLog::hotkey(), "letting go of %s failed with X error %d", what.constData(),
                  int(error->error_code));
        // xcb hands the error over to the caller, who frees it.
        std::free(error);
    }
}

}  // namespace

void keyboard() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // With a real time, the server would ignore an ungrab older than the grab.
    awaitEach(connection, {xcb_ungrab_keyboard_checked(connection, XCB_CURRENT_TIME)}, "the keyboard");
}

void key(xcb_connection_t* connection, std::uint32_t window, int xKeycode, const std::vector<unsigned>& modifierStates) {
    std::vector<xcb_void_cookie_t> releases;
    // All requests go out before the first wait, so four states cost about one round trip, not
    // four.
    for (unsigned modifiers : modifierStates)
        releases.push_back(
            xcb_ungrab_key_checked(connection, xcb_keycode_t(xKeycode), xcb_window_t(window), std::uint16_t(modifiers)));
    awaitEach(connection, releases, "key " + QByteArray::number(xKeycode));
}

void xinputKey(Display* display, std::uint32_t window, int xKeycode, const std::vector<unsigned>& modifierStates) {
    std::vector<XIGrabModifiers> sets;
    // The second member is the status, which Xlib fills in for grabs; it asks nothing here.
    for (unsigned modifiers : modifierStates) sets.push_back({static_cast<int>(modifiers), 0});
    XIUngrabKeycode(display, XIAllMasterDevices, xKeycode, Window(window), static_cast<int>(sets.size()), sets.data());
    // Answered once the server has handled every request before it.
    XSync(display, False);
}

}  // namespace quillet::X11Ungrabs
