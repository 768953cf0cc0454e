/*
 * Picks a module's file from candidate paths and looks up its factory by name; make() in the
 * header casts the address and calls it.
 */
#include "platform/ProgramModule.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace quillet {

QStringList ProgramModule::standardPaths(const QString& fileName) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {
        programFolder.filePath(fileName),
        QDir::cleanPath(programFolder.filePath(QStringLiteral(QUILLET_MODULE_DIR_FROM_PROGRAM "/") + fileName)),
    };
}

void* ProgramModule::resolve(const QStringList& paths, const char* factory, const QLoggingCategory& category,
                             const char* cannot, const char* module) {
    // Only the first regular file is tried: if it fails to load, later paths are not a fallback.
    const auto found = std::find_if(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo(path).isFile(); });
    if (found == paths.end()) {
        qCWarning(category, "%s: %s is missing (looked for %s)", cannot, module,
                  qUtf8Printable(paths.join(QStringLiteral(", "))));
        return nullptr;
    }
    // The QLibrary's destructor does not unload the module, so the returned address stays valid
    // after this function.
    QLibrary library(*found);
    // resolve() loads the library first, so null means either a failed load or a missing symbol;
    // errorString() tells which.
    void* function = reinterpret_cast<void*>(library.resolve(factory));
    if (!function)
        qCWarning(category, "%s: %s %s cannot be loaded: %s", cannot, module, qUtf8Printable(*found),
                  qUtf8Printable(library.errorString()));
    return function;
}

}  // namespace quillet
