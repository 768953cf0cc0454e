#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "platform/Workspace.h"

// The running applications a user is offered: in the running-apps menu and
// in the settings' list of applications to add.
namespace quillet::RunningApplications {

// The regular applications that have an identifier, this program (`own`)
// left out, in the order given.
std::vector<RunningApplication> offerable(const std::vector<RunningApplication>& running,
                                          const std::optional<QString>& own);

// Orders `applications` by `name`, as the user's language sorts text and
// without regard to case; equal names keep their order.
void sortByName(std::vector<RunningApplication>& applications,
                const std::function<QString(const RunningApplication&)>& name);

}  // namespace quillet::RunningApplications
