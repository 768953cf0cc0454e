#pragma once

#include <QString>

#include "platform/Permissions.h"

namespace quillet {

// The two grants at one reading, and the requests the permission cards make.
struct PermissionsSnapshot {
    bool accessibilityTrusted = false;
    bool inputMonitoringGranted = false;

    bool operator==(const PermissionsSnapshot&) const = default;

    bool allGranted() const { return accessibilityTrusted && inputMonitoringGranted; }

    // Ask the desktop for the grant; when it is still missing 0.6 s later,
    // open the desktop's settings page for it as well. `done` is told
    // whether the desktop could switch it on (at once when it is on
    // already). Main thread.
    static void requestAccessibility(AccessibilityRequestDone done = {});
    // Input monitoring is no grant a program can ask for here: the user runs
    // this command.
    static QString inputMonitoringCommand();
};

}  // namespace quillet
