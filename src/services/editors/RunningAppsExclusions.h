#pragma once

#include <optional>
#include <vector>

#include <QString>

// The running-apps menu's list of applications it leaves out. Identifiers
// are compared without regard to letter case and stored as given.
namespace quillet::RunningAppsExclusions {

// The list with `bundleIdentifier` appended; none when it is there already
// in any letter case.
std::optional<std::vector<QString>> adding(const std::vector<QString>& excluded, const QString& bundleIdentifier);

// The list without every entry equal to `bundleIdentifier` in any letter
// case, the rest in their order.
std::vector<QString> removing(std::vector<QString> excluded, const QString& bundleIdentifier);

}  // namespace quillet::RunningAppsExclusions
