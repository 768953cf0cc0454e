#pragma once

#include <vector>

#include "models/Orbik.h"
#include "models/OrbikItem.h"

// The items a menu shows when it opens.
namespace quillet::RunningAppsMenuItems {

// For the running-apps menu one item per running regular application (desktop
// entry, however many processes it has) other than this program and the
// excluded ones, by name, with the application active before the current one
// first; for any other menu its own items in sector order. Main thread.
std::vector<OrbikItem> build(const Orbik& menu);

}  // namespace quillet::RunningAppsMenuItems
