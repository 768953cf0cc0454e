#pragma once

#include <sys/stat.h>

#include <functional>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

// Files as the tests of reading and writing the user's files make them.
namespace quillet::testing {

// The whole file, or nothing when it cannot be read.
inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool put(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Something where a file of settings is expected.
struct StrangeFile {
    const char* name;
    // Makes it at `path`, with whatever else it needs in `scratch`; true
    // when it could.
    std::function<bool(const QString& path, const QString& scratch)> make;
};

// Links to what is no regular file: a pipe nobody writes to, which waits for
// ever when opened for reading, and a device that never runs out of bytes.
inline std::vector<StrangeFile> linksToNoRegularFile() {
    return {
        {"a link to a pipe nobody writes to",
         [](const QString& path, const QString& scratch) {
             const QString pipe = scratch + QStringLiteral("/pipe");
             return ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 && QFile::link(pipe, path);
         }},
        {"a link to an endless device",
         [](const QString& path, const QString&) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
}

}  // namespace quillet::testing
