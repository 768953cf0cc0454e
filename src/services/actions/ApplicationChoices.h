#pragma once

#include <vector>

#include "platform/Workspace.h"

// The applications a user is offered where Quillet asks for one.
namespace quillet::ApplicationChoices {

enum class Offer {
    // What the desktop's menus list.
    installed,
    // With the running programs that no desktop entry names, where a running
    // program counts as much as an installed one.
    installedAndRunning,
};

// By name.
std::vector<InstalledApplication> offered(const Workspace& workspace, Offer offer);

}  // namespace quillet::ApplicationChoices
