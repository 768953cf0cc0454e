#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "models/PieConfiguration.h"

// The file form of a configuration: config.json, and the copies a user
// exports and imports. What is written can always be read back.
namespace quillet::ConfigFile {

// The largest configuration file read, and so the largest written: far more
// than any real configuration (a few hundred kilobytes with hundreds of
// menus; a hundred thousand menus take about 110 MB written out), far less
// than the memory that reading it takes.
inline constexpr qint64 maxBytes = qint64(256) << 20;

// Whether `data` is exactly what `write` would put in the file for
// `configuration`; cheaper than making that text.
bool holds(const QByteArray& data, const PieConfiguration& configuration);

// Writes `configuration`, pretty-printed, atomically in place of the file at
// `path`. A file larger than `limit` is refused, as reading would refuse it;
// on any failure the old file stays as it was. Nothing on success, else why.
std::optional<QString> write(const QString& path, const PieConfiguration& configuration, qint64 limit = maxBytes);

}  // namespace quillet::ConfigFile
