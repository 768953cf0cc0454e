#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <QString>

#include "platform/Workspace.h"

namespace quillet::testing {

// A process as the workspace lists it, in a line of a table.
inline RunningApplication runningApplication(std::int32_t pid,
                                             std::optional<QString> id,
                                             std::optional<QString> name,
                                             bool regular = true) {
  RunningApplication application;
  application.processIdentifier = pid;
  application.bundleIdentifier = std::move(id);
  application.localizedName = std::move(name);
  application.isRegular = regular;
  return application;
}

} // namespace quillet::testing
