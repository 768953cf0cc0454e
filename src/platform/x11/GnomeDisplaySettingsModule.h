#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "platform/x11/GnomeDisplaySettings.h"

namespace quillet {

// Loads the module that reads GNOME's display settings, in the sessions
// whose desktop keeps its settings there.
class GnomeDisplaySettingsModule final {
public:
    // The module's file name.
    static QString fileName();

    // Where the module is looked for, in order: beside the program (a build
    // folder) and in the installed library folder relative to the program.
    static QStringList standardPaths();

    // Whether a session's desktop, named by XDG_CURRENT_DESKTOP (a
    // colon-separated list such as "ubuntu:GNOME"), keeps its settings in
    // GNOME's: GNOME and the desktops built on it, Unity and Pantheon. GTK
    // on X11 reads them nowhere else, so neither does Quillet.
    static bool followedIn(const QString& currentDesktop);

    // The settings, from the first of `paths` that exists; null, with a log
    // line that says why, when none exists or it cannot be loaded.
    static std::unique_ptr<GnomeDisplaySettings> load(const QStringList& paths);
};

}  // namespace quillet
