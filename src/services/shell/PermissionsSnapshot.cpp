/*
 * Carries out the permission requests against the platform installed at the time of the call,
 * keeping no state of its own between calls.
 */
#include "services/shell/PermissionsSnapshot.h"

#include <QString>

#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"

namespace quillet {

namespace {

// The desktop needs a moment to act on the request before it can be read back.
constexpr double recheckDelay = 0.6;

void openSettingsPaneIfStillMissing(bool (Permissions::*granted)() const, const QString& anchor) {
    std::weak_ptr<Permissions> weakPermissions = Platform::shared().permissions;
    // The task holds only a weak pointer, so a pending check does not keep the permissions object
    // alive; once that is gone, nothing opens.
    Platform::shared().scheduler->postAfter(recheckDelay, [weakPermissions, granted, anchor] {
        const auto permissions = weakPermissions.lock();
        if (permissions && !((*permissions).*granted)()) permissions->openPrivacySettings(anchor);
    });
}

}  // namespace

void PermissionsSnapshot::requestAccessibility(AccessibilityRequestDone done) {
    Permissions& permissions = *Platform::shared().permissions;
    if (!permissions.isAccessibilityTrusted()) permissions.promptAccessibility(std::move(done));
    else if (done) done(std::nullopt);
    // Posted on both paths: a grant already on is simply found on again, and no page opens.
    openSettingsPaneIfStillMissing(&Permissions::isAccessibilityTrusted, QStringLiteral("Privacy_Accessibility"));
}

QString PermissionsSnapshot::inputMonitoringCommand() { return Platform::shared().permissions->inputMonitoringCommand(); }

}  // namespace quillet
