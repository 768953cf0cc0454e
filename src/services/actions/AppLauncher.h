#pragma once

#include <cstdint>
#include <optional>

#include "models/OrbikItem.h"

// Carries out what a chosen item does.
namespace quillet::AppLauncher {

// Launches or brings forward an application, opens a URL, sends a keystroke
// to `targetPID` (the only action that uses it), runs a system action or puts
// a snippet on the clipboard. Failures are logged, never reported.
void execute(const OrbikItem& item, std::optional<std::int32_t> targetPID);

}  // namespace quillet::AppLauncher
