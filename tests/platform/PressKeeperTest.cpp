// The keeper of pressed commands' connections, driven as the program and its
// readers drive it, with a socket pair standing for an application's
// connection: one end the application's, the other the reader's, which the
// reader hands over before it presses.
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/x11/DescriptorPassing.h"
#include "platform/x11/HelperProcess.h"
#include "platform/x11/PressKeeper.h"
#include "platform/x11/PressKeeperProtocol.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/StandInProgram.h"

namespace quillet {
namespace {

using testing::eventually;
using testing::eventuallyWithoutEvents;
using testing::otherProcessGuardMs;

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

// How many files `pid` has open.
int openFileCount(pid_t pid) {
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::System | QDir::NoDotAndDotDot).size());
}

bool handOver(int channel, int connection) {
    const std::uint8_t kind = PressKeeperProtocol::connection;
    return DescriptorPassing::send(channel, &kind, 1, connection) == 1;
}

bool say(int socket, std::uint8_t kind) { return DescriptorPassing::send(socket, &kind, 1, -1) == 1; }

// Sends from the application's end more than the sockets hold unread:
// whether it all went, which it does only while the other end is read.
bool applicationSendsFreely(int application) {
    std::size_t sent = 0;
    const std::vector<char> chunk(64 * 1024, 'x');
    const std::size_t moreThanFits = 16 * chunk.size();
    eventuallyWithoutEvents([&] {
        const ssize_t n = send(application, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n > 0) sent += std::size_t(n);
        return sent >= moreThanFits || (n < 0 && errno != EAGAIN);
    });
    return sent >= moreThanFits;
}

// The lowest number `pid` could open a file under.
rlim_t nextFileNumber(pid_t pid) {
    std::set<rlim_t> open;
    for (const QString& entry : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::System | QDir::NoDotAndDotDot))
        open.insert(rlim_t(entry.toULong()));
    rlim_t next = 0;
    while (open.contains(next)) ++next;
    return next;
}

// What a keeper that answers as it is told answers, one character a
// request: 1 taken, 0 refused.
constexpr const char* scriptedReplies = "QUILLET_TEST_KEEPER_REPLIES";
// The handed connection of KeeperStartingProgram.
constexpr const char* handedConnection = "QUILLET_TEST_HANDED_CONNECTION";

// A keeper that answers the program's requests as it is told, and holds
// nothing.
TEST(ScriptedKeeper, DISABLED_Run) {
    const std::string replies = qgetenv(scriptedReplies).toStdString();
    if (replies.empty()) GTEST_SKIP();
    for (std::size_t n = 0;; ++n) {
        std::uint8_t request = 0;
        std::vector<int> received;
        const ssize_t got = DescriptorPassing::receive(STDIN_FILENO, &request, 1, received);
        for (const int descriptor : received) close(descriptor);
        if (got < 0 || (got == 0 && DescriptorPassing::peerHasClosed(STDIN_FILENO))) break;
        say(STDIN_FILENO, n < replies.size() && replies[n] == '1' ? PressKeeperProtocol::taken
                                                                   : PressKeeperProtocol::refused);
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

// A program that starts a keeper and hands it a connection as its reader
// would, says "keeper" and the keeper's process, and waits to be ended.
TEST(KeeperStartingProgram, DISABLED_Run) {
    const int connection = qEnvironmentVariableIntValue(handedConnection);
    if (connection <= 0) GTEST_SKIP();
    PressKeeper keeper(QUILLET_PRESS_KEEPER_FILE);
    const int channel = keeper.channel(60, -1);
    if (channel < 0 || !handOver(channel, connection)) std::_Exit(1);
    close(connection);
    const std::vector<pid_t> started = keepersRunning();
    std::printf("keeper %d\n", started.size() == 1 ? int(started.front()) : 0);
    std::fflush(stdout);
    for (;;) pause();
}

// The program that runs a keeper of its own, as a wrapper of this test
// program run so.
class ScriptedKeeperProgram : public testing::StandInProgram {
public:
    explicit ScriptedKeeperProgram(const char* replies)
        : StandInProgram(QStringLiteral("ScriptedKeeper.DISABLED_Run"), QString::fromLatin1(scriptedReplies),
                         QString::fromLatin1(replies)) {}
};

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
    EXPECT_TRUE(applicationSendsFreely(connection.application))
        << "what the application sends is left unread once the reader has gone";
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

// The program tells the keeper when the reader that pressed has gone, and
// when the application is done with the command: the connection is read
// from then, and closed at the end; the keeper, holding nothing, ends.
TEST(PressKeeperTest, AConnectionIsReadOnceItsReaderIsGoneAndClosedOnceTheProgramLetsGoOfIt) {
    PressKeeper keeper(QUILLET_PRESS_KEEPER_FILE);
    Connection connection;
    const int channel = keeper.channel(60, -1);
    ASSERT_GE(channel, 0);
    const pid_t running = theKeeper();
    ASSERT_TRUE(handOver(channel, connection.reader));
    ASSERT_TRUE(eventuallyWithoutEvents([&] { return holds(running, connection.reader); }));
    connection.closeReaderEnd();

    ASSERT_TRUE(say(channel, PressKeeperProtocol::readerGone));
    EXPECT_TRUE(applicationSendsFreely(connection.application))
        << "what the application sends is left unread once the reader has gone";
    EXPECT_TRUE(peerIsOpen(connection.application));
    ASSERT_TRUE(say(channel, PressKeeperProtocol::letGo));
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return !peerIsOpen(connection.application); }))
        << "the connection let go of is still held";
    EXPECT_TRUE(eventuallyWithoutEvents([] { return keepersRunning().empty(); }));
    close(channel);
}

// Each press's connection is held until its application closes it, however
// long its command runs: only the oldest of one program's goes where it has
// more than a few, and another program's stay. One the application closed
// is forgotten here too, and counts no more.
TEST(PressKeeperTest, AProgramKeepsTheConnectionsOfItsLastPressesUntilItClosesThem) {
    PressKeeper keeper(QUILLET_PRESS_KEEPER_FILE);
    std::vector<std::unique_ptr<Connection>> connections;
    const auto press = [&](std::int32_t pid) {
        auto& connection = connections.emplace_back(std::make_unique<Connection>());
        const int channel = keeper.channel(60, -1);
        if (channel < 0 || !handOver(channel, connection->reader)) return false;
        connection->closeReaderEnd();
        keeper.pressed(channel, pid);
        return true;
    };
    constexpr std::int32_t pid = 1000, other = 1001;
    ASSERT_TRUE(press(other));
    for (int n = 0; n < PressKeeper::keptForEachProgram; ++n) ASSERT_TRUE(press(pid)) << "press " << n;
    // One closed by its application, before the next press: the keeper
    // lets go of it and of its channel.
    const pid_t running = theKeeper();
    const int held = openFileCount(running);
    close(std::exchange(connections.back()->application, -1));
    ASSERT_TRUE(eventuallyWithoutEvents([&] { return openFileCount(running) == held - 2; }));
    ASSERT_TRUE(press(pid));
    for (std::size_t n = 0; n + 1 < connections.size(); ++n) {
        if (connections[n]->application < 0) continue;
        EXPECT_TRUE(peerIsOpen(connections[n]->application)) << "connection " << n << " is let go of";
    }
    ASSERT_TRUE(press(pid));
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return !peerIsOpen(connections[1]->application); }))
        << "the program's oldest is held beyond a few";
    EXPECT_TRUE(peerIsOpen(connections[0]->application)) << "another program's is let go of";
    for (std::size_t n = 2; n < connections.size(); ++n) {
        if (connections[n]->application < 0) continue;
        EXPECT_TRUE(peerIsOpen(connections[n]->application)) << "connection " << n << " is let go of";
    }
}

// A reply the program stopped waiting for, as it quit, is not taken for
// the answer to the next request: here the keeper takes the first channel
// and refuses the second.
TEST(PressKeeperTest, RepliesStayPairedWithTheirRequestsWhenOneWasGivenUpOn) {
    testing::LogCapture log;
    const ScriptedKeeperProgram scripted("10");
    PressKeeper keeper(scripted.path());
    const int stop = eventfd(1, EFD_CLOEXEC | EFD_NONBLOCK);
    ASSERT_GE(stop, 0);
    EXPECT_EQ(keeper.channel(60, stop), -1);
    std::uint64_t written = 0;
    ASSERT_EQ(read(stop, &written, sizeof written), ssize_t(sizeof written));
    const int second = keeper.channel(60, stop);
    EXPECT_EQ(second, -1) << "the reply to the request given up on was taken for the next one's";
    if (second >= 0) close(second);
    EXPECT_TRUE(log.lines().contains(QStringLiteral(
        "quillet.launcher: Cannot press other applications' menu commands now: the keeper of their connections "
        "refused to hold more; it holds as many open files as it may")))
        << log.lines().join('\n').toStdString();
    close(stop);
}

// A keeper that can open no more files does not get the channel it is
// sent: it refuses it at once, instead of leaving the program waiting, and
// the program says why.
TEST(PressKeeperTest, AKeeperThatCanOpenNoMoreFilesRefusesAtOnce) {
    testing::LogCapture log;
    PressKeeper keeper(QUILLET_PRESS_KEEPER_FILE);
    const int first = keeper.channel(60, -1);
    ASSERT_GE(first, 0);
    const pid_t running = theKeeper();
    ASSERT_NE(running, 0);
    const rlim_t next = nextFileNumber(running);
    const rlimit none{next, next};
    ASSERT_EQ(prlimit(running, RLIMIT_NOFILE, &none, nullptr), 0) << std::strerror(errno);
    const int second = keeper.channel(otherProcessGuardMs / 1000.0, -1);
    EXPECT_EQ(second, -1);
    if (second >= 0) close(second);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                               "quillet.launcher: Cannot press other applications' menu commands now: the keeper of "
                               "their connections refused to hold more; it holds as many open files as it may")});
    close(first);
}

// An empty message is not the program's end: the keeper answers the next
// request.
TEST(PressKeeperTest, AnEmptyMessageFromTheProgramIsIgnored) {
    int control[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, control), 0);
    std::string error;
    const auto process = HelperProcess::start(QUILLET_PRESS_KEEPER_FILE, {}, control[1], error);
    ASSERT_TRUE(process) << error;
    ASSERT_EQ(send(control[0], "", 0, MSG_NOSIGNAL), 0);
    Connection channel;
    const std::uint8_t request = PressKeeperProtocol::channel;
    ASSERT_EQ(DescriptorPassing::send(control[0], &request, 1, channel.reader), 1);
    std::uint8_t reply = 0xff;
    std::vector<int> received;
    EXPECT_EQ(DescriptorPassing::receive(control[0], &reply, 1, received), 1)
        << "the keeper took the empty message for the program's end";
    EXPECT_EQ(reply, PressKeeperProtocol::taken);
    // A reader that never came, and the program's end.
    channel.closeReaderEnd();
    close(channel.application);
    channel.application = -1;
    close(control[0]);
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return process->hasEnded(); }));
}

// The keeper is in a session of its own: a terminal's hang-up and SIGTERM
// sent to the program's process group (Ctrl+C, a session's end) do not
// reach it, and it holds on to the connection once the program has gone.
TEST(PressKeeperTest, TheKeeperOutlivesSignalsToTheProcessGroupOfTheProgramThatStartedIt) {
    // The keeper comes to this process once the program has gone, to be
    // reaped here.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Connection connection;
    ASSERT_EQ(fcntl(connection.reader, F_SETFD, 0), 0);
    QProcess program;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(handedConnection, QString::number(connection.reader));
    program.setProcessEnvironment(environment);
    const pid_t self = getpid();
    // Its own process group and session, as a program started from a
    // terminal or by a session leads them.
    program.setChildProcessModifier([self] {
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != self) _exit(127);
    });
    program.start(QStringLiteral("/proc/%1/exe").arg(getpid()),
                  {"--gtest_filter=KeeperStartingProgram.DISABLED_Run", "--gtest_also_run_disabled_tests"});
    connection.closeReaderEnd();
    QString said;
    ASSERT_TRUE(eventually([&] {
        said += QString::fromUtf8(program.readAllStandardOutput());
        return said.contains(QStringLiteral("keeper "));
    })) << said.toStdString();
    const pid_t keeper = pid_t(said.section(QStringLiteral("keeper "), 1).section('\n', 0, 0).toInt());
    ASSERT_GT(keeper, 0) << said.toStdString();
    EXPECT_EQ(getsid(keeper), keeper) << "the keeper shares the session of the program that started it";

    const pid_t group = pid_t(program.processId());
    kill(-group, SIGHUP);
    kill(-group, SIGTERM);
    EXPECT_TRUE(program.waitForFinished(otherProcessGuardMs));
    EXPECT_TRUE(peerIsOpen(connection.application)) << "the keeper ended with the program's process group";
    EXPECT_TRUE(applicationSendsFreely(connection.application)) << "the keeper ended with the program's process group";

    close(connection.application);
    connection.application = -1;
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return waitpid(keeper, nullptr, WNOHANG) == keeper; }))
        << "the keeper outlives what it held";
    testing::stopProcess(program);
}

}  // namespace
}  // namespace quillet
