#pragma once

#include <functional>

#include "platform/Permissions.h"

namespace quillet {

struct PieConfiguration;
struct PermissionsSnapshot;

// Which grants the configured features need, so that only those are asked for.
namespace PermissionNeeds {

// The keyboard tap when a trigger goes through it, other applications' menus
// when the App commands menu can be opened and a command it shows is one of
// an application's menus (in the menu's own set or in an application's),
// touchpad contacts when a menu opens on a tap; each as the desktop guards it.
Grants of(const PieConfiguration& configuration, const Permissions& permissions);

// Reads what the configured features need at the moment of asking.
using Reader = std::function<Grants()>;
// What `reader` says; both grants where there is none to ask.
Grants read(const Reader& reader);

// Whether the grants held cover every one needed.
bool areMet(const Grants& needed, const PermissionsSnapshot& held);

}  // namespace PermissionNeeds
}  // namespace quillet
