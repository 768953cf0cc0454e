#include "services/icons/WebDownloadsModule.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "logging/PieLog.h"

namespace quillet {

QString WebDownloadsModule::fileName() { return QStringLiteral("quillet-web.so"); }

QStringList WebDownloadsModule::standardPaths() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {
        programFolder.filePath(fileName()),
        QDir::cleanPath(programFolder.filePath(QStringLiteral(QUILLET_MODULE_DIR_FROM_PROGRAM "/") + fileName())),
    };
}

std::unique_ptr<WebDownloads> WebDownloadsModule::load(const QStringList& paths) {
    const auto found = std::find_if(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo(path).isFile(); });
    if (found == paths.end()) {
        qCWarning(PieLog::ui(), "Cannot download favicons: the download module is missing (looked for %s)",
                  qUtf8Printable(paths.join(QStringLiteral(", "))));
        return nullptr;
    }
    // Never unloaded: the downloads it hands out live as long as the program.
    QLibrary library(*found);
    using Factory = WebDownloads* (*)();
    const auto factory = reinterpret_cast<Factory>(library.resolve(webDownloadsFactorySymbol));
    if (!factory) {
        qCWarning(PieLog::ui(), "Cannot download favicons: the download module %s cannot be loaded: %s",
                  qUtf8Printable(*found), qUtf8Printable(library.errorString()));
        return nullptr;
    }
    return std::unique_ptr<WebDownloads>(factory());
}

}  // namespace quillet
