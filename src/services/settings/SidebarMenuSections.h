#pragma once

#include <vector>

#include "models/Orbik.h"

namespace quillet {

// The menus as the settings sidebar lists them: the user's own under one
// header in stored order, the built-in ones under another with the
// running-apps menu first.
struct SidebarMenuSections {
    std::vector<Orbik> standard;
    std::vector<Orbik> builtIn;

    static SidebarMenuSections of(const std::vector<Orbik>& menus);
};

}  // namespace quillet
