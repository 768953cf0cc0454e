#include "platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/PresentPages.h"

namespace quillet::DataFile {

namespace {

QString systemError(const QString& what, int error) {
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
}

// A write to a link replaces the file it points to, not the link, as the
// writer used before did: a configuration kept elsewhere and linked in stays
// linked.
QString resolvedTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Temporary files are named like the target plus six letters or digits, the
// same form the writer used before gave them, so its leftovers are found too.
constexpr int suffixLength = 6;

QByteArray randomSuffix() {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(suffixLength, '\0');
    for (char& c : suffix) c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// Closes the descriptor it holds when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool writeAll(int fd, const QByteArray& data) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace

ReadResult read(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    const auto unreadable = [](QString error) {
        return ReadResult{ReadResult::Status::unreadable, {}, std::move(error)};
    };
    const QString notRegular = QStringLiteral("%1 is not a regular file").arg(path);
    const QString tooLarge = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? ReadResult{} : unreadable(systemError(path, errno));
    // Checked before opening: opening a pipe waits for a writer.
    if (!S_ISREG(status.st_mode)) return unreadable(notRegular);
    const Descriptor file{::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) return unreadable(systemError(path, errno));
    // The name may have been pointed elsewhere since it was checked.
    if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return unreadable(notRegular);
    if (status.st_size > maxBytes) return unreadable(tooLarge);
    QByteArray data(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    PresentPages::populate(data.data(), std::size_t(data.size()));
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) data.resize(std::min<qint64>(maxBytes + 1, filled + 4096 + filled / 2));
        const ssize_t got = ::read(file.fd, data.data() + filled, static_cast<size_t>(data.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return unreadable(systemError(path, errno));
        if (got == 0) break;
        // A byte beyond the limit tells a file that grew since it was measured.
        if ((filled += got) > maxBytes) return unreadable(tooLarge);
    }
    data.truncate(filled);
    return {ReadResult::Status::read, std::move(data), {}};
}

std::optional<QString> write(const QString& path, const QByteArray& data) {
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return QStringLiteral("%1 is not a regular file").arg(target);
    // A file made read-only by its owner stays as it is.
    if (exists && ::access(targetName.constData(), W_OK) != 0) return systemError(target, errno);

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = targetName + '.' + randomSuffix();
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return systemError(target, errno);
    }
    if (fd < 0) return QStringLiteral("no free temporary name beside %1").arg(target);
    // Every failure names the target: the temporary file is gone by the
    // time anyone reads why, and the user knows only the file it was for.
    const auto failed = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.constData());
        return systemError(target, error);
    };
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) return failed(errno);
    // Every step is checked: a full disk may refuse the data at the write,
    // at the flush to the disk or only when the file is closed.
    if (!writeAll(fd, data)) return failed(errno);
    if (::fsync(fd) != 0) return failed(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return failed(errno);
    if (::rename(temporary.constData(), targetName.constData()) != 0) return failed(errno);
    return std::nullopt;
}

std::optional<QString> copy(const QString& source, const QString& target) {
    const QByteArray sourceName = QFile::encodeName(source);
    const QByteArray targetName = QFile::encodeName(target);
    const QString notRegular = QStringLiteral("%1 is not a regular file").arg(source);
    struct stat status {};
    if (::stat(sourceName.constData(), &status) != 0) return systemError(source, errno);
    // Checked before opening: opening a pipe waits for a writer.
    if (!S_ISREG(status.st_mode)) return notRegular;
    const Descriptor from{::open(sourceName.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (from.fd < 0) return systemError(source, errno);
    if (::fstat(from.fd, &status) != 0 || !S_ISREG(status.st_mode)) return notRegular;
    Descriptor to{::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777)};
    if (to.fd < 0) return systemError(target, errno);
    const auto failed = [&](const QString& what, int error) {
        ::close(to.fd);
        to.fd = -1;
        ::unlink(targetName.constData());
        return systemError(what, error);
    };
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(from.fd, buffer.data(), static_cast<size_t>(buffer.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(source, errno);
        if (got == 0) break;
        if (!writeAll(to.fd, QByteArray::fromRawData(buffer.constData(), got))) return failed(target, errno);
    }
    const timespec times[2] = {status.st_atim, status.st_mtim};
    if (::fchmod(to.fd, status.st_mode & 07777) != 0 || ::futimens(to.fd, times) != 0 || ::fsync(to.fd) != 0)
        return failed(target, errno);
    const int closed = ::close(to.fd);
    to.fd = -1;
    if (closed != 0) {
        const int error = errno;
        ::unlink(targetName.constData());
        return systemError(target, error);
    }
    return std::nullopt;
}

void removeStaleTemporaries(const QString& path, double minimumAgeSeconds) {
    const QFileInfo target(resolvedTarget(path));
    // "<name>." and suffixLength letters or digits. Matched by hand: a name
    // filter or a regular expression would bring in the regular-expression
    // engine at every start for this one look.
    const QString prefix = target.fileName() + u'.';
    const auto ours = [&prefix](const QString& name) {
        return name.size() == prefix.size() + suffixLength && name.startsWith(prefix) &&
               std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) {
                   return c.unicode() < 128 && std::isalnum(static_cast<unsigned char>(c.unicode()));
               });
    };
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(qint64(-minimumAgeSeconds * 1000));
    QDir folder = target.dir();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!ours(file.fileName()) || file.lastModified().toUTC() > before) continue;
        folder.remove(file.fileName());
    }
}

}  // namespace quillet::DataFile
