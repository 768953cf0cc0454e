// The keeper of pressed commands' connections, driven as the program and its
// readers drive it, with a socket pair standing for an application's
// connection: one end the application's, the other the reader's, which the
// reader hands over before it presses.
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/PressKeeper.h"
#include "platform/x11/PressKeeperProtocol.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

using testing::eventuallyWithoutEvents;

std::vector<pid_t> keepersRunning() { return testing::childrenRunning(getpid(), QUILLET_PRESS_KEEPER_FILE); }

// The one keeper running, once there is exactly one; 0 when there never is.
pid_t theKeeper() {
    std::vector<pid_t> running;
    eventuallyWithoutEvents([&] { return (running = keepersRunning()).size() == 1; });
    return running.size() == 1 ? running.front() : 0;
}

bool isReaped(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
}

// Whether the process `pid` holds `socket` (the same socket, not a copy's
// number).
bool holds(pid_t pid, int socket) {
    struct stat file {};
    if (fstat(socket, &file) != 0) return false;
    const QString wanted = QStringLiteral("socket:[%1]").arg(file.st_ino);
    const QDir open(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& entry : open.entryList(QDir::System | QDir::NoDotAndDotDot))
        if (QFileInfo(open.filePath(entry)).symLinkTarget().endsWith(wanted)) return true;
    return false;
}

int unread(int socket) {
    int bytes = -1;
    ioctl(socket, FIONREAD, &bytes);
    return bytes;
}

// Whether the other end of `socket` is still open somewhere.
bool peerIsOpen(int socket) {
    pollfd end{socket, 0, 0};
    return poll(&end, 1, 0) == 0;
}

// An application's connection: its end, and the reader's.
struct Connection {
    Connection() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) == 0) {
            application = ends[0];
            reader = ends[1];
        }
    }
    ~Connection() {
        for (const int end : {application, reader})
            if (end >= 0) close(end);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void closeReaderEnd() {
        close(reader);
        reader = -1;
    }

    int application = -1;
    int reader = -1;
};

bool handOver(int channel, int connection) {
    const std::uint8_t kind = PressKeeperProtocol::connection;
    return DescriptorPassing::send(channel, &kind, 1, connection) == 1;
}

// The keeper takes a connection as the reader presses over it: it leaves
// what comes to the reader while the reader lives, then reads and drops it,
// so that the application never waits to send; it holds it past the
// reader's end and the program's, and ends once the application has closed
// it.
TEST(PressKeeperTest, AConnectionIsHeldUntilItsApplicationClosesItWhateverBecomesOfTheReaderAndTheProgram) {
    auto keeper = std::make_unique<PressKeeper>(QUILLET_PRESS_KEEPER_FILE);
    Connection connection;
    ASSERT_GE(connection.application, 0);
    const int channel = keeper->channel(60, -1);
    ASSERT_GE(channel, 0);
    const pid_t running = theKeeper();
    ASSERT_NE(running, 0);

    // The press's answer, waiting for the reader.
    ASSERT_EQ(send(connection.application, "answer", 6, MSG_NOSIGNAL), 6);
    ASSERT_TRUE(handOver(channel, connection.reader));
    ASSERT_TRUE(eventuallyWithoutEvents([&] { return holds(running, connection.reader); }));
    // The keeper answers a later channel only after it has looked at what it
    // holds again.
    const int later = keeper->channel(60, -1);
    ASSERT_GE(later, 0);
    close(later);
    EXPECT_EQ(unread(connection.reader), 6) << "the keeper read what the reader waits for";

    // The reader ends, then the program.
    close(channel);
    connection.closeReaderEnd();
    keeper.reset();
    std::size_t sent = 0;
    const std::vector<char> chunk(64 * 1024, 'x');
    const std::size_t moreThanFits = 16 * chunk.size();
    eventuallyWithoutEvents([&] {
        const ssize_t n = send(connection.application, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n > 0) sent += std::size_t(n);
        return sent >= moreThanFits || (n < 0 && errno != EAGAIN);
    });
    EXPECT_GE(sent, moreThanFits) << "what the application sends is left unread once the reader has gone";
    EXPECT_TRUE(peerIsOpen(connection.application)) << "the connection was closed";
    EXPECT_EQ(keepersRunning(), std::vector<pid_t>{running});

    close(connection.application);
    connection.application = -1;
    EXPECT_TRUE(eventuallyWithoutEvents([] { return keepersRunning().empty(); }))
        << "the keeper outlives what it held";
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return isReaped(running); }));
}

// A keeper that holds nothing ends, even while the program runs on, and the
// next press starts another; until it ends, what it still holds keeps it.
TEST(PressKeeperTest, AKeeperThatHoldsNothingEndsAndTheNextPressStartsAnother) {
    PressKeeper keeper(QUILLET_PRESS_KEEPER_FILE);
    Connection kept;
    const int first = keeper.channel(60, -1);
    ASSERT_GE(first, 0);
    const pid_t started = theKeeper();
    ASSERT_TRUE(handOver(first, kept.reader));
    close(first);
    kept.closeReaderEnd();
    // A reader that ended without pressing.
    const int unused = keeper.channel(60, -1);
    ASSERT_GE(unused, 0);
    close(unused);
    EXPECT_EQ(keepersRunning(), std::vector<pid_t>{started});

    close(kept.application);
    kept.application = -1;
    EXPECT_TRUE(eventuallyWithoutEvents([] { return keepersRunning().empty(); }));
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return isReaped(started); }));

    const int next = keeper.channel(60, -1);
    EXPECT_GE(next, 0);
    EXPECT_EQ(keepersRunning().size(), 1u);
    if (next >= 0) close(next);
    EXPECT_TRUE(eventuallyWithoutEvents([] { return keepersRunning().empty(); }));
}

// Without the keeper nothing is pressed: the first try says why, and the
// later ones do not say it again.
TEST(PressKeeperTest, AMissingKeeperIsToldOnceAndHandsOutNoChannel) {
    testing::LogCapture log;
    PressKeeper keeper(QStringLiteral("/nonexistent/quillet-press-keeper"));
    for (int press = 0; press < 3; ++press) EXPECT_EQ(keeper.channel(60, -1), -1);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                               "quillet.launcher: Cannot press other applications' menu commands: the keeper of "
                               "their connections is missing (looked for /nonexistent/quillet-press-keeper)")});
}

}  // namespace
}  // namespace quillet
