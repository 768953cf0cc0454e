/*
 * Reads the mimeapps.list files in order of precedence and picks the desktop entry that opens a
 * MIME type. The order comes from listPaths(), and find() depends on it, since an earlier list
 * wins over a later one. find() gathers what each readable list says of the type, then tries the
 * listed defaults, the added associations and last the types that the index's entries declare.
 * Nothing is kept between calls, so each call reads the files anew.
 */
#include "platform/x11/MimeAppsDefaults.h"

#include <set>
#include <vector>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "models/DesktopEntryId.h"
#include "models/DesktopKeyFile.h"

namespace quillet {

namespace {

// What one mimeapps.list says of one MIME type, as desktop-entry IDs.
struct ListedApplications {
    QStringList defaults;
    QStringList added;
    QStringList removed;
};

// The lists name entries by file name ("org.example.Editor.desktop"); the
// index by ID. A name that is not a desktop file's names nothing.
QStringList ids(const DesktopKeyFile::Group& group, const QString& mimeType) {
    QStringList found;
    const auto value = group.find(mimeType);
    if (value == group.end()) return found;
    for (const QString& name : value->second.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        // The 8 characters taken off are ".desktop": "org.example.Editor.desktop" gives the ID
        // "org.example.Editor".
        if (trimmed.endsWith(QStringLiteral(".desktop"))) found << trimmed.chopped(8);
    }
    return found;
}

std::optional<ListedApplications> readList(const QString& path, const QString& mimeType) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString defaultGroup = QStringLiteral("Default Applications");
    const QString addedGroup = QStringLiteral("Added Associations");
    const QString removedGroup = QStringLiteral("Removed Associations");
    const auto groups = DesktopKeyFile::read(file.readAll(), {defaultGroup, addedGroup, removedGroup});
    const auto listed = [&](const QString& name) {
        const auto group = groups.find(name);
        return group == groups.end() ? QStringList() : ids(group->second, mimeType);
    };
    return ListedApplications{listed(defaultGroup), listed(addedGroup), listed(removedGroup)};
}

}  // namespace

QStringList MimeAppsDefaults::listPaths(const QStringList& configFolders, const QStringList& applicationFolders,
                                        const QString& currentDesktop) {
    QStringList names;
    // "ubuntu:GNOME" gives ubuntu-mimeapps.list, gnome-mimeapps.list and then mimeapps.list, so a
    // desktop's own list comes before the general one of the same folder.
    for (const QString& desktop : currentDesktop.split(u':', Qt::SkipEmptyParts))
        names << desktop.toLower() + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list");
    QStringList paths;
    for (const QString& folder : configFolders + applicationFolders)
        for (const QString& name : names) paths << QDir(folder).filePath(name);
    return paths;
}

QStringList MimeAppsDefaults::standardListPaths(const QString& currentDesktop) {
    return listPaths(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
                     DesktopEntryId::applicationFolders(), currentDesktop);
}

std::optional<QString> MimeAppsDefaults::find(const QString& mimeType, const QStringList& listPaths,
                                              const DesktopEntryIndex& index) {
    std::vector<ListedApplications> lists;
    for (const QString& path : listPaths)
        if (auto list = readList(path, mimeType)) lists.push_back(std::move(*list));

    // Defaults of every list are tried before any association. One whose application is not
    // installed is passed over for the next, and removals are not consulted here.
    for (const ListedApplications& list : lists)
        for (const QString& id : list.defaults)
            if (index.find(id)) return id;

    // A user's list can add back what the system's took away, not the
    // other way round.
    QStringList associated;
    std::set<QString> removed;
    for (const ListedApplications& list : lists) {
        // The list's own removals are checked directly, because they join `removed` only after
        // this loop. So an ID that one list both adds and removes is not associated.
        for (const QString& id : list.added)
            if (!list.removed.contains(id) && !removed.count(id) && !associated.contains(id)) associated << id;
        // An ID that an earlier list added is not marked as removed: if the first list adds A and
        // the second removes it, A stays; if the first removes A and the second adds it, A stays
        // out.
        for (const QString& id : list.removed)
            if (!associated.contains(id)) removed.insert(id);
    }
    for (const QString& id : associated)
        if (index.find(id)) return id;
    // `removed` now holds the removals of all lists, less those an earlier addition overrode, so
    // an entry's own claim to the type can be withdrawn by any of them.
    for (const DesktopEntryIndex::Found& found : index.entries())
        if (found.entry.mimeTypes.contains(mimeType) && !removed.count(found.id)) return found.id;
    return std::nullopt;
}

}  // namespace quillet
