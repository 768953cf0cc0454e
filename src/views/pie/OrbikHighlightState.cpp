/*
 * Holds the highlighted index and emits its signal only when the index really changes.
 */
#include "views/pie/OrbikHighlightState.h"

#include "platform/Haptics.h"

namespace quillet {

OrbikHighlightState::OrbikHighlightState(std::shared_ptr<Haptics> haptics, std::optional<int> highlightedIndex)
    : haptics_(std::move(haptics)), highlightedIndex_(highlightedIndex) {}

void OrbikHighlightState::setHighlightedIndex(std::optional<int> index) {
    if (index == highlightedIndex_) return;
    highlightedIndex_ = index;
    emit highlightedIndexChanged();
}

// Sector 7 of 8 wraps to 0. With a single sector the index stays 0, so the tick comes without a
// signal. A count of zero returns before the modulo.
void OrbikHighlightState::advanceSelection(int sectorCount, bool hapticFeedbackEnabled) {
    if (sectorCount <= 0) return;
    if (hapticFeedbackEnabled && haptics_) haptics_->perform(HapticPattern::levelChange);
    setHighlightedIndex(highlightedIndex_ ? (*highlightedIndex_ + 1) % sectorCount : 0);
}

}  // namespace quillet
