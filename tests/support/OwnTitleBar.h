#pragma once

#include <array>
#include <optional>

using Display = struct _XDisplay;

namespace quillet::testing {

// Left, right, top and bottom.
using InvisibleBorders = std::array<long, 4>;
// What a GTK 3 window with a header bar keeps around what it draws, for its
// shadows and resize handles, under mutter.
inline constexpr InvisibleBorders headerBarBorders{26, 26, 23, 29};

// A test's window drawn as GTK draws one with its own title bar: no
// decoration from the window manager, and invisible borders around what
// shows, published in _GTK_FRAME_EXTENTS. In full screen or maximised it
// has none.
class OwnTitleBar final {
public:
    // Before `window` is mapped.
    OwnTitleBar(Display* display, unsigned long window, InvisibleBorders borders);

    // GTK draws the borders of a new state a frame after it learns of it:
    // here, at the next call after the window manager told it. Whether the
    // borders are those of the state the window had when this was called;
    // false while a redraw is due.
    bool redrawForItsState();

private:
    void publish(const InvisibleBorders& borders);

    Display* display_;
    unsigned long window_;
    InvisibleBorders borders_;
    std::optional<InvisibleBorders> pending_;
};

}  // namespace quillet::testing
