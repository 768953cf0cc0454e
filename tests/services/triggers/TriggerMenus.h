#pragma once

#include "models/Orbik.h"

namespace quillet::testing {

// A menu on the given trigger; only the fields the triggers read are set.
inline Orbik menu(std::int64_t keyCode, std::int64_t mask, OrbikKind kind = OrbikKind::standard,
                  bool enabled = true) {
    Orbik orbik;
    orbik.hotkey = {keyCode, mask};
    orbik.kind = kind;
    orbik.runningAppsMenuEnabled = enabled;
    return orbik;
}

// A switched-off running-apps menu on the given trigger.
inline Orbik switchedOff(std::int64_t keyCode, std::int64_t mask) {
    return menu(keyCode, mask, OrbikKind::runningApps, false);
}

}  // namespace quillet::testing
