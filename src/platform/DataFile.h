#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// Files the program keeps for the user (config.json, an exported copy, the
// autostart entry), read and written whole. A write goes to a temporary file
// beside the target and replaces the target only once every byte has reached
// the disk; a read takes only a regular file of bounded size, so a link to a
// pipe or a device can neither block nor flood the program.
namespace quillet::DataFile {

struct ReadResult {
    enum class Status { read, missing, unreadable };
    Status status = Status::missing;
    QByteArray data;
    // Why the file could not be read.
    QString error;
};

// The whole file at `path` (links followed). A file larger than `maxBytes`,
// or one that is not a regular file, is unreadable.
ReadResult read(const QString& path, qint64 maxBytes);

// Writes `data` in place of the file at `path` (of the file a link there
// points to). On failure the old file is left as it was, no temporary file
// stays behind, and the error is described.
std::optional<QString> write(const QString& path, const QByteArray& data);

// Copies the regular file at `source` (links followed) byte for byte to a
// new file at `target`, with the same permissions and modification time. A
// source that is not a regular file is refused unopened; an existing target
// is never replaced; on failure no partial copy stays behind.
std::optional<QString> copy(const QString& source, const QString& target);

// The temporary files of writes to `path` that never finished (the program
// was killed during a save), at least `minimumAgeSeconds` old, are removed:
// a younger one may belong to a save still running in another instance.
void removeStaleTemporaries(const QString& path, double minimumAgeSeconds);

}  // namespace quillet::DataFile
