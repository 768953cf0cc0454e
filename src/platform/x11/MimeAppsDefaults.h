#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/x11/DesktopEntryIndex.h"

namespace quillet {

// The application the freedesktop MIME-apps rules choose for a MIME type,
// from the mimeapps.list files of the user, the administrator and the
// system, and the types the installed desktop entries open.
class MimeAppsDefaults final {
public:
    // The mimeapps.list files in the order they count: in each folder,
    // "<desktop>-mimeapps.list" for each desktop of `currentDesktop` (a
    // colon-separated XDG_CURRENT_DESKTOP such as "ubuntu:GNOME", lowercased),
    // then "mimeapps.list". `configFolders` ($XDG_CONFIG_HOME, then
    // $XDG_CONFIG_DIRS) come before `applicationFolders` (the applications
    // folders of $XDG_DATA_HOME, then of $XDG_DATA_DIRS).
    static QStringList listPaths(const QStringList& configFolders, const QStringList& applicationFolders,
                                 const QString& currentDesktop);
    // Those of this session.
    static QStringList standardListPaths(const QString& currentDesktop);

    // The desktop-entry ID for `mimeType`, or none. The first installed
    // application of the lists' [Default Applications], file by file; else
    // the first installed one associated with the type: by the lists' [Added
    // Associations], file by file, then by the entries' own MimeType= in the
    // index's order. [Removed Associations] take an association away from
    // the entries and from the added associations of the same and later
    // files. Missing or unreadable files count as empty.
    static std::optional<QString> find(const QString& mimeType, const QStringList& listPaths,
                                       const DesktopEntryIndex& index);
};

}  // namespace quillet
