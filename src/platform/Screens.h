#pragma once

#include <optional>
#include <vector>

#include <QPoint>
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
    // Where the pointer was when the trigger now held went down, where the
    // system tells it with the key: a pie opened by that key opens there
    // without asking where the pointer is, which on X is a round trip to the
    // server. None while no trigger is held.
    virtual std::optional<QPointF> pointerLocationAtHeldTrigger() const { return std::nullopt; }

    // The screen under `point`, else the first screen; none without screens.
    std::optional<ScreenInfo> screenContaining(QPointF point) const;

    // `point`, in the device pixels of `screens`, in device-independent
    // pixels: a screen keeps its top-left corner and scales what lies beyond
    // it. A point on no screen stays as it is.
    static QPointF fromDevicePixels(QPoint point, const std::vector<ScreenInfo>& screens);
};

}  // namespace quillet
