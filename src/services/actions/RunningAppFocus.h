#pragma once

#include <optional>
#include <vector>

#include "platform/WindowStack.h"
#include "platform/Workspace.h"

// Brings a running application to the front together with its frontmost
// window, also from another workspace or when its windows are minimized.
namespace quillet::RunningAppFocus {

// Makes the application frontmost with its window to bring forward focused,
// on that window's workspace, and returns true; the raise (and the restore of
// a minimised window) follows on the queue "Quillet.RunningAppFocus.ax".
// False when the window manager does not allow it or the application has no
// window at all: the caller then activates it by other means.
bool focus(const RunningApplication& application);

// The plain activation, for an application focus() could not bring forward:
// the same steps, asked of the window manager whatever it answers. False
// only when the application has no window at all.
bool activate(const RunningApplication& application);

// The first window, front to back, of one of `ownerPIDs` on the ordinary
// layer, not fully transparent and at least 100 by 100.
std::optional<WindowInfo> frontmostWindow(const std::vector<WindowInfo>& windows,
                                          const std::vector<std::int32_t>& ownerPIDs);
// The first window, front to back, of one of `ownerPIDs`: an ordinary one
// before a panel or splash of theirs, whatever its size.
std::optional<WindowInfo> mostRecentWindow(const std::vector<WindowInfo>& windows,
                                           const std::vector<std::int32_t>& ownerPIDs);
// The window that brings one of `ownerPIDs` forward: the frontmost one, else,
// when all of them are too small or transparent to count, the most recent.
std::optional<WindowInfo> windowToBringForward(const std::vector<WindowInfo>& windows,
                                               const std::vector<std::int32_t>& ownerPIDs);

}  // namespace quillet::RunningAppFocus
