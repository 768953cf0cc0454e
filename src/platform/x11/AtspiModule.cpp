/*
 * Supplies an AtspiLibrary from a shared module: ProgramModule searches the given paths, makes the
 * object through the named factory symbol and gets the wording and log category for its messages
 * here.
 */
#include "platform/x11/AtspiModule.h"

#include "logging/PieLog.h"
#include "platform/ProgramModule.h"

namespace quillet {

QString AtspiModule::fileName() { return QStringLiteral("quillet-atspi.so"); }

QStringList AtspiModule::standardPaths() { return ProgramModule::standardPaths(fileName()); }

std::unique_ptr<AtspiLibrary> AtspiModule::load(const QStringList& paths) {
    return ProgramModule::make<AtspiLibrary>(paths, atspiLibraryFactorySymbol, PieLog::launcher(),
                                             "Cannot read other applications' menus", "the accessibility module");
}

}  // namespace quillet
