#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "services/icons/WebDownloads.h"

namespace quillet {

// Loads the module that does web downloads. Qt's networking and what it
// pulls in stay out of the program's memory until a download is first needed.
class WebDownloadsModule final {
public:
    // The module's file name.
    static QString fileName();

    // Where the module is looked for, in order: beside the program (a build
    // folder) and in the installed library folder relative to the program.
    static QStringList standardPaths();

    // Downloads from the first of `paths` that exists; null, with a log line
    // that says why, when none exists or it cannot be loaded.
    static std::unique_ptr<WebDownloads> load(const QStringList& paths);
};

}  // namespace quillet
