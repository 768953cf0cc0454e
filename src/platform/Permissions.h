#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace quillet {

// Grants a feature needs, or a desktop holds.
struct Grants {
    bool accessibility = false;
    bool inputMonitoring = false;

    bool any() const { return accessibility || inputMonitoring; }
    bool operator==(const Grants&) const = default;
};

// What the program does that a desktop may guard with a grant.
enum class PermissionFeature {
    // The keyboard tap that serves the Fn and Command-Tab triggers.
    keyboardTap,
    // Reading other applications' menus.
    applicationMenus,
    // Multi-finger taps on a touchpad.
    trackpadTaps,
};

// Why asking for the accessibility switch switched nothing on.
enum class AccessibilityRequestFailure {
    // The session has no session bus, where the switch is.
    noSessionBus,
    // The session bus has no accessibility bus, or it did not take the
    // request.
    notTaken,
};
// Told once the desktop has answered: none when the switch was set.
using AccessibilityRequestDone = std::function<void(std::optional<AccessibilityRequestFailure>)>;

// The two grants the triggers depend on. On Linux, "accessibility" is the
// desktop's accessibility bus being switched on (other applications' menus
// are read through it), and "input monitoring" is read access to the
// touchpads' input devices (multi-finger taps are read from them).
class Permissions {
public:
    virtual ~Permissions() = default;

    // Which grants `feature` needs on this desktop: each desktop guards
    // other things.
    virtual Grants grantsNeeded(PermissionFeature feature) const = 0;

    virtual bool isAccessibilityTrusted() const = 0;
    virtual bool isInputMonitoringGranted() const = 0;

    // Calls `onChange`, on the main thread, whenever a grant may have changed,
    // for as long as this object lives. False when the desktop gives no notice
    // of some grant's changes: that grant has to be read again from time to
    // time.
    virtual bool watchChanges(std::function<void()> onChange) = 0;

    // Asks the desktop to switch the accessibility bus on; `done` is told,
    // on the main thread, whether it could. Not told once this object is
    // gone.
    virtual void promptAccessibility(AccessibilityRequestDone done) = 0;
    // Asks for read access to the touchpads; nothing the program can grant
    // itself on Linux, so backends may only explain how.
    virtual void requestInputMonitoring() = 0;
    // What the user runs in a terminal to be given that access.
    virtual QString inputMonitoringCommand() const = 0;

    // Opens the desktop's own settings page for a permission, named by its
    // privacy anchor ("Privacy_Accessibility", "Privacy_ListenEvent"). False
    // when the desktop has no such page or refused to open it.
    virtual bool openPrivacySettings(const QString& anchor) = 0;
};

}  // namespace quillet
