/*
 * Ties the favicon downloads to the shared module loader, which makes a WebDownloads through the
 * factory symbol; that name must match the function the module exports with C linkage.
 */
#include "services/icons/WebDownloadsModule.h"

#include "logging/PieLog.h"
#include "platform/ProgramModule.h"

namespace quillet {

QString WebDownloadsModule::fileName() { return QStringLiteral("quillet-web.so"); }

QStringList WebDownloadsModule::standardPaths() { return ProgramModule::standardPaths(fileName()); }

std::unique_ptr<WebDownloads> WebDownloadsModule::load(const QStringList& paths) {
    return ProgramModule::make<WebDownloads>(paths, webDownloadsFactorySymbol, PieLog::ui(), "Cannot download favicons",
                                             "the download module");
}

}  // namespace quillet
