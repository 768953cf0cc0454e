// The accessibility reader's start against a bus that cannot be reached,
// and a reader that does not answer.
#include <sys/prctl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/x11/AtspiReader.h"
#include "support/AtspiSession.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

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
            EXPECT_EQ(reader->processId(), 0) << "a reader that could not connect is left running";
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

class SilentReader {
public:
    SilentReader() {
        script_ = folder_.filePath(QStringLiteral("silent-reader"));
        QFile file(script_);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QStringLiteral("#!/bin/sh\nexec '%1' --gtest_filter=AtspiReaderTest.DISABLED_Silent "
                                  "--gtest_also_run_disabled_tests >/dev/null\n")
                       .arg(QCoreApplication::applicationFilePath())
                       .toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    QString program() const { return script_; }

private:
    QTemporaryDir folder_;
    QString script_;
};

bool isGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// A reader that holds a request past its time is ended, and told once.
TEST(AtspiReaderTest, AReaderThatDoesNotAnswerIsEnded) {
    SilentReader silent;
    AtspiReader reader(silent.program());
    testing::LogCapture log;
    std::atomic<pid_t> started = 0;
    std::thread watch([&] {
        testing::eventuallyWithoutEvents([&] { return (started = reader.processId()) != 0; });
    });
    EXPECT_FALSE(reader.connect());
    watch.join();
    EXPECT_EQ(reader.processId(), 0);
    EXPECT_TRUE(isGone(started)) << "the reader still runs";
    EXPECT_EQ(log.lines().filter(QStringLiteral("did not answer within")).size(), 1) << log.lines().join('\n').toStdString();
}

// Quitting ends a request under way at once, and the reader with it; no
// reader is started after that.
TEST(AtspiReaderTest, StopEndsARequestUnderWayAndEveryLaterOne) {
    SilentReader silent;
    AtspiReader reader(silent.program());
    testing::LogCapture log;
    std::thread request([&] { reader.connect(); });
    ASSERT_TRUE(testing::eventuallyWithoutEvents([&] { return reader.processId() != 0; }));
    const pid_t running = reader.processId();
    reader.stop();
    request.join();
    EXPECT_TRUE(log.lines().filter(QStringLiteral("did not answer within")).isEmpty())
        << "the request waited for its time";
    EXPECT_TRUE(isGone(running));
    EXPECT_FALSE(reader.connect());
    EXPECT_EQ(reader.processId(), 0);
}

TEST(AtspiReaderTest, AMissingReaderIsToldAndNeverStarted) {
    testing::LogCapture log;
    EXPECT_FALSE(AtspiReader::find({QStringLiteral("/nonexistent/quillet-atspi")}));
    EXPECT_TRUE(log.lines().join('\n').contains(QStringLiteral("the accessibility reader is missing")))
        << log.lines().join('\n').toStdString();
}

}  // namespace
}  // namespace quillet
