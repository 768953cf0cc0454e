#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QRectF>

#include "models/AppMenuCommand.h"
#include "models/PieSubAction.h"
#include "platform/Workspace.h"

// Carries out the command chosen in the app-commands pie on its application,
// and decides which application ends up in front. Requests to the other
// application go to the commands queue, one after another; window commands
// to the window commands queue.
namespace quillet::PieSubActionRunner {

// Main thread. `previousApp` was in front when the pie opened; it gets the
// focus back after commands that leave the target behind.
void perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp);

// On the commands queue. Presses the menu item, finding it again by path or
// key equivalent when the element went stale.
void press(const AppMenuCommand& command, std::int32_t pid);

// Main thread. Where windows may go, one area per screen in screen order.
std::vector<QRectF> workAreas();

}  // namespace quillet::PieSubActionRunner
