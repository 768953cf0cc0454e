#pragma once

#include "platform/TrayColors.h"

namespace quillet {

// A tray host that says nothing until a test gives it a colour; every
// change is announced.
class FakeTrayColors final : public TrayColors {
    Q_OBJECT
public:
    std::optional<QColor> iconColor() const override { return color_; }
    void setIconColor(std::optional<QColor> color) {
        if (color == color_) return;
        color_ = color;
        emit changed();
    }

private:
    std::optional<QColor> color_;
};

}  // namespace quillet
