#pragma once

#include <vector>

#include "models/Orbik.h"

namespace quillet {

// The menus as the settings sidebar lists them: the user's own under one
// header in stored order, the built-in ones under another with the
// running-apps menu first. The menus stay where they are: the sidebar sorts
// thousands of them on every turn while it fills, and copying them cost more
// than a frame.
struct SidebarMenuSections {
    // Into the list sorted, valid while it is.
    std::vector<const Orbik*> standard;
    std::vector<const Orbik*> builtIn;

    static SidebarMenuSections of(const std::vector<Orbik>& menus);
};

}  // namespace quillet
