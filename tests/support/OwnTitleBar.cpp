#include "support/OwnTitleBar.h"

// Xlib defines names (Bool, Status, None...) that clash with Qt: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillet::testing {

namespace {

bool heldByTheWindowManager(Display* display, unsigned long window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool held = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 32, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        for (unsigned long i = 0; i < count; ++i) {
            for (const char* name :
                 {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"})
                held = held || reinterpret_cast<const Atom*>(data)[i] == XInternAtom(display, name, False);
        }
    }
    if (data) XFree(data);
    return held;
}

}  // namespace

OwnTitleBar::OwnTitleBar(Display* display, unsigned long window, InvisibleBorders borders)
    : display_(display), window_(window), borders_(borders) {
    // Motif hints: decorations given, and none.
    long hints[5] = {2, 0, 0, 0, 0};
    Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
    publish(borders);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XSelectInput(display, window, attributes.your_event_mask | PropertyChangeMask);
}

bool OwnTitleBar::redrawForItsState() {
    if (pending_) publish(*pending_);
    pending_.reset();
    // Every change of state made before the call is in the queue after this.
    XSync(display_, False);
    // Only its own kind of event, leaving the others to the window's owner.
    XEvent event;
    while (XCheckTypedWindowEvent(display_, window_, PropertyNotify, &event)) {
        if (event.xproperty.atom == XInternAtom(display_, "_NET_WM_STATE", False))
            pending_ = heldByTheWindowManager(display_, window_) ? InvisibleBorders{} : borders_;
    }
    return !pending_;
}

void OwnTitleBar::publish(const InvisibleBorders& borders) {
    InvisibleBorders values = borders;
    XChangeProperty(display_, window_, XInternAtom(display_, "_GTK_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(values.data()), 4);
    XFlush(display_);
}

}  // namespace quillet::testing
