/*
 * Decides whether a session's desktop keeps its settings in GNOME's, and has ProgramModule load
 * the library that reads them.
 */
#include "platform/x11/GnomeDisplaySettingsModule.h"

#include <array>

#include "logging/PieLog.h"
#include "platform/ProgramModule.h"

namespace quillet {

QString GnomeDisplaySettingsModule::fileName() { return QStringLiteral("quillet-gsettings.so"); }

QStringList GnomeDisplaySettingsModule::standardPaths() { return ProgramModule::standardPaths(fileName()); }

// Each entry must match as a whole, apart from case and surrounding spaces: "ubuntu:GNOME" matches
// by its second entry, "GNOME-Classic" alone does not, and an empty string gives false.
bool GnomeDisplaySettingsModule::followedIn(const QString& currentDesktop) {
    static const std::array<QString, 3> keepers{QStringLiteral("GNOME"), QStringLiteral("Unity"),
                                                QStringLiteral("Pantheon")};
    for (const QString& desktop : currentDesktop.split(u':', Qt::SkipEmptyParts))
        for (const QString& keeper : keepers)
            if (desktop.trimmed().compare(keeper, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::unique_ptr<GnomeDisplaySettings> GnomeDisplaySettingsModule::load(const QStringList& paths) {
    // The module's function is found by name, so the compiler cannot check its return type against
    // the template argument; both must change together.
    return ProgramModule::make<GnomeDisplaySettings>(paths, gnomeDisplaySettingsFactorySymbol, PieLog::ui(),
                                                     "Cannot follow GNOME's animation and contrast settings",
                                                     "the GNOME settings module");
}

}  // namespace quillet
