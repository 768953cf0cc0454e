/*
 * Keeps the first-launch flags in one settings store and decides from them whether the permissions
 * introduction is shown.
 */
#include "services/shell/AppLaunchState.h"

#include <QSettings>

namespace quillet::AppLaunchState {

QSettings& settings() {
    // Never deleted, so no destructor writes out pending changes; the sync() in setFlag() does.
    static QSettings* own = new QSettings(QStringLiteral("Quillet"), QStringLiteral("Quillet"));
    return *own;
}

bool flag(const char* key) { return settings().value(QLatin1String(key)).toBool(); }

void setFlag(const char* key) {
    settings().setValue(QLatin1String(key), true);
    settings().sync();
}

bool shouldShowPermissionsOnboarding(bool accessibilityGranted, bool needsAccessibility) {
    if (qgetenv(firstLaunchVariable) == "1") return true;
    if (!flag(hasSeenPermissionIntroKey)) return true;
    return needsAccessibility && !accessibilityGranted;
}

void applySettingsAutoOpenMigrationForExistingInstallsIfNeeded() {
    if (flag(migrationDoneKey)) return;
    // Marked done before the check, so an installation that sees the introduction only later is
    // not migrated on its next start.
    setFlag(migrationDoneKey);
    if (flag(hasSeenPermissionIntroKey)) setFlag(hasAutoOpenedSettingsKey);
}

}  // namespace quillet::AppLaunchState
