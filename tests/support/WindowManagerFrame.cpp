#include "support/WindowManagerFrame.h"

// Xlib defines names (Bool, Status, None...) that clash with Qt: it comes last.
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
    return QRect(x, y, int(width + 2 * border), int(height + 2 * border));
}

}  // namespace quillet::testing
