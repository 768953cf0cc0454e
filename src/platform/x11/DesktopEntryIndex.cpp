/*
 * Keeps the parsed desktop entries in memory and reads them all again when the time of a known
 * folder differs. The public queries call refreshIfChanged() before they look, so even a const
 * call may replace the caches; results are therefore handed out as copies. `entries_` settles
 * which file owns an ID, hidden ones included. `ordered_` holds the rest in scan order, from which
 * the searches take their precedence.
 */
#include "platform/x11/DesktopEntryIndex.h"

#include <algorithm>

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "models/DesktopEntryId.h"

namespace quillet {

namespace {
// A folder that cannot be read gets the lowest time, so a missing folder that appears later
// differs from its recorded time and starts a new scan.
std::filesystem::file_time_type modified(const QString& folder) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(folder.toStdString(), error);
    return error ? std::filesystem::file_time_type::min() : time;
}
}  // namespace

DesktopEntryIndex::DesktopEntryIndex(QStringList folders) : folders_(std::move(folders)) {}

void DesktopEntryIndex::refreshIfChanged() const {
    if (scanned_) {
        bool changed = false;
        for (const auto& [folder, time] : folderTimes_)
            changed = changed || modified(folder) != time;
        if (!changed) return;
    }
    // Rebuilt from nothing, since one removed file may uncover an entry with the same ID in a
    // later folder.
    entries_.clear();
    ordered_.clear();
    folderTimes_.clear();
    std::set<QString> visited;
    for (const QString& folder : folders_) {
        // The time is taken before the folder is read: a change made during the scan then shows as
        // a different time at the next check.
        folderTimes_[folder] = modified(folder);
        scan(folder, folder, visited);
    }
    scanned_ = true;
}

void DesktopEntryIndex::scan(const QString& root, const QString& folder, std::set<QString>& visited) const {
    const QString real = QFileInfo(folder).canonicalFilePath();
    // An empty real path means the folder does not exist; a failed insert means it was already
    // read under this or another path.
    if (real.isEmpty() || !visited.insert(real).second) return;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (info.isDir()) {
            // A change inside a subfolder does not alter its parent's time, so each subfolder is
            // recorded too.
            folderTimes_[info.absoluteFilePath()] = modified(info.absoluteFilePath());
            scan(root, info.absoluteFilePath(), visited);
            continue;
        }
        // The ID is worked out from the root, not from the subfolder being read. The first file to
        // claim an ID keeps it.
        auto id = DesktopEntryId::fromPath(info.absoluteFilePath(), {root});
        if (!id || entries_.count(*id)) continue;
        QFile file(info.absoluteFilePath());
        // A file that cannot be opened or parsed claims no ID, so a later folder may still supply
        // it.
        if (!file.open(QIODevice::ReadOnly)) continue;
        auto entry = DesktopEntry::parse(file.readAll());
        if (!entry) continue;
        Found found{*id, info.absoluteFilePath(), *entry};
        entries_.emplace(*id, found);
        // A hidden entry stays in `entries_` alone: there it blocks the same ID in later folders,
        // while the searches never meet it.
        if (!entry->hidden) ordered_.push_back(found);
    }
}

std::optional<DesktopEntryIndex::Found> DesktopEntryIndex::find(const QString& id) const {
    if (!DesktopEntryId::isValid(id)) return std::nullopt;
    refreshIfChanged();
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.entry.hidden) return std::nullopt;
    return it->second;
}

std::vector<DesktopEntryIndex::Found> DesktopEntryIndex::entries() const {
    refreshIfChanged();
    return ordered_;
}

std::optional<DesktopEntryIndex::Found> DesktopEntryIndex::findByWindowClass(const QString& windowClass) const {
    // An empty class would equal the StartupWMClass of any entry that leaves it empty.
    if (windowClass.isEmpty()) return std::nullopt;
    refreshIfChanged();
    // Two full passes, so a StartupWMClass match late in the list still beats a file name match
    // early in it.
    for (const Found& found : ordered_)
        if (found.entry.startupWMClass.compare(windowClass, Qt::CaseInsensitive) == 0) return found;
    for (const Found& found : ordered_)
        if (DesktopEntryId::baseName(found.path).compare(windowClass, Qt::CaseInsensitive) == 0) return found;
    return std::nullopt;
}

std::optional<DesktopEntryIndex::Found> DesktopEntryIndex::findByExecProgram(const QString& name) const {
    if (name.isEmpty()) return std::nullopt;
    refreshIfChanged();
    // Lower is better: hidden from menus counts 2, options of its own 1.
    std::optional<std::pair<int, const Found*>> best;
    for (const Found& found : ordered_) {
        const QStringList arguments = DesktopEntry::execArguments(found.entry.exec);
        if (arguments.isEmpty() || QFileInfo(arguments.front()).fileName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // A plain visible entry ranks 0, a visible one with options 1, a plain hidden one 2, a
        // hidden one with options 3. The strict comparison below keeps the earlier entry on a tie.
        const int rank = (found.entry.noDisplay ? 2 : 0) + (arguments.size() > 1 ? 1 : 0);
        if (!best || rank < best->first) best = {rank, &found};
    }
    if (!best) return std::nullopt;
    return *best->second;
}

std::vector<InstalledApplication> DesktopEntryIndex::menuApplications(const QString& locale,
                                                                     const QString& currentDesktop) const {
    refreshIfChanged();
    // Asked each time: a program comes and goes without its entry changing.
    const auto isInstalled = [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); };
    std::vector<InstalledApplication> applications;
    for (const Found& found : ordered_) {
        if (!found.entry.isListedInMenus(currentDesktop, isInstalled)) continue;
        const QString name = found.entry.localizedName(locale);
        // An entry without a usable name is listed under the base name of its file.
        applications.push_back({found.id, name.isEmpty() ? DesktopEntryId::baseName(found.path) : name});
    }
    // As a menu lists them: letter case does not separate "zed" from "Zett".
    QCollator collator{QLocale(locale)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so applications whose names compare equal keep the order of the index.
    std::stable_sort(applications.begin(), applications.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.localizedName, b.localizedName) < 0;
    });
    return applications;
}

}  // namespace quillet
