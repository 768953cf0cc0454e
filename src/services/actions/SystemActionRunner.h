#pragma once

#include "models/SystemActionKind.h"

// Opens the system features behind the system actions.
namespace quillet::SystemActionRunner {

// The screen saver starts through xdg-screensaver when it is installed;
// Mission Control opens the desktop's overview of all windows where it has
// one. Every other kind does nothing.
void run(SystemActionKind kind);

}  // namespace quillet::SystemActionRunner
