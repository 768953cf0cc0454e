#include "platform/x11/X11KeyboardGrab.h"

#include <cstdlib>

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "platform/x11/X11RawKeyEvents.h"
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

// The window that `window` is, or lies within, among the root window's
// children: the window manager's frame around it, or the window itself.
xcb_window_t topOf(xcb_connection_t* connection, xcb_window_t window) {
    while (window != XCB_NONE) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree) return XCB_NONE;
        const bool onRoot = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (onRoot) return window;
        window = parent;
    }
    return XCB_NONE;
}

// Whether the pointer lies over one of this program's windows, its frame and
// title bar included, with nothing of another client in front: only the
// server knows the stacking. Asked when the press is read, a moment after it
// was made; the pointer has seldom moved far by then.
bool pointerIsOverOwnWindow(xcb_connection_t* connection) {
    // The root the raw presses are selected on.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return false;
    const xcb_window_t root = xcb_window_t(DefaultRootWindow(x11->display()));
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    const xcb_window_t underPointer = pointer && pointer->same_screen ? pointer->child : XCB_NONE;
    std::free(pointer);
    if (underPointer == XCB_NONE) return false;
    const QPoint at = QCursor::pos();
    for (QWindow* window : windows) {
        // A tray icon lies within the panel's window: of the panel, only the
        // icon is this program's.
        if (window->isVisible() && window->handle() && window->frameGeometry().contains(at) &&
            topOf(connection, xcb_window_t(window->winId())) == underPointer)
            return true;
    }
    return false;
}

}  // namespace

X11KeyboardGrab::~X11KeyboardGrab() { ungrab(); }

bool X11KeyboardGrab::grab(std::uint64_t window) {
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
        watchButtonPresses(true);
        return true;
    }
    qCInfo(PieLog::hotkey(),
           "could not take the keyboard for a recording (%s): a combination another program holds will not reach it",
           refusalOf(status));
    return false;
}

void X11KeyboardGrab::ungrab() {
    if (!taken_) return;
    taken_ = false;
    watchButtonPresses(false);
    // Flushed alone, the release may still be on its way when the user
    // presses a combination the window manager holds.
    X11Ungrabs::keyboard();
}

void X11KeyboardGrab::watchButtonPresses(bool watch) {
    if (watch == watchingButtons_) return;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (watch) {
        if (!dispatcher || !X11RawKeyEvents::shared().subscribeButtonPresses()) return;
        dispatcher->installNativeEventFilter(this);
    } else {
        if (dispatcher) dispatcher->removeNativeEventFilter(this);
        X11RawKeyEvents::shared().unsubscribeButtonPresses();
    }
    watchingButtons_ = watch;
}

bool X11KeyboardGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !taken_ || !X11RawKeyEvents::shared().isButtonPress(message))
        return false;
    // A press on this program's own windows comes again as a core event,
    // where the widgets handle it.
    xcb_connection_t* connection = qtConnection();
    if (!connection || pointerIsOverOwnWindow(connection)) return false;
    pointerPressedElsewhere();
    return false;
}

}  // namespace quillet
