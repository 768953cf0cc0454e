// The accessibility reader's life: its start against a bus that cannot be
// reached, a reader that does not answer, one that ends or is ended, and one
// whose thread ends.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <vector>
#include <memory>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/x11/AtspiReader.h"
#include "support/AtspiSession.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/StandInProgram.h"

namespace quillet {
namespace {

using testing::eventuallyWithoutEvents;

// The readers this process runs of the program `program`, the built reader
// unless said otherwise.
std::vector<pid_t> readersRunning(const QString& program = QUILLET_ATSPI_READER_FILE) {
    return testing::childrenRunning(getpid(), program);
}

// The one reader running, once there is exactly one; 0 when there never is.
pid_t theReader(const QString& program = QUILLET_ATSPI_READER_FILE) {
    std::vector<pid_t> running;
    eventuallyWithoutEvents([&] { return (running = readersRunning(program)).size() == 1; });
    return running.size() == 1 ? running.front() : 0;
}

// A bus launcher that ended leaves its address behind, and the program tries
// it again after each pause for as long as it stays away: why it cannot be
// reached is told once, and again only when that changes.
TEST(AtspiReaderTest, WhyABusThatStaysAwayCannotBeReachedIsToldOnce) {
    if (!testing::AtspiSession::enter()) return;
    const std::unique_ptr<AtspiReader> reader = AtspiReader::find({QUILLET_ATSPI_READER_FILE});
    ASSERT_TRUE(reader);
    const char* const addresses[]{"/nonexistent/at-spi-bus", "/nonexistent/later-bus"};
    testing::LogCapture log;
    for (const char* address : addresses) {
        // Each try starts a reader of its own, with the environment as it is then.
        qputenv("AT_SPI_BUS_ADDRESS", QByteArray("unix:path=") + address);
        for (int retry = 0; retry < 4; ++retry) {
            EXPECT_FALSE(reader->connect());
            EXPECT_TRUE(eventuallyWithoutEvents([] { return readersRunning().empty(); }))
                << "a reader that could not connect is left running";
        }
    }
    qunsetenv("AT_SPI_BUS_ADDRESS");
    const QString written = log.lines().join('\n');
    EXPECT_EQ(written.count(QStringLiteral("Couldn't connect to accessibility bus")), 2) << written.toStdString();
    for (const char* address : addresses)
        EXPECT_EQ(written.count(QLatin1String(address)), 1) << written.toStdString();
}

// A reader that reads its requests and never answers, as one that an
// application or the bus holds: run from a disabled test of this program,
// started through a script, as the reader is started with only its parent's
// number.
TEST(AtspiReaderTest, DISABLED_Silent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (;;) pause();
}

// A reader that breaks the stream at once: the length of its first answer is
// more than an answer may be, and the answer never comes.
TEST(AtspiReaderTest, DISABLED_SaysTooMuch) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto length = std::uint32_t(AtspiReaderProtocol::maxMessageSize + 1);
    if (write(AtspiReaderProtocol::readerSocket, &length, sizeof length) != sizeof length) return;
    for (;;) pause();
}

// One of the disabled tests above, as the reader.
class StandInReader : public testing::StandInProgram {
public:
    explicit StandInReader(const char* test)
        : StandInProgram(QStringLiteral("AtspiReaderTest.") + QString::fromUtf8(test)) {}
    QString program() const { return path(); }
};

// Whether `pid` is no child of this process any more: ended and reaped.
bool isReaped(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
}

// A reader that holds a request past its time is ended, told once, and
// reaped.
TEST(AtspiReaderTest, AReaderThatDoesNotAnswerIsEnded) {
    StandInReader silent("DISABLED_Silent");
    AtspiReader reader(silent.program(), {.connect = 0.5, .slack = 0.5});
    testing::LogCapture log;
    std::atomic<pid_t> started = 0;
    std::thread watch([&] { started = theReader(StandInReader::runs()); });
    EXPECT_FALSE(reader.connect());
    watch.join();
    ASSERT_NE(started, 0);
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return isReaped(started); })) << "the reader was not reaped";
    EXPECT_EQ(log.lines().filter(QStringLiteral("did not answer within")).size(), 1)
        << log.lines().join('\n').toStdString();
}

// An answer said to be longer than an answer may be breaks the stream: the
// reader is ended as soon as that length has come, not once the request's
// time is up. The request would be given an hour: one that waits for it
// shows as still under way when the test gives up on it.
TEST(AtspiReaderTest, AReaderThatBreaksTheStreamIsEndedAtOnce) {
    StandInReader breaking("DISABLED_SaysTooMuch");
    AtspiReader reader(breaking.program(), {.connect = 3600, .slack = 3600});
    testing::LogCapture log;
    std::atomic<bool> ended = false;
    std::thread request([&] {
        EXPECT_FALSE(reader.connect());
        ended = true;
    });
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return ended.load(); })) << "the broken stream was waited out";
    // Lets a request that waits go, so that the test ends.
    if (!ended) reader.stop();
    request.join();
    EXPECT_EQ(log.lines().filter(QStringLiteral("longer than")).size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(eventuallyWithoutEvents([] { return readersRunning(StandInReader::runs()).empty(); }));
}

// Quitting ends a request under way at once, and the reader with it; no
// reader is started after that. The reader would give the request an hour:
// a stop that does not reach it shows as a request still under way when
// the test gives up on it.
TEST(AtspiReaderTest, StopEndsARequestUnderWayAndEveryLaterOne) {
    StandInReader silent("DISABLED_Silent");
    AtspiReader reader(silent.program(), {.connect = 3600, .slack = 3600});
    testing::LogCapture log;
    std::atomic<bool> ended = false;
    std::thread request([&] {
        reader.connect();
        ended = true;
    });
    const pid_t running = theReader(StandInReader::runs());
    ASSERT_NE(running, 0);
    reader.stop();
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return ended.load(); })) << "stop() left the request waiting";
    // Lets a request that stop() did not end go, so that the test ends.
    if (!ended) kill(running, SIGKILL);
    request.join();
    EXPECT_TRUE(log.lines().filter(QStringLiteral("did not answer within")).isEmpty())
        << "the request waited for its time";
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return isReaped(running); }));
    EXPECT_FALSE(reader.connect());
    EXPECT_TRUE(readersRunning(StandInReader::runs()).empty()) << "a reader was started after the stop";
}

TEST(AtspiReaderTest, AMissingReaderIsToldAndNeverStarted) {
    testing::LogCapture log;
    EXPECT_FALSE(AtspiReader::find({QStringLiteral("/nonexistent/quillet-atspi")}));
    EXPECT_TRUE(log.lines().join('\n').contains(QStringLiteral("the accessibility reader is missing")))
        << log.lines().join('\n').toStdString();
}

// The reader lives as long as the program, not as the thread that started
// it, which the worker threads' pool ends once it has rested a while: the
// next read, from another thread, is answered by the same reader at once.
TEST(AtspiReaderTest, TheReaderOutlivesTheThreadThatStartedIt) {
    if (!testing::AtspiSession::enter()) return;
    testing::AtspiSession session;
    session.startBus();
    AtspiReader reader(QUILLET_ATSPI_READER_FILE);
    std::thread([&] { EXPECT_TRUE(reader.connect()); }).join();
    const pid_t started = theReader();
    ASSERT_NE(started, 0);

    AtspiLibrary::MenuBar read;
    std::thread([&] { read = reader.menuBar(std::int32_t(getpid()), 5); }).join();
    EXPECT_FALSE(read.readerLost) << "the reader ended with the thread that started it";
    EXPECT_FALSE(read.late);
    EXPECT_EQ(readersRunning(), std::vector<pid_t>{started});
}

// A reader that ends by itself (here it is killed) is reaped at once, with
// no read to find it gone; the read after that starts another at its first
// try, and the log says how the first one ended.
TEST(AtspiReaderTest, AReaderThatEndsIsReapedAtOnceAndReplacedAtTheNextRead) {
    if (!testing::AtspiSession::enter()) return;
    testing::AtspiSession session;
    session.startBus();
    AtspiReader reader(QUILLET_ATSPI_READER_FILE);
    ASSERT_TRUE(reader.connect());
    const pid_t killed = theReader();
    ASSERT_NE(killed, 0);
    testing::LogCapture log;
    ASSERT_EQ(kill(killed, SIGKILL), 0);
    EXPECT_TRUE(eventuallyWithoutEvents([&] { return isReaped(killed); })) << "left <defunct>";
    EXPECT_FALSE(reader.isConnected());

    EXPECT_TRUE(reader.connect());
    EXPECT_NE(theReader(), killed);
    EXPECT_FALSE(reader.menuBar(std::int32_t(getpid()), 5).readerLost);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("quillet.launcher: the accessibility reader ended unexpectedly "
                                                      "(by signal SIGKILL); another is started")});
}

// An answer may be no longer than a message may be: a name longer than that
// is no name, and the reader that read it goes on, where ending it would
// have every read after it start another and meet the same name.
TEST(AtspiReaderTest, ANameLongerThanAnAnswerMayBeIsNoneAndTheReaderGoesOn) {
    if (!testing::AtspiSession::enter()) return;
    testing::AtspiSession session;
    session.startBus();
    QProcessEnvironment huge;
    huge.insert(testing::hugeTitle, QString::number(AtspiReaderProtocol::maxMessageSize + 1));
    ASSERT_TRUE(session.startMenuApplication("AtspiMenuApp.DISABLED_Run", huge));
    AtspiReader reader(QUILLET_ATSPI_READER_FILE);
    ASSERT_TRUE(reader.connect());

    // File's items, the last of them the command with the long title, once
    // the application has filled its menus in.
    std::vector<AtspiRef> items;
    const auto childrenOf = [&](const AtspiRef& object) {
        const auto children = reader.children(object, 5);
        return children ? children->objects : std::vector<AtspiRef>{};
    };
    ASSERT_TRUE(testing::eventually(
        [&] {
            const auto bar = reader.menuBar(session.pid(), 5).bar;
            const auto menus = bar ? childrenOf(bar) : std::vector<AtspiRef>{};
            const auto popups = menus.empty() ? std::vector<AtspiRef>{} : childrenOf(menus.front());
            items = popups.empty() ? std::vector<AtspiRef>{} : childrenOf(popups.front());
            return items.size() >= 2 && reader.name(items.front(), 5) == QStringLiteral("New");
        },
        testing::otherProcessGuardMs));
    const pid_t reading = theReader();
    for (int read = 0; read < 2; ++read) EXPECT_EQ(reader.name(items.back(), 5), std::nullopt);
    EXPECT_EQ(readersRunning(), std::vector<pid_t>{reading}) << "the reader was ended for its answer";
    EXPECT_EQ(reader.name(items.front(), 5), QStringLiteral("New"));
}

}  // namespace
}  // namespace quillet
