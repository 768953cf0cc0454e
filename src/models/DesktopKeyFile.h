#pragma once

#include <map>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillet::DesktopKeyFile {

// The keys of a group of a freedesktop key file: desktop entries and
// mimeapps.list share the format.
using Group = std::map<QString, QString>;

// The groups `names` lists ("Desktop Entry"), by name, each with its keys
// and their values, \s \n \t \r \\ undone. A key given twice keeps its first
// value, as desktops read it. A group the text lacks has no entry; one
// without keys has an empty one.
std::map<QString, Group> read(const QByteArray& text, const QStringList& names);

}  // namespace quillet::DesktopKeyFile
