#pragma once

#include "platform/Screens.h"

namespace quillet {

class FakeScreens final : public Screens {
public:
    std::vector<ScreenInfo> screens() const override { return screens_; }
    QPointF pointerLocation() const override { return pointer_; }
    std::optional<QPointF> pointerLocationAtHeldTrigger() const override { return heldTrigger_; }

    void setScreens(std::vector<ScreenInfo> screens) { screens_ = std::move(screens); }
    void movePointer(QPointF point) { pointer_ = point; }
    // A trigger goes down with the pointer at `point`; none lets it go.
    void holdTrigger(std::optional<QPointF> point) { heldTrigger_ = point; }

private:
    // One 1440 x 900 screen with a 25-point panel at the top.
    std::vector<ScreenInfo> screens_{{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1.0}};
    QPointF pointer_{720, 450};
    std::optional<QPointF> heldTrigger_;
};

}  // namespace quillet
