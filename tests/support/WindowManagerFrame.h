#pragma once

#include <QRect>

using Display = struct _XDisplay;

namespace quillet::testing {

// The frame a window manager put around `window`, border included, as the
// X server has it, whatever the window's own properties tell of it; the
// window itself where nothing frames it, and empty once it is gone.
QRect windowManagerFrame(Display* display, unsigned long window);

// What the user sees of `window`: that frame less the invisible borders
// that a window drawing its own title bar publishes (_GTK_FRAME_EXTENTS).
QRect visibleFrame(Display* display, unsigned long window);

}  // namespace quillet::testing
