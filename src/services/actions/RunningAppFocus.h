#pragma once

#include <optional>
#include <vector>

#include "platform/WindowStack.h"
#include "platform/Workspace.h"

// Brings a running application to the front together with its frontmost
// window, also from another workspace or when its windows are minimized.
namespace quillet::RunningAppFocus {

// Makes the application frontmost with its frontmost eligible window focused
// and returns true; the raise (and a workspace switch when the window cannot
// be raised where it is) follows on the queue "Quillet.RunningAppFocus.ax".
// False when the window manager does not allow it or the application has no
// eligible window: the caller then activates it by other means.
bool focus(const RunningApplication& application);

// The plain activation, for an application focus() cannot bring forward (its
// windows are all too small or transparent to count): its most recent window
// comes forward whatever its size, restored when minimised. False only when
// the application has no window at all.
bool activate(const RunningApplication& application);

// The first window, front to back, of one of `ownerPIDs` on the ordinary
// layer, not fully transparent and at least 100 by 100.
std::optional<WindowInfo> frontmostWindow(const std::vector<WindowInfo>& windows,
                                          const std::vector<std::int32_t>& ownerPIDs);
// The first window, front to back, of one of `ownerPIDs`: an ordinary one
// before a panel or splash of theirs, whatever its size.
std::optional<WindowInfo> mostRecentWindow(const std::vector<WindowInfo>& windows,
                                           const std::vector<std::int32_t>& ownerPIDs);
std::optional<WindowNumber> frontmostWindowID(const std::vector<WindowInfo>& windows, std::int32_t ownerPID);

}  // namespace quillet::RunningAppFocus
