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

// The file name without ".desktop": the name of last resort.
QString baseName(const QString& path);

// The XDG application folders, the user's own first.
QStringList applicationFolders();

}  // namespace quillet::DesktopEntryId
