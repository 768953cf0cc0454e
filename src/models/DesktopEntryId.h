#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// On Linux an application's identifier is its desktop-entry ID: the entry's
// path below an "applications" folder without ".desktop", with "/" written
// as "-" ("kde4/dolphin.desktop" is "kde4-dolphin").
namespace quillet::DesktopEntryId {

// Only [A-Za-z0-9._-]: an ID can never name a path of its own.
bool isValid(const QString& id);

// The ID of the entry file at `path`: relative to the first of `folders` that
// holds it, else its file name. None for a file that is no ".desktop" file or
// whose ID would not be valid.
std::optional<QString> fromPath(const QString& path, const QStringList& folders);

// The ID another program gives for its own entry (a GTK application ID, a
// KDE desktop-file name, with or without ".desktop"): none when it could
// not be an entry's ID, as it is read from a window that any client may
// have written.
std::optional<QString> fromApplicationId(const QString& text);

// The file name without ".desktop": the name of last resort.
QString baseName(const QString& path);

// The XDG application folders, the user's own first.
QStringList applicationFolders();

}  // namespace quillet::DesktopEntryId
