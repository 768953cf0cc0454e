/*
 * Derives desktop-entry IDs from file paths and from names that other programs report. Both routes
 * remove the suffix and then pass the result through isValid, so neither returns an ID with a
 * slash or a blank in it. baseName skips that check, so its result is a label and not necessarily
 * an ID.
 */
#include "models/DesktopEntryId.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillet::DesktopEntryId {

namespace {
const QString suffix = QStringLiteral(".desktop");
}

bool isValid(const QString& id) {
    if (id.isEmpty()) return false;
    for (QChar c : id) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u'.' || c == u'_' || c == u'-';
        if (!ok) return false;
    }
    return true;
}

std::optional<QString> fromPath(const QString& path, const QStringList& folders) {
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!file.endsWith(suffix)) return std::nullopt;
    QString relative = QFileInfo(file).fileName();
    for (const QString& folder : folders) {
        // The added slash makes the prefix end at a folder boundary; without it
        // "/usr/share/applications" would also claim files in "/usr/share/applications-old". Both
        // sides are absolute and cleaned, but symbolic links are not resolved.
        const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/';
        if (file.startsWith(root)) {
            relative = file.mid(root.size());
            break;
        }
    }
    QString id = relative.left(relative.size() - suffix.size());
    // Has to come before isValid, which refuses slashes. A file named just ".desktop" leaves an
    // empty ID and is refused there.
    id.replace(u'/', u'-');
    if (!isValid(id)) return std::nullopt;
    return id;
}

std::optional<QString> fromApplicationId(const QString& text) {
    // Longer than any file name a folder may hold.
    constexpr qsizetype longestId = 255;
    QString id = text;
    if (id.endsWith(suffix)) id.chop(suffix.size());
    // isValid allows dots anywhere, so a leading dot and ".." need their own tests. The length is
    // that of the ID without its suffix.
    if (id.size() > longestId || !isValid(id) || id.startsWith(u'.') || id.contains(QStringLiteral("..")))
        return std::nullopt;
    return id;
}

QString baseName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(suffix)) name.chop(suffix.size());
    return name;
}

QStringList applicationFolders() {
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

}  // namespace quillet::DesktopEntryId
