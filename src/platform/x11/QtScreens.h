#pragma once

#include <memory>

#include "platform/Screens.h"

namespace quillet {

class X11KeyGrabs;

class QtScreens final : public Screens {
public:
    // `keys` tell where the pointer was when a trigger went down.
    explicit QtScreens(std::shared_ptr<const X11KeyGrabs> keys = {});

    std::vector<ScreenInfo> screens() const override;
    QPointF pointerLocation() const override;
    std::optional<QPointF> pointerLocationAtHeldTrigger() const override;

private:
    std::shared_ptr<const X11KeyGrabs> keys_;
};

}  // namespace quillet
