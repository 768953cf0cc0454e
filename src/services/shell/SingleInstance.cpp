#include "services/shell/SingleInstance.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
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
bool peerIsThisUser(int descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Whole, or not at all; a peer gone meanwhile is an error, not a signal.
bool sendAll(int socket, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::send(socket, bytes.constData() + done, std::size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += count;
    }
    return true;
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

SingleInstance::~SingleInstance() {
    release();
    for (Client& client : waiting_) {
        delete client.notifier;
        ::close(client.descriptor);
    }
}

namespace {

// Held by the start that is finding out whether an instance runs, until it
// listens or has handed over: a session that restores the program while its
// autostart entry starts it too would otherwise see two starts find none,
// and the second take the socket of the first.
class StartLock final {
public:
    explicit StartLock(const QString& socketPath) {
        const QByteArray path = QFile::encodeName(socketPath + QStringLiteral(".lock"));
        descriptor_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (descriptor_ < 0) {
            qCWarning(PieLog::ui(), "single-instance lock %s failed: %s; starting without it", path.constData(),
                      std::strerror(errno));
            return;
        }
        for (int waited = 0; ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0; waited += lockPollMs) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= SingleInstance::startLockWaitMs) {
                qCWarning(PieLog::ui(), "single-instance lock %s not had: %s; starting without it", path.constData(),
                          errno == EWOULDBLOCK ? "another start keeps it" : std::strerror(errno));
                ::close(std::exchange(descriptor_, -1));
                return;
            }
            ::usleep(lockPollMs * 1000);
        }
    }
    ~StartLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    static constexpr int lockPollMs = 10;
    int descriptor_ = -1;
};

}  // namespace

bool SingleInstance::listenUnlessRunning(Request request) {
    const StartLock deciding(path_);
    if (handOver(path_, request)) return false;
    listen();
    return true;
}

bool SingleInstance::handOver(const QString& socketPath, Request request) {
    sockaddr_un address{};
    if (!addressOf(QFile::encodeName(socketPath), address)) return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    // Bounds both the wait for a full queue of connections and the write.
    const timeval timeout{connectTimeoutMs / 1000, (connectTimeoutMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    bool sent = false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        if (peerIsThisUser(socket))
            sent = sendAll(socket, request == Request::openSettings ? openSettingsRequest : nothingRequest);
        else
            qCCritical(PieLog::ui(), "single-instance socket of another user: %s", qUtf8Printable(socketPath));
    }
    ::close(socket);
    return sent;
}

bool SingleInstance::listen() {
    if (listener_ >= 0) return true;
    const QByteArray name = QFile::encodeName(path_);
    sockaddr_un address{};
    if (!addressOf(name, address)) {
        qCCritical(PieLog::ui(), "single-instance socket failed: path too long: %s", name.constData());
        return false;
    }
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

void SingleInstance::take(int descriptor) {
    if (!peerIsThisUser(descriptor)) {
        ::close(descriptor);
        return;
    }
    // Room for the newcomer: the longest waiting has had its chance. A
    // real second instance sends its request the moment it connects, so
    // idle connections cannot crowd it out.
    if (waiting_.size() >= std::size_t(maxWaitingClients)) hangUp(waiting_.front().id);
    const std::uint64_t id = ++nextClient_;
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    // Also how the end of a connection shows, answered or gone by itself.
    connect(notifier, &QSocketNotifier::activated, this, [this, id] { receive(id); });
    waiting_.push_back({id, descriptor, notifier, {}});
    receive(id);
    // A client that connects and never completes its request would
    // otherwise hold the connection for as long as this instance runs.
    scheduler_->postAfter(requestTimeout, [self = QPointer<SingleInstance>(this), id] {
        if (self) self->hangUp(id);
    });
}

std::deque<SingleInstance::Client>::iterator SingleInstance::find(std::uint64_t id) {
    return std::find_if(waiting_.begin(), waiting_.end(), [id](const Client& client) { return client.id == id; });
}

void SingleInstance::receive(std::uint64_t id) {
    const auto client = find(id);
    if (client != waiting_.end() && readFrom(*client)) answer(client);
}

void SingleInstance::hangUp(std::uint64_t id) {
    const auto client = find(id);
    if (client == waiting_.end()) return;
    // What it has sent by now still counts.
    readFrom(*client);
    answer(client);
}

bool SingleInstance::readFrom(Client& client) {
    const qsizetype limit = std::max(openSettingsRequest.size(), nothingRequest.size());
    while (client.received.size() < limit && !client.received.contains('\n')) {
        char buffer[64];
        const auto wanted = std::min<std::size_t>(sizeof buffer, std::size_t(limit - client.received.size()));
        const ssize_t count = ::recv(client.descriptor, buffer, wanted, 0);
        if (count > 0) {
            client.received.append(buffer, count);
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        // Closed by the other end, or broken: nothing more will come.
        return true;
    }
    return true;
}

void SingleInstance::answer(std::deque<Client>::iterator client) {
    // Anything but a request ends the connection unanswered.
    const bool asked = client->received == openSettingsRequest;
    if (client->received == nothingRequest)
        qCInfo(PieLog::ui(), "started again by the session while running; nothing to show");
    // Possibly inside its own signal: the notifier goes once that is over.
    client->notifier->setEnabled(false);
    client->notifier->deleteLater();
    ::close(client->descriptor);
    waiting_.erase(client);
    if (asked && onOpenSettingsRequested) onOpenSettingsRequested();
}

}  // namespace quillet
