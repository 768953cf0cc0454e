#include "services/shell/SingleInstance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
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

// The socket file's permissions keep other users out only where the folder
// is private; the other end's credentials hold everywhere.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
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
    if (!peerIsThisUser(socket)) {
        qCCritical(PieLog::ui(), "single-instance socket of another user: %s", qUtf8Printable(socketPath));
        return false;
    }
    socket.write(openSettingsRequest);
    const bool sent = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

bool SingleInstance::listen() {
    if (server_) return true;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only reached when nobody answered: the file is left from a crash.
    QLocalServer::removeServer(path_);
    if (!server->listen(path_)) {
        qCCritical(PieLog::ui(), "single-instance socket failed: %s", qUtf8Printable(server->errorString()));
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    server_ = server;
    current() = this;
    return true;
}

void SingleInstance::release() {
    if (!server_) return;
    server_->close();
    delete server_;
    server_ = nullptr;
}

void SingleInstance::releaseCurrent() {
    if (current()) current()->release();
}

void SingleInstance::reclaimCurrent() {
    if (current()) current()->reclaim();
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // A short-lived client may be gone before its bytes were announced.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            read(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0) read(socket);
        // A client that connects and never completes its request would
        // otherwise hold the connection for as long as this instance runs.
        scheduler_->postAfter(requestTimeout, [socket = QPointer<QLocalSocket>(socket)] {
            if (socket && !socket->property("answered").toBool()) socket->abort();
        });
    }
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
