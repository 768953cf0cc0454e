#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "models/PieConfiguration.h"
#include "platform/Workspace.h"

// The running applications a user is offered (in the running-apps menu and
// in the settings' list of applications to add) and the process that stands
// for one of them. An application is a desktop entry: several processes of
// one entry (three xterms) are one application.
namespace quillet::RunningApplications {

// The regular applications that have an identifier, this program (`own`)
// left out, each once, as its first process in the order given.
std::vector<RunningApplication> offerable(const std::vector<RunningApplication>& running,
                                          const std::optional<QString>& own);

// The installed applications with the running programs that no desktop
// entry names (known by their window class) among them, by name: what a user
// may pick where a running program counts as much as an installed one.
std::vector<InstalledApplication> withProgramsWithoutEntry(std::vector<InstalledApplication> installed,
                                                           const std::vector<RunningApplication>& running,
                                                           const std::optional<QString>& own);

// Orders `applications` by `name`, as the user's language sorts text and
// without regard to case; equal names keep their order.
void sortByName(std::vector<RunningApplication>& applications,
                const std::function<QString(const RunningApplication&)>& name);

// Every regular process of `application`'s identifier, `application` among
// them, in the workspace's order: what hiding or quitting the application
// reaches. Only `application` when it has no identifier.
std::vector<RunningApplication> processesOf(const RunningApplication& application);

// The regular process of the application known as `appId` (isKnownAs)
// whose window was used most recently, which is the one to bring forward or
// to act on: a window that can be brought forward counts first, then any
// other; the first process when none of them has a window; none when the
// application does not run.
std::optional<RunningApplication> lastUsed(const QString& appId);

// The command set stored for `application`: under its own ID, else under
// its window class's, which a set chosen while it was known by its class
// alone has.
std::optional<AppSubMenu> commandSetOf(const PieConfiguration& configuration, const RunningApplication& application);

// Whether `excluded` (a running-apps menu's exclusions) names `application`.
bool isExcluded(const std::vector<QString>& excluded, const RunningApplication& application);

}  // namespace quillet::RunningApplications
