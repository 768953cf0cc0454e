#include "platform/x11/PressKeeper.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <QFile>

#include "logging/PieLog.h"
#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/HelperProcess.h"
#include "platform/x11/PressKeeperProtocol.h"
#include "platform/x11/PressedCommandEnd.h"
#include "platform/x11/ProgramDialogs.h"

namespace quillet {

namespace KeeperProtocol = PressKeeperProtocol;

namespace {

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr auto lookEvery = std::chrono::milliseconds(250);

bool isWritten(int eventSignal) {
    pollfd wait{eventSignal, POLLIN, 0};
    return eventSignal >= 0 && poll(&wait, 1, 0) > 0;
}

}  // namespace

// The presses whose programs are looked at until they are done with their
// commands, by a thread of their own that runs while there are any. It
// lives on its own after the keeper's end here, only to close the channels
// it still holds: their connections then stay with the keeper until their
// programs close them.
struct PressKeeper::Watch {
    struct Pressed {
        int channel = -1;
        std::int32_t pid = 0;
        std::vector<unsigned long> before;
        // The windows shown as the next command was pressed in the same
        // program: a dialog that appears after that is the later command's.
        // (Where this one was still inside its own dialog then, the later
        // one ran inside that dialog's loop, and this one cannot end before
        // the dialog, which is counted, is gone.)
        std::optional<std::vector<unsigned long>> until;
        // The watch's thread's alone.
        PressedCommandEnd end;
        bool over = false;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<Pressed>> pressed;
    std::map<std::int32_t, int> kept;
    bool looking = false;
    bool ended = false;
    ProgramDialogs dialogs;

    void add(std::shared_ptr<Pressed> added, const std::shared_ptr<Watch>& self) {
        std::lock_guard lock(mutex);
        for (const auto& earlier : pressed)
            if (earlier->pid == added->pid && !earlier->until) earlier->until = added->before;
        ++kept[added->pid];
        pressed.push_back(std::move(added));
        if (std::exchange(looking, true)) return;
        try {
            std::thread(&Watch::look, self).detach();
        } catch (const std::system_error& failure) {
            looking = false;
            qCWarning(PieLog::launcher(), "pressed commands' connections are kept until their programs end: no "
                                          "thread to look at the programs: %s",
                      failure.what());
            for (const auto& left : pressed) close(left->channel);
            pressed.clear();
        }
    }

    static void look(const std::shared_ptr<Watch>& self) {
        std::unique_lock lock(self->mutex);
        while (!self->ended && !self->pressed.empty()) {
            self->changed.wait_for(lock, lookEvery, [&] { return self->ended; });
            if (self->ended) break;
            std::vector<std::pair<std::shared_ptr<Pressed>, std::optional<std::vector<unsigned long>>>> looked;
            for (const auto& pressed : self->pressed) looked.emplace_back(pressed, pressed->until);
            lock.unlock();
            for (auto& [pressed, until] : looked) {
                pressed->over = pressed->end.isOver({secondsNow(),
                                                     self->dialogs.showsNewDialog(pressed->pid, pressed->before, until),
                                                     ProgramDialogs::busyTicks(pressed->pid)});
                if (!pressed->over) continue;
                const std::uint8_t letGo = KeeperProtocol::letGo;
                DescriptorPassing::send(pressed->channel, &letGo, 1, -1);
                close(pressed->channel);
            }
            lock.lock();
            const auto done = std::ranges::remove_if(self->pressed, [&](const auto& pressed) {
                if (!pressed->over) return false;
                if (--self->kept[pressed->pid] <= 0) self->kept.erase(pressed->pid);
                return true;
            });
            if (!done.empty()) self->changed.notify_all();
            self->pressed.erase(done.begin(), done.end());
        }
        for (const auto& left : self->pressed) close(left->channel);
        self->pressed.clear();
        self->looking = false;
    }
};

PressKeeper::PressKeeper(QString program) : program_(std::move(program)), watch_(std::make_shared<Watch>()) {}

PressKeeper::~PressKeeper() {
    forget();
    std::lock_guard lock(watch_->mutex);
    watch_->ended = true;
    watch_->changed.notify_all();
}

QString PressKeeper::fileName() { return QStringLiteral("quillet-press-keeper"); }

bool PressKeeper::isInstalled() const { return HelperProcess::isRunnable(QFile::encodeName(program_).toStdString()); }

void PressKeeper::forget() {
    if (control_ >= 0) close(control_);
    control_ = -1;
    owed_ = 0;
    process_.reset();
}

bool PressKeeper::start() {
    if (!isInstalled()) {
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
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return Reply::late;
        pollfd waits[2] = {{control_, POLLIN, 0}, {stopSignal, POLLIN, 0}};
        const int ready = poll(waits, stopSignal >= 0 ? 2 : 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return Reply::gone;
        if (ready == 0) continue;
        if (stopSignal >= 0 && waits[1].revents) return Reply::stopped;
        std::uint8_t reply = 0;
        std::vector<int> unexpected;
        const ssize_t got = DescriptorPassing::receive(control_, &reply, 1, unexpected, false);
        for (const int descriptor : unexpected) close(descriptor);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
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
        close(ends[1]);
        if (sent) ++owed_;
        const Reply reply = sent ? awaitReply(seconds, stopSignal) : Reply::gone;
        if (reply == Reply::taken) return ends[0];
        close(ends[0]);
        switch (reply) {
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
        default: return -1;
        }
    }
    qCWarning(PieLog::launcher(), "Cannot press other applications' menu commands now: the keeper of their "
                                  "connections ends as soon as it starts");
    return -1;
}

bool PressKeeper::awaitRoom(std::int32_t pid, double seconds, int stopSignal) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock lock(watch_->mutex);
    for (;;) {
        const auto found = watch_->kept.find(pid);
        if (found == watch_->kept.end() || found->second < keptForEachProgram) return true;
        if (std::chrono::steady_clock::now() >= until || isWritten(stopSignal)) return false;
        watch_->changed.wait_for(lock, std::chrono::milliseconds(100));
    }
}

std::vector<unsigned long> PressKeeper::windowsShown() { return watch_->dialogs.shown(); }

void PressKeeper::pressed(int channel, std::int32_t pid, std::vector<unsigned long> before) {
    if (channel < 0) return;
    const std::uint8_t readerGone = KeeperProtocol::readerGone;
    if (DescriptorPassing::send(channel, &readerGone, 1, -1) != 1) {
        close(channel);
        return;
    }
    watch_->add(std::make_shared<Watch::Pressed>(
                    Watch::Pressed{channel, pid, std::move(before), std::nullopt, PressedCommandEnd(secondsNow())}),
                watch_);
}

}  // namespace quillet
