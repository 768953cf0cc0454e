#pragma once

#include <memory>
#include <optional>

#include <QObject>

namespace quillet {

class Haptics;

// The highlighted sector of one open pie, shared by the keyboard, the pointer
// and the window controller; views redraw on highlightedIndexChanged.
class OrbikHighlightState final : public QObject {
    Q_OBJECT
public:
    explicit OrbikHighlightState(std::shared_ptr<Haptics> haptics, std::optional<int> highlightedIndex = std::nullopt);

    std::optional<int> highlightedIndex() const { return highlightedIndex_; }
    void setHighlightedIndex(std::optional<int> index);

    // The next sector, wrapping after the last; the first when none is
    // highlighted. Ticks on every advance, also with a single sector.
    void advanceSelection(int sectorCount, bool hapticFeedbackEnabled);

signals:
    void highlightedIndexChanged();

private:
    std::shared_ptr<Haptics> haptics_;
    std::optional<int> highlightedIndex_;
};

}  // namespace quillet
