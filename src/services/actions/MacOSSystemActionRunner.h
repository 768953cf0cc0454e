#pragma once

#include "models/MacOSSystemActionKind.h"

// Opens the system features behind the system actions.
namespace quillet::MacOSSystemActionRunner {

// The screen saver starts through xdg-screensaver when it is installed;
// Mission Control opens the desktop's overview of all windows where it has
// one. Every other kind does nothing.
void run(MacOSSystemActionKind kind);

}  // namespace quillet::MacOSSystemActionRunner
