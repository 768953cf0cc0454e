// The keeper of pressed commands' connections. GTK programs run a command
// pressed over AT-SPI inside their handling of the connection the press
// came over, a modal dialog's own loop included; anything that comes over
// that connection meanwhile, its end too, has the program wait on itself
// for good at the dialog's next key. So the accessibility reader presses
// over a connection opened for that press alone, which it hands here first,
// and it stays open, silent, until the application closes it or ends, or
// the program (Quillet) lets go of it as the oldest of too many of one
// application's, whatever becomes of the reader and of Quillet: this
// process is in a session of its own, and ends only once it holds nothing.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/PressKeeperProtocol.h"

namespace quillet {
namespace {

namespace Protocol = PressKeeperProtocol;

class HeldConnections {
public:
    explicit HeldConnections(int control) : control_(control) {
        rlimit files{};
        if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) openFileLimit_ = files.rlim_cur;
    }

    void run() {
        while (!isDone()) {
            std::vector<pollfd> waits;
            for (const Held& held : held_) waits.push_back({held.socket, short(held.dropping ? POLLIN : 0), 0});
            for (const int channel : channels_) waits.push_back({channel, POLLIN, 0});
            if (control_ >= 0) waits.push_back({control_, POLLIN, 0});
            if (poll(waits.data(), waits.size(), -1) < 0) {
                if (errno == EINTR) continue;
                std::perror("quillet-press-keeper: cannot wait");
                // Ending would close what is held: wait without poll.
                pause();
                continue;
            }
            // In this order, so that a descriptor closed in one step and
            // received anew in a later one under the same number is never
            // taken for the one in `waits`.
            std::size_t next = 0;
            const std::size_t heldCount = held_.size(), channelCount = channels_.size();
            for (std::size_t i = 0; i < heldCount; ++i) watchHeld(held_[i], waits[next++].revents);
            for (std::size_t i = 0; i < channelCount; ++i) readChannel(channels_[i], waits[next++].revents);
            if (control_ >= 0 && waits[next].revents) readControl();
            std::erase_if(held_, [](const Held& held) { return held.socket < 0; });
            std::erase(channels_, -1);
        }
    }

private:
    struct Held {
        int socket = -1;
        // The channel it came over, while that is open: the program lets go
        // of it there.
        int channel = -1;
        // Its reader has gone: what the application sends is read and
        // dropped.
        bool dropping = false;
    };

    // Nothing held or about to be, once the program has gone or handed out
    // a channel: one that asks while this ends finds the end of its socket
    // and starts another keeper.
    bool isDone() const {
        if (!held_.empty() || !channels_.empty()) return false;
        if (control_ < 0) return true;
        if (!servedAChannel_) return false;
        pollfd waiting{control_, POLLIN, 0};
        return poll(&waiting, 1, 0) == 0;
    }

    void release(Held& held) {
        close(held.socket);
        held.socket = -1;
    }

    // The application closed it, or ended: its channel goes too, which
    // tells the program that the connection is no more.
    void ended(Held& held) {
        if (held.channel >= 0) {
            std::replace(channels_.begin(), channels_.end(), held.channel, -1);
            close(held.channel);
            held.channel = -1;
        }
        release(held);
    }

    void watchHeld(Held& held, short events) {
        if (!events) return;
        if (!held.dropping) {
            // Only its end can be told while the reader may still read it.
            if (events & (POLLHUP | POLLERR)) ended(held);
            return;
        }
        static char dropped[64 * 1024];
        for (;;) {
            const ssize_t got = recv(held.socket, dropped, sizeof dropped, MSG_DONTWAIT);
            if (got > 0) continue;
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            ended(held);
            return;
        }
    }

    void readChannel(int& channel, short events) {
        // One closed with its connection in this turn.
        if (!events || channel < 0) return;
        for (;;) {
            std::uint8_t kind = 0;
            std::vector<int> received;
            const ssize_t got = DescriptorPassing::receive(channel, &kind, 1, received, false);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (got > 0 && kind == Protocol::connection && received.size() == 1 && isSocket(received.front())) {
                held_.push_back({received.front(), channel});
                continue;
            }
            for (const int descriptor : received) close(descriptor);
            if (got > 0 && (kind == Protocol::readerGone || kind == Protocol::letGo) && received.empty()) {
                for (Held& held : held_) {
                    if (held.channel != channel) continue;
                    held.dropping = true;
                    if (kind == Protocol::letGo) release(held);
                }
                if (kind == Protocol::readerGone) continue;
                close(channel);
                channel = -1;
                return;
            }
            if (got > 0 || (got == 0 && !DescriptorPassing::peerHasClosed(channel))) {
                std::fprintf(stderr, "quillet-press-keeper: a message of kind %d with %zu open files came over a "
                                     "channel, which expects none such; it is ignored\n",
                             got > 0 ? int(kind) : -1, received.size());
                continue;
            }
            // The reader and the program have gone without letting go: what
            // was handed over is kept, and read here from now on, until its
            // application closes it.
            for (Held& held : held_) {
                if (held.channel != channel) continue;
                held.dropping = true;
                held.channel = -1;
            }
            close(channel);
            channel = -1;
            return;
        }
    }

    void readControl() {
        std::uint8_t kind = 0;
        std::vector<int> received;
        const ssize_t got = DescriptorPassing::receive(control_, &kind, 1, received, false);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (got < 0 || (got == 0 && DescriptorPassing::peerHasClosed(control_))) {
            close(control_);
            control_ = -1;
            // Quillet has gone: whoever reads what it wrote waits no longer
            // for this process to let go of that too.
            const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
            if (nothing >= 0) {
                dup2(nothing, STDERR_FILENO);
                close(nothing);
            }
            return;
        }
        if (got == 0 || kind != Protocol::channel || received.size() > 1) {
            for (const int descriptor : received) close(descriptor);
            std::fprintf(stderr, "quillet-press-keeper: Quillet sent %s with %zu open files, not a channel; it is "
                                 "ignored\n",
                         got == 0 ? "an empty message" : ("a message of kind " + std::to_string(kind)).c_str(),
                         received.size());
            return;
        }
        // Each connection held costs one open file, and its channel another
        // until the program lets go of it: a channel that could not be kept
        // is not handed out, and no command is pressed over it. One that
        // did not come at all was dropped by the system as this process
        // could open no more files.
        const bool came = received.size() == 1;
        const bool room = came && channels_.size() + held_.size() + reservedFiles < openFileLimit_;
        if (room) channels_.push_back(received.front());
        else if (came) close(received.front());
        if (!room) {
            // The limit as it is now: another process may have lowered it.
            rlimit files{};
            const bool known = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY;
            std::fprintf(stderr, "quillet-press-keeper: a channel is refused: %zu connections and %zu channels are "
                                 "held, and %zu files may be open%s\n",
                         held_.size(), channels_.size(), known ? std::size_t(files.rlim_cur) : openFileLimit_,
                         came ? "" : "; the channel did not come, as no more could be opened");
        }
        servedAChannel_ = true;
        const std::uint8_t reply = room ? Protocol::taken : Protocol::refused;
        if (DescriptorPassing::send(control_, &reply, 1, -1) < 0 && room) {
            // Quillet went before it heard: the reader it was for never comes.
            close(channels_.back());
            channels_.pop_back();
        }
    }

    static bool isSocket(int descriptor) {
        struct stat file {};
        return fstat(descriptor, &file) == 0 && S_ISSOCK(file.st_mode);
    }

    // Standard input, output and error, the control socket, and a few more
    // for a message that brings more than it should.
    static constexpr std::size_t reservedFiles = 16;

    int control_;
    std::size_t openFileLimit_ = 1024;
    bool servedAChannel_ = false;
    std::vector<int> channels_;
    std::vector<Held> held_;
};

}  // namespace
}  // namespace quillet

int main(int argc, char**) {
    if (argc != 1) return 1;
    // Not reached by what ends Quillet: its process group and session (a
    // terminal's hang-up, Ctrl+C, a signal to the group), nor a SIGTERM
    // meant for Quillet and sent by name. The connections close only with
    // their programs.
    setsid();
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) std::signal(number, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Nothing of Quillet's but the control socket is held on to, nor its
    // folder.
    close_range(3, ~0U, 0);
    if (chdir("/") != 0) std::perror("quillet-press-keeper: cannot leave the folder it was started in");
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing >= 0) {
        dup2(nothing, STDOUT_FILENO);
        close(nothing);
    }
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    quillet::HeldConnections(STDIN_FILENO).run();
    return 0;
}
