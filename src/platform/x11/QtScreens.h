#pragma once

#include "platform/Screens.h"

namespace quillet {

class QtScreens final : public Screens {
public:
    std::vector<ScreenInfo> screens() const override;
    QPointF pointerLocation() const override;
};

}  // namespace quillet
