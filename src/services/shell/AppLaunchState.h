#pragma once

#include <QString>

class QSettings;

// The first-launch state in the user's settings. Every flag here only ever
// becomes true.
namespace quillet::AppLaunchState {

inline const char* const hasSeenPermissionIntroKey = "pie.hasSeenPermissionIntro";
inline const char* const hasAutoOpenedSettingsKey = "pie.hasAutoOpenedSettingsAfterPermissions";
inline const char* const migrationDoneKey = "pie.settingsAutoOpenAfterPermissionsMigrationDone";
inline const char* const firstLaunchVariable = "QUILLET_FIRST_LAUNCH";

// The program's own settings ("Quillet").
QSettings& settings();
bool flag(const char* key);
void setFlag(const char* key);

// True on a forced first launch (the variable is exactly "1"), before the
// introduction was seen, or when a trigger needs the permissions that are
// not both granted.
bool shouldShowPermissionsOnboarding(bool accessibilityGranted, bool needsAccessibility);

// Once per installation: one that saw the introduction before the settings
// opened by themselves after it never gets them opened that way.
void applySettingsAutoOpenMigrationForExistingInstallsIfNeeded();

}  // namespace quillet::AppLaunchState
