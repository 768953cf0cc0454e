#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QIcon>
#include <QReadWriteLock>
#include <QString>

namespace quillet {

class Workspace;

// The icons of installed applications by bundle identifier (on this desktop:
// the desktop-entry ID, e.g. "org.gnome.Terminal"). Views ask from their paint
// code, often, so every answer is kept for the life of the process, a missing
// application included.
class AppIconResolver final {
public:
    // One cached answer; no image records that no such application exists.
    struct Entry {
        std::optional<QIcon> image;
    };

    using Loader = std::function<std::optional<QIcon>(const QString& bundleIdentifier)>;

    // `loader` finds an icon on a miss; without one, loadIcon() does.
    explicit AppIconResolver(Loader loader = nullptr);

    static AppIconResolver& shared();

    // The icon of the application, looked up under the lower-cased identifier
    // and loaded once (with the identifier as given) when not yet cached; a
    // program known by its window class is asked again until it shows one.
    std::optional<QIcon> icon(const QString& bundleIdentifier);

    // The cached entry for `key` (a lower-cased identifier): none when the key
    // was never stored, an entry without image when the application is unknown.
    std::optional<Entry> read(const QString& key) const;

    // Stores `entry` under `key`; readers never see a half-written cache.
    void write(const QString& key, Entry entry);

    // The icon of the installed application the identifier resolves to (a
    // well-known identifier of the former platform to the desktop's own
    // application for its role): its desktop entry's Icon= is a theme icon
    // name or an absolute image path. No image for an ID with characters outside
    // [A-Za-z0-9._-], an application that is not installed or an icon that
    // cannot be loaded. A program known by its window class shows the icon
    // its running windows carry.
    static std::optional<QIcon> loadIcon(const QString& bundleIdentifier);
    static std::optional<QIcon> loadIcon(const QString& bundleIdentifier, const Workspace& workspace);

private:
    Loader loader_;
    mutable QReadWriteLock lock_;
    QHash<QString, Entry> cache_;
};

}  // namespace quillet
