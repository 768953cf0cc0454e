#pragma once

namespace quillet {

// Where the tiler puts a window on the visible area of its screen: a half,
// all of it, or centred at its own size.
enum class WindowTile { left, right, top, bottom, fill, center };

}  // namespace quillet
