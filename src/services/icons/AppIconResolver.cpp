/*
 * Finds an application's icon and caches the outcome under the lower-cased identifier. A miss goes
 * to the loader, which by default takes a window-class identifier to its windows' icon and
 * resolves other identifiers to a desktop entry, whose icon value is then tried as an absolute
 * path, a theme name and a file in pixmaps/. The cache is guarded by a read-write lock that is
 * held only for the lookup or the insertion, not while an icon loads.
 */
#include "services/icons/AppIconResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QStandardPaths>

#include "models/DesktopEntry.h"
#include "models/DesktopEntryId.h"
#include "models/WindowClassId.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "services/actions/ApplicationResolver.h"
#include "logging/PieLog.h"

namespace quillet {
namespace {

std::optional<QIcon> iconFromFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QIcon icon(path);
    // A QIcon made from a path can be non-null although its file cannot be decoded, so a trial
    // rendering at 64 pixels decides whether there is an image.
    if (icon.isNull() || icon.pixmap(QSize(64, 64)).isNull()) return std::nullopt;
    return icon;
}

std::optional<QIcon> iconNamed(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    if (QDir::isAbsolutePath(value)) return iconFromFile(value);
    // Theme names often hold dots ("org.gnome.Terminal"); only a known image
    // suffix is dropped, for older entries that name a file.
    QString name = value;
    // The full name is tried first, so a theme icon whose own name ends in a suffix is still
    // found.
    QIcon themed = QIcon::fromTheme(name);
    if (themed.isNull()) {
        for (const char* suffix : {".png", ".svg", ".xpm"}) {
            if (!name.endsWith(QLatin1String(suffix))) continue;
            // All three suffixes are four characters long: "tool.png" becomes "tool". The
            // shortened name also serves the pixmaps search below, which would otherwise look for
            // "tool.png.png".
            name.chop(4);
            themed = QIcon::fromTheme(name);
            break;
        }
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

AppIconResolver::AppIconResolver(Loader loader) : loader_(std::move(loader)) {
    // The lambda is needed to pick the one-argument overload of loadIcon().
    if (!loader_) loader_ = [](const QString& bundleIdentifier) { return loadIcon(bundleIdentifier); };
}

AppIconResolver& AppIconResolver::shared() {
    static AppIconResolver resolver;
    return resolver;
}

std::optional<QIcon> AppIconResolver::icon(const QString& bundleIdentifier) {
    const QString key = bundleIdentifier.toLower();
    // A cached entry without an image ends the lookup here too, so a missing application is not
    // searched for again at each paint.
    if (auto entry = read(key)) return entry->image;
    // Runs without the lock, so a slow load does not hold up readers. Two threads that miss
    // together may both load, and the later write replaces the earlier.
    Entry loaded{loader_(bundleIdentifier)};
    // A program without an entry shows its windows' icon, and its windows
    // come and go: until one of them shows an icon it is asked again.
    if (loaded.image || !WindowClassId::windowClass(bundleIdentifier)) write(key, loaded);
    return loaded.image;
}

std::optional<AppIconResolver::Entry> AppIconResolver::read(const QString& key) const {
    QReadLocker locker(&lock_);
    const auto found = cache_.constFind(key);
    if (found == cache_.constEnd()) return std::nullopt;
    // Returns a copy made while the lock is held; a reference could dangle once another thread
    // inserts.
    return *found;
}

void AppIconResolver::write(const QString& key, Entry entry) {
    QWriteLocker locker(&lock_);
    cache_.insert(key, std::move(entry));
}

std::optional<QIcon> AppIconResolver::loadIcon(const QString& bundleIdentifier) {
    if (!Platform::isInstalled() || !Platform::shared().workspace) return std::nullopt;
    return loadIcon(bundleIdentifier, *Platform::shared().workspace);
}

std::optional<QIcon> AppIconResolver::loadIcon(const QString& bundleIdentifier, const Workspace& workspace) {
    // Comes before the desktop-entry check because such an identifier names windows and has no
    // entry to resolve.
    if (WindowClassId::windowClass(bundleIdentifier)) {
        if (const auto image = workspace.windowIcon(bundleIdentifier)) return QIcon(QPixmap::fromImage(*image));
        return std::nullopt;
    }
    if (!DesktopEntryId::isValid(bundleIdentifier)) {
        qCWarning(PieLog::ui(), "Ignoring application identifier with unsupported characters: %s",
                  qUtf8Printable(bundleIdentifier));
        return std::nullopt;
    }
    const auto application = ApplicationResolver::resolve(bundleIdentifier, workspace);
    if (!application) {
        qCInfo(PieLog::ui(), "No installed application for identifier: %s", qUtf8Printable(bundleIdentifier));
        return std::nullopt;
    }
    QFile file(application->path);
    // A file that cannot be opened and one that does not parse both leave the icon value empty,
    // which iconNamed() answers with no icon.
    const auto entry = file.open(QIODevice::ReadOnly) ? DesktopEntry::parse(file.readAll()) : std::nullopt;
    const QString value = entry ? entry->icon : QString();
    auto icon = iconNamed(value);
    if (!icon) {
        qCInfo(PieLog::ui(), "No icon for application %s (Icon=%s)", qUtf8Printable(bundleIdentifier),
               qUtf8Printable(value));
    }
    return icon;
}

}  // namespace quillet
