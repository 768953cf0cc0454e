/*
 * Hands out channels to a separate keeper process and keeps this side's end of each one after its
 * press. A request goes over the control socket with one end of a new socket pair, and the
 * one-byte reply decides whether the caller gets the other end. Replies carry no mark of their
 * request, so they are matched by order alone, with owed_ counting those still to come. The caller
 * presses its command between channel() and pressed(), which tells the keeper that the reader is
 * done and limits how many connections each program keeps.
 */
#include "platform/x11/PressKeeper.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include "logging/PieLog.h"
#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/HelperProcess.h"
#include "platform/x11/PressKeeperProtocol.h"

namespace quillet {

namespace KeeperProtocol = PressKeeperProtocol;


PressKeeper::PressKeeper(QString program) : program_(std::move(program)) {}

PressKeeper::~PressKeeper() {
    forget();
    // The connections stay with the keeper until their programs close them.
    for (const Held& held : held_) close(held.channel);
}

QString PressKeeper::fileName() { return QStringLiteral("quillet-press-keeper"); }

bool PressKeeper::isInstalled() const { return HelperProcess::isRunnable(QFile::encodeName(program_).toStdString()); }

// owed_ goes back to 0 together with the socket: replies still due on the old one can never arrive
// on the next.
void PressKeeper::forget() {
    if (control_ >= 0) close(control_);
    control_ = -1;
    owed_ = 0;
    process_.reset();
}

bool PressKeeper::start() {
    if (!isInstalled()) {
        // The warning is logged once, not at every press; finding the program again re-arms it.
        if (!std::exchange(toldMissing_, true))
            qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands: the keeper of their "
                                          "connections is missing (looked for %s)",
                      qUtf8Printable(program_));
        return false;
    }
    toldMissing_ = false;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands: no socket for the keeper of "
                                      "their connections: %s",
                  std::strerror(errno));
        return false;
    }
    std::string error;
    process_ = HelperProcess::start(QFile::encodeName(program_).toStdString(), {}, ends[1], error);
    if (!process_) {
        close(ends[0]);
        qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands: the keeper of their "
                                      "connections %s cannot be started: %s",
                  qUtf8Printable(program_), error.c_str());
        return false;
    }
    control_ = ends[0];
    return true;
}

PressKeeper::Reply PressKeeper::awaitReply(double seconds, int stopSignal) {
    // The deadline is fixed once, so interrupted polls, empty messages and stale replies use up
    // the same time instead of starting the wait afresh.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // Rounded up: with 0.4 ms left, poll() waits 1 ms, where rounding down would give 0 and
        // report the wait as over too early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return Reply::late;
        pollfd waits[2] = {{control_, POLLIN, 0}, {stopSignal, POLLIN, 0}};
        const int ready = poll(waits, stopSignal >= 0 ? 2 : 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return Reply::gone;
        if (ready == 0) continue;
        // Checked before the reply is read. A reply that came at the same moment stays in the
        // socket and stays counted in owed_, so the next wait discards it.
        if (stopSignal >= 0 && waits[1].revents) return Reply::stopped;
        std::uint8_t reply = 0;
        std::vector<int> unexpected;
        const ssize_t got = DescriptorPassing::receive(control_, &reply, 1, unexpected, false);
        // Replies carry no descriptor; one that comes all the same is closed, or it would stay
        // open in this process.
        for (const int descriptor : unexpected) close(descriptor);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        // On a SOCK_SEQPACKET socket, 0 bytes can be an empty message as well as the end of the
        // connection, so the peer's state is asked for separately.
        if (got < 0 || (got == 0 && DescriptorPassing::peerHasClosed(control_))) return Reply::gone;
        if (got == 0) {
            qCWarning(PieLog::launcher(), "the keeper of pressed commands' connections sent an empty reply; it is "
                                          "ignored");
            continue;
        }
        // The reply to a request given up on: the channel it was for was
        // closed here, and the keeper drops it.
        if (--owed_ > 0) continue;
        return reply == KeeperProtocol::taken ? Reply::taken : Reply::refused;
    }
}

int PressKeeper::channel(double seconds, int stopSignal) {
    // A keeper that ends, holding nothing, as the request comes: the next
    // one takes it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // control_ is set only after process_, and forget() clears both, so process_ is not null
        // when it is used here.
        if (control_ < 0 || process_->hasEnded()) {
            forget();
            if (!start()) return -1;
        }
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
            qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands: no socket to hand over "
                                          "their connections: %s",
                      std::strerror(errno));
            return -1;
        }
        const std::uint8_t request = KeeperProtocol::channel;
        const bool sent = DescriptorPassing::send(control_, &request, 1, ends[1]) == 1;
        // The keeper has its own copy by now. If this one stayed open, the keeper closing its end
        // would never show as a hang-up on ends[0], which pressed() looks for.
        close(ends[1]);
        // After a stopped wait one reply is still due, so this makes 2: awaitReply() drops the
        // first reply and takes the second as the answer to this request.
        if (sent) ++owed_;
        const Reply reply = sent ? awaitReply(seconds, stopSignal) : Reply::gone;
        if (reply == Reply::taken) return ends[0];
        close(ends[0]);
        switch (reply) {
        // `continue` goes on with the for loop, whose second round starts a new keeper; a failed
        // send ends up here too.
        case Reply::gone: forget(); continue;
        case Reply::refused:
            qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands now: the keeper of their "
                                          "connections refused to hold more; it holds as many open files as it may");
            return -1;
        case Reply::late:
            qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands now: the keeper of their "
                                          "connections did not answer within %.1f s",
                      seconds);
            forget();
            return -1;
        // Reached when the wait was stopped. The keeper is kept, since it did nothing wrong, and
        // its reply remains owed.
        default: return -1;
        }
    }
    qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands now: the keeper of their "
                                  "connections ends as soon as it starts");
    return -1;
}

void PressKeeper::pressed(int channel, std::int32_t pid) {
    if (channel < 0) return;
    // Nothing of the connection is read by the reader any more: the keeper
    // reads and drops what the program sends over it from now on.
    const std::uint8_t readerGone = KeeperProtocol::readerGone;
    if (DescriptorPassing::send(channel, &readerGone, 1, -1) != 1) {
        close(channel);
        return;
    }
    // Drops the channels that the keeper has closed, so that they do not count towards the limit
    // below. poll() reports POLLHUP and POLLERR even with no events asked for, and the timeout of
    // 0 keeps it from waiting.
    std::erase_if(held_, [](const Held& held) {
        pollfd closed{held.channel, 0, 0};
        if (poll(&closed, 1, 0) <= 0 || !(closed.revents & (POLLHUP | POLLERR))) return false;
        close(held.channel);
        return true;
    });
    held_.push_back({channel, pid});
    const auto ofProgram = [pid](const Held& held) { return held.pid == pid; };
    // With a limit of 8, the ninth live channel of one program lets go of its first. New ones are
    // appended, so the first match is the oldest.
    while (std::count_if(held_.begin(), held_.end(), ofProgram) > keptForEachProgram) {
        const auto oldest = std::find_if(held_.begin(), held_.end(), ofProgram);
        const std::uint8_t letGo = KeeperProtocol::letGo;
        // Sent before the close, because a channel that closes without letGo leaves its connection
        // held.
        DescriptorPassing::send(oldest->channel, &letGo, 1, -1);
        close(oldest->channel);
        held_.erase(oldest);
    }
}

}  // namespace quillet
