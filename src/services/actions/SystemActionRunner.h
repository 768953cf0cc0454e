#pragma once

#include <vector>

#include "models/MenuAction.h"
#include "models/SystemActionKind.h"

namespace quillet {
class Workspace;
}

// Opens the system features behind the system actions.
namespace quillet::SystemActionRunner {

// Whether the screen saver can be started here: xdg-screensaver is installed.
bool canStartScreenSaver(const Workspace& workspace);
// Whether `action` is a system action known to do nothing here, which the
// pie shows as unavailable. Asks nothing of the desktop for other actions.
bool isUnavailable(const MenuAction& action, const Workspace& workspace);
// The kinds the item editor offers on the installed desktop now: only those
// it can carry out, none without a desktop.
std::vector<SystemActionKind> offeredKinds();

// The screen saver starts through xdg-screensaver when it is installed; the
// window overview opens the desktop's overview of all windows where it has
// one. Every other kind does nothing.
void run(SystemActionKind kind);

}  // namespace quillet::SystemActionRunner
