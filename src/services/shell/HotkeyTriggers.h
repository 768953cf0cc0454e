#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "models/Orbik.h"

namespace quillet {

// The keyboard triggers of all menus: system hotkeys and the keyboard tap.
// Presses and releases report the indices of every menu bound to the keys.
class HotkeyTriggers {
public:
    using Callback = std::function<void(const std::vector<std::uint32_t>& candidateIndices)>;

    virtual ~HotkeyTriggers() = default;

    Callback onHotkeyPressed;
    Callback onHotkeyReleased;

    virtual void registerAll(const std::vector<Orbik>& menus) = 0;
    virtual void unregisterAll() = 0;
    // Tries again the triggers another program held, and leaves every one
    // that works as it is: that program may have let go of its keys.
    virtual void retryHeld() = 0;
    // The keyboard tap is installed but hears no keys: it was made before
    // input access was granted and only a new process will hear them.
    virtual bool tapInstalledButDeaf() const = 0;
};

}  // namespace quillet
