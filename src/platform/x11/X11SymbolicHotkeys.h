#pragma once

#include "platform/SymbolicHotkeys.h"

namespace quillet {

// X11 has no system switcher to switch off: whoever holds Super+Tab (usually
// the window manager) keeps it.
class X11SymbolicHotkeys final : public SymbolicHotkeys {
public:
    bool isAvailable() const override { return false; }
    std::int32_t setEnabled(std::int32_t, bool) override { return -1; }
};

}  // namespace quillet
