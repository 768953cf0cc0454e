#include "services/shell/SingleInstance.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>

#include "logging/PieLog.h"

namespace quillet {

namespace {

QPointer<SingleInstance>& current() {
    static QPointer<SingleInstance> instance;
    return instance;
}

// Long enough for a busy first instance to accept, short enough that a hung
// one does not keep the second waiting.
constexpr int connectTimeoutMs = 1000;

// Connections taken in one turn of the event loop; the rest wait for the
// next, so a flood cannot keep the loop from everything else.
constexpr int acceptsPerTurn = 64;

// The socket file's permissions keep other users out only where the folder
// is private; the other end's credentials hold everywhere.
bool peerIsThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

}  // namespace

QString SingleInstance::standardSocketPath(const QString& display) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // "host:display.screen": the screen goes; what is left becomes part of a
    // file name.
    QString key = display;
    const qsizetype colon = key.lastIndexOf(u':');
    const qsizetype dot = key.indexOf(u'.', colon + 1);
    if (colon >= 0 && dot > colon) key.truncate(dot);
    for (QChar& c : key)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-') c = u'_';
    const QString name = key.isEmpty() ? QStringLiteral("quillet-%1.socket").arg(::getuid())
                                       : QStringLiteral("quillet-%1-%2.socket").arg(::getuid()).arg(key);
    return folder + u'/' + name;
}

SingleInstance::SingleInstance(QString socketPath, std::shared_ptr<Scheduler> scheduler, QObject* parent)
    : QObject(parent), path_(std::move(socketPath)), scheduler_(std::move(scheduler)) {}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::askRunningInstanceToOpenSettings(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(connectTimeoutMs)) return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        qCCritical(PieLog::ui(), "single-instance socket of another user: %s", qUtf8Printable(socketPath));
        return false;
    }
    socket.write(openSettingsRequest);
    const bool sent = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

bool SingleInstance::listen() {
    if (listener_ >= 0) return true;
    const QByteArray name = QFile::encodeName(path_);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path) {
        qCCritical(PieLog::ui(), "single-instance socket failed: path too long: %s", name.constData());
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        qCCritical(PieLog::ui(), "single-instance socket failed: %s", std::strerror(errno));
        return false;
    }
    // Only reached when nobody answered: the file is left from a crash.
    ::unlink(name.constData());
    // Private before it listens: nobody can connect in between.
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener, SOMAXCONN) != 0) {
        qCCritical(PieLog::ui(), "single-instance socket failed: %s", std::strerror(errno));
        ::close(listener);
        return false;
    }
    listener_ = listener;
    notifier_ = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptPending);
    current() = this;
    return true;
}

void SingleInstance::release() {
    if (listener_ < 0) return;
    retry_.cancel();
    delete notifier_;
    notifier_ = nullptr;
    ::close(std::exchange(listener_, -1));
    ::unlink(QFile::encodeName(path_).constData());
}

void SingleInstance::releaseCurrent() {
    if (current()) current()->release();
}

void SingleInstance::reclaimCurrent() {
    if (current()) current()->reclaim();
}

void SingleInstance::acceptPending() {
    for (int taken = 0; taken < acceptsPerTurn; ++taken) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client >= 0) {
            take(client);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        // Out of descriptors or memory: the client stays queued, and the
        // socket keeps listening.
        qCWarning(PieLog::ui(), "single-instance accept failed: %s; trying again", std::strerror(errno));
        notifier_->setEnabled(false);
        retry_ = scheduler_->postAfter(acceptRetryPause, [self = QPointer<SingleInstance>(this)] {
            if (self && self->notifier_) self->notifier_->setEnabled(true);
        });
        return;
    }
}

void SingleInstance::take(int client) {
    if (!peerIsThisUser(client)) {
        ::close(client);
        return;
    }
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(client, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(client);
        delete socket;
        return;
    }
    // Room for the newcomer: the longest waiting has had its chance. A
    // real second instance sends its request the moment it connects, so
    // idle connections cannot crowd it out.
    if (waiting_.size() >= std::size_t(maxWaitingClients)) hangUp(waiting_.front());
    waiting_.push_back(socket);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    // Every connection ends here, answered, hung up on or gone by itself.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        std::erase(waiting_, socket);
        // A short-lived client may be gone before its bytes were announced.
        read(socket);
        socket->deleteLater();
    });
    if (socket->bytesAvailable() > 0) read(socket);
    // A client that connects and never completes its request would
    // otherwise hold the connection for as long as this instance runs.
    scheduler_->postAfter(requestTimeout, [this, socket = QPointer<QLocalSocket>(socket)] {
        if (socket) hangUp(socket);
    });
}

void SingleInstance::hangUp(QLocalSocket* socket) {
    // What it has sent by now still counts.
    socket->waitForReadyRead(0);
    read(socket);
    std::erase(waiting_, socket);
    if (socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);
    socket->abort();
}

void SingleInstance::read(QLocalSocket* socket) {
    const qint64 limit = openSettingsRequest.size();
    if (socket->property("answered").toBool()) return;
    if (!socket->canReadLine() && socket->bytesAvailable() < limit && socket->state() == QLocalSocket::ConnectedState)
        return;
    socket->setProperty("answered", true);
    const QByteArray request = socket->read(limit);
    // Anything but the one request ends the connection unanswered.
    if (request == openSettingsRequest && onOpenSettingsRequested) onOpenSettingsRequested();
    socket->abort();
}

}  // namespace quillet
