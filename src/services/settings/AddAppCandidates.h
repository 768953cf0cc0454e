#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "models/PieConfiguration.h"
#include "platform/Workspace.h"

// The running applications the settings sidebar offers to add a command set
// for.
namespace quillet::AddAppCandidates {

// The regular running applications with an identifier, other than this
// program (`own`) and those that already have a command set in `config`
// (letter case aside), ordered by name without regard to case; a nameless
// one sorts as an empty name, and equal names keep the workspace's order.
std::vector<RunningApplication> eligible(const std::vector<RunningApplication>& running,
                                         const std::optional<QString>& own, const PieConfiguration& config);

// What an entry for `application` is titled: its name, else its identifier.
QString title(const RunningApplication& application);

}  // namespace quillet::AddAppCandidates
