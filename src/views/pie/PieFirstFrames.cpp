/*
 * Keeps rendered first frames in a list ordered by use. frameOf() looks for an entry matching
 * everything it compares, moves a hit to the front, and otherwise renders, stores and trims. The
 * returned reference points into the list and lasts until a later call drops that entry.
 */
#include "views/pie/PieFirstFrames.h"

#include <algorithm>
#include <iterator>

#include "views/pie/OrbikHighlightState.h"
#include "views/pie/OrbikView.h"

namespace quillet {

// At least 1, so that trimming cannot remove the frame just added and about to be returned.
PieFirstFrames::PieFirstFrames(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

const PieFirstFrames::FirstFrame& PieFirstFrames::frameOf(OrbikView& view, const QRect& area, bool translucent,
                                                          std::optional<QUuid> soleFrameOf) {
    OrbikViewContent content = view.content();
    content.menuCenter -= QPointF(area.topLeft());
    const std::optional<int> highlighted = view.highlightState()->highlightedIndex();
    const DisplayAccessibilityOptions desktop{view.reduceMotion, view.reduceTransparency};
    const auto found = std::find_if(frames_.begin(), frames_.end(), [&](const Frame& frame) {
        return frame.content == content && frame.highlightedIndex == highlighted && frame.size == area.size() &&
               frame.devicePixelRatio == view.devicePixelRatioF() && frame.translucent == translucent &&
               frame.palette == view.palette() && frame.desktop == desktop;
    });
    if (found != frames_.end()) {
        // Relinks the node without copying the image.
        frames_.splice(frames_.begin(), frames_, found);
        return frames_.front().frame;
    }
    const QRegion shape = translucent ? QRegion() : view.drawnRegion().translated(-area.topLeft());
    FirstFrame frame{view.renderFrame(area, translucent), shape};
    // Runs before the new entry is added, which carries the same id and would be erased too.
    if (soleFrameOf) std::erase_if(frames_, [&](const Frame& kept) { return kept.soleFrameOf == soleFrameOf; });
    frames_.push_front({content, highlighted, area.size(), view.devicePixelRatioF(), translucent, view.palette(),
                        desktop, std::move(frame), soleFrameOf});
    const auto counted = [](const Frame& kept) { return !kept.soleFrameOf; };
    // Entries with an id do not count. With capacity 2, a third counted frame removes the counted
    // one nearest the back; base() points one past it, hence the step back.
    if (static_cast<std::size_t>(std::count_if(frames_.begin(), frames_.end(), counted)) > capacity_)
        frames_.erase(std::prev(std::find_if(frames_.rbegin(), frames_.rend(), counted).base()));
    return frames_.front().frame;
}

}  // namespace quillet
