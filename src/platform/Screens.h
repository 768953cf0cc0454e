#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>

namespace quillet {

struct ScreenInfo {
    QRectF frame;
    // The frame less panels and docks: where windows may go.
    QRectF visibleFrame;
    double devicePixelRatio = 1.0;

    bool operator==(const ScreenInfo&) const = default;
};

// Global coordinates, y growing downwards, in device-independent pixels.
class Screens {
public:
    virtual ~Screens() = default;
    virtual std::vector<ScreenInfo> screens() const = 0;
    virtual QPointF pointerLocation() const = 0;

    // The screen under `point`, else the first screen; none without screens.
    std::optional<ScreenInfo> screenContaining(QPointF point) const;
};

}  // namespace quillet
