/*
 * Finds a window's outermost frame by climbing its ancestors to a direct child of the root and
 * measuring that, then trims the margins the window itself publishes. The trimming starts from the
 * measured frame and returns it unchanged when the property is unreadable or has another shape.
 */
#include "support/WindowManagerFrame.h"

// Xlib defines names (Bool, Status, None...) that clash with Qt: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillet::testing {

QRect windowManagerFrame(Display* display, unsigned long window) {
    ::Window outer = window;
    for (;;) {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, outer, &root, &parent, &children, &count)) return {};
        if (children) XFree(children);
        if (parent == root) break;
        outer = parent;
    }
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, outer, &root, &x, &y, &width, &height, &border, &depth)) return {};
    // The position is relative to the parent, here the root. The size leaves out the border, which
    // lies on both sides: 100 wide with a border of 2 gives 104.
    return QRect(x, y, int(width + 2 * border), int(height + 2 * border));
}

QRect visibleFrame(Display* display, unsigned long window) {
    const QRect frame = windowManagerFrame(display, window);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_GTK_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) != Success)
        return frame;
    QRect visible = frame;
    if (data && format == 32 && count == 4) {
        const long* b = reinterpret_cast<const long*>(data);
        // The values come as left, right, top, bottom, hence the order 0, 2, 1, 3.
        visible = frame.adjusted(int(b[0]), int(b[2]), -int(b[1]), -int(b[3]));
    }
    if (data) XFree(data);
    return visible;
}

}  // namespace quillet::testing
