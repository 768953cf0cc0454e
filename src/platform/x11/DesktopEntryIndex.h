#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/DesktopEntry.h"
#include "platform/Workspace.h"

namespace quillet {

// The desktop entries installed in the XDG application folders, by ID. An
// entry in an earlier folder hides one with the same ID in a later folder; a
// "Hidden" entry counts as removed. The folders are read again whenever one
// of them changes.
class DesktopEntryIndex final {
public:
    struct Found {
        QString id;
        QString path;
        DesktopEntry entry;
    };

    explicit DesktopEntryIndex(QStringList folders);

    // None for an ID that is not valid or not installed.
    std::optional<Found> find(const QString& id) const;
    // The entry a window class belongs to: the first whose StartupWMClass
    // equals it without regard to case, else the first whose file name does.
    std::optional<Found> findByWindowClass(const QString& windowClass) const;
    // The entry whose Exec starts the program `name` (a window class or
    // instance name, as panels match them), letter case aside; nothing is
    // run. Of several, one the menus show before one they hide, then the
    // plain start before one with options of its own ("--preferences"),
    // then the first (the earlier folder, then the file name).
    std::optional<Found> findByExecProgram(const QString& name) const;
    // The applications the menus of a session of `currentDesktop`
    // (XDG_CURRENT_DESKTOP) list, named for `locale` and sorted by that name
    // (DesktopEntry::isListedInMenus, TryExec looked for as a path or on
    // PATH). find() still finds the others: what a configuration names stays.
    std::vector<InstalledApplication> menuApplications(const QString& locale, const QString& currentDesktop) const;

    // Every installed entry: the earlier folder first, files in name order.
    std::vector<Found> entries() const;

private:
    void refreshIfChanged() const;
    // `visited` holds the real paths of the folders already read, so a
    // symlink that loops back into the tree is read only once.
    void scan(const QString& root, const QString& folder, std::set<QString>& visited) const;

    QStringList folders_;
    mutable std::map<QString, Found> entries_;
    mutable std::vector<Found> ordered_;
    // Nanosecond times, so that a change just after a scan is not missed.
    mutable std::map<QString, std::filesystem::file_time_type> folderTimes_;
    mutable bool scanned_ = false;
};

}  // namespace quillet
