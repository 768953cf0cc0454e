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
    // Checks every trigger again: one another program held and has let go
    // of works from now on, one another program has taken since is held.
    // A trigger that works and is not taken is left as it is.
    virtual void checkHolders() = 0;
    // The keyboard tap is installed but hears no keys: it was made before
    // input access was granted and only a new process will hear them.
    virtual bool tapInstalledButDeaf() const = 0;
};

}  // namespace quillet
