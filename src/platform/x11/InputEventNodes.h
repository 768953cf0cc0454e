#pragma once

#include <QDir>
#include <QStringList>

namespace quillet {

// The names of the evdev nodes ("event0", "event1", …) in an input folder
// (/dev/input, /sys/class/input). Matched by hand rather than with a name
// filter, whose wildcard would bring in the regular-expression engine at
// every start for this one look.
inline QStringList inputEventNodeNames(const QString& folder, QDir::Filters filters) {
    QStringList names = QDir(folder).entryList(filters);
    names.removeIf([](const QString& name) { return !name.startsWith(QLatin1String("event")); });
    return names;
}

}  // namespace quillet
