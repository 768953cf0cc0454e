#pragma once

#include "platform/DisplayAccessibility.h"

namespace quillet {

// Settings a test sets; every change is announced.
class FakeDisplayAccessibility final : public DisplayAccessibility {
    Q_OBJECT
public:
    DisplayAccessibilityOptions options() const override { return options_; }
    void setOptions(DisplayAccessibilityOptions options) {
        if (options == options_) return;
        options_ = options;
        emit changed();
    }

private:
    DisplayAccessibilityOptions options_;
};

}  // namespace quillet
