#pragma once

#include <cstdint>

namespace quillet {

// The system's own shortcuts that can be switched off and on by number
// (1 = the application switcher, 2 = the switcher in reverse).
class SymbolicHotkeys {
public:
    virtual ~SymbolicHotkeys() = default;

    // False when the system offers no way to switch them.
    virtual bool isAvailable() const = 0;
    // Returns the system's error code, 0 on success.
    virtual std::int32_t setEnabled(std::int32_t id, bool enabled) = 0;
};

}  // namespace quillet
