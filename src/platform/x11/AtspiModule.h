#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "platform/x11/AtspiLibrary.h"

namespace quillet {

// Loads the module that reads other applications' menus over AT-SPI.
class AtspiModule final {
public:
    // The module's file name.
    static QString fileName();

    // Where the module is looked for, in order: beside the program (a build
    // folder) and in the installed library folder relative to the program.
    static QStringList standardPaths();

    // The library from the first of `paths` that exists; null, with a log
    // line that says why, when none exists or it cannot be loaded.
    static std::unique_ptr<AtspiLibrary> load(const QStringList& paths);
};

}  // namespace quillet
