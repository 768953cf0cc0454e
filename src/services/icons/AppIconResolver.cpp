#include "services/icons/AppIconResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

#include "services/logging/PieLog.h"

namespace quillet {
namespace {

bool isValidDesktopId(const QString& id) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return allowed.match(id).hasMatch() && id != u"." && id != u"..";
}

// Desktop-entry IDs turn subfolder separators into "-", so "kde-foo" may live
// at "kde/foo.desktop": try the plain file first, then every "-" as a folder.
std::optional<QString> findEntry(const QDir& folder, const QString& id) {
    const QString direct = folder.filePath(id + QStringLiteral(".desktop"));
    if (QFileInfo(direct).isFile()) return direct;
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
        const QString sub = id.left(dash);
        if (sub == u"." || sub == u"..") continue;
        QDir subFolder = folder;
        if (!subFolder.cd(sub)) continue;
        if (auto found = findEntry(subFolder, id.mid(dash + 1))) return found;
    }
    return std::nullopt;
}

// The unlocalised Icon= of the [Desktop Entry] group.
QString iconKey(const QString& entryPath) {
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream stream(&file);
    bool inMainGroup = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inMainGroup) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.left(equals).trimmed() != u"Icon") continue;
        return line.mid(equals + 1).trimmed();
    }
    return {};
}

std::optional<QIcon> iconFromFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QIcon icon(path);
    if (icon.isNull() || icon.pixmap(QSize(64, 64)).isNull()) return std::nullopt;
    return icon;
}

std::optional<QIcon> iconNamed(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    if (QDir::isAbsolutePath(value)) return iconFromFile(value);
    // Theme names often hold dots ("org.gnome.Terminal"); only a known image
    // suffix is dropped, for older entries that name a file.
    QString name = value;
    static const QRegularExpression imageSuffix(QStringLiteral("\\.(png|svg|xpm)$"));
    QIcon themed = QIcon::fromTheme(name);
    if (themed.isNull() && name.contains(imageSuffix)) {
        name.remove(imageSuffix);
        themed = QIcon::fromTheme(name);
    }
    if (!themed.isNull()) return themed;
    // Entries outside the icon theme keep their artwork in pixmaps/.
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        for (const char* suffix : {".png", ".svg", ".xpm"}) {
            if (auto icon = iconFromFile(data + QStringLiteral("/pixmaps/") + name + QLatin1String(suffix))) {
                return icon;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

AppIconResolver::AppIconResolver(Loader loader) : loader_(std::move(loader)) {}

AppIconResolver& AppIconResolver::shared() {
    static AppIconResolver resolver;
    return resolver;
}

std::optional<QIcon> AppIconResolver::icon(const QString& bundleIdentifier) {
    const QString key = bundleIdentifier.toLower();
    if (auto entry = read(key)) return entry->image;
    Entry loaded{loader_(bundleIdentifier)};
    write(key, loaded);
    return loaded.image;
}

std::optional<AppIconResolver::Entry> AppIconResolver::read(const QString& key) const {
    QReadLocker locker(&lock_);
    const auto found = cache_.constFind(key);
    if (found == cache_.constEnd()) return std::nullopt;
    return *found;
}

void AppIconResolver::write(const QString& key, Entry entry) {
    QWriteLocker locker(&lock_);
    cache_.insert(key, std::move(entry));
}

std::optional<QString> AppIconResolver::desktopEntryPath(const QString& bundleIdentifier) {
    if (!isValidDesktopId(bundleIdentifier)) return std::nullopt;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        if (auto path = findEntry(QDir(folder), bundleIdentifier)) return path;
    }
    return std::nullopt;
}

std::optional<QIcon> AppIconResolver::loadIcon(const QString& bundleIdentifier) {
    if (!isValidDesktopId(bundleIdentifier)) {
        qCWarning(PieLog::ui(), "Ignoring application identifier with unsupported characters: %s",
                  qUtf8Printable(bundleIdentifier));
        return std::nullopt;
    }
    const auto entry = desktopEntryPath(bundleIdentifier);
    if (!entry) {
        qCInfo(PieLog::ui(), "No installed application for identifier: %s", qUtf8Printable(bundleIdentifier));
        return std::nullopt;
    }
    const QString value = iconKey(*entry);
    auto icon = iconNamed(value);
    if (!icon) {
        qCInfo(PieLog::ui(), "No icon for application %s (Icon=%s)", qUtf8Printable(bundleIdentifier),
               qUtf8Printable(value));
    }
    return icon;
}

}  // namespace quillet
