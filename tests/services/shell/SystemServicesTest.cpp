#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSocketNotifier>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <thread>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/DescriptorLimit.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "platform/DataFile.h"
#include "platform/fake/FakeDesktop.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/AppRelauncher.h"
#include "services/shell/FileSizeLimit.h"
#include "services/shell/LaunchAtLoginService.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/OpenFileLimit.h"
#include "services/shell/SingleInstance.h"

namespace quillet {
namespace {

TEST(AppRelauncherTest, QuitsOnlyOnceTheNewInstanceHasStarted) {
    FakeScheduler scheduler;
    int terminations = 0;
    testing::LogCapture logs;
    AppRelauncher::relaunch({[] { return false; }, [&] { ++terminations; }}, scheduler);
    scheduler.runPending();
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(logs.contains("quillet.ui: relaunch failed: the new instance did not start"));

    AppRelauncher::relaunch({[] { return true; }, [&] { ++terminations; }}, scheduler);
    EXPECT_EQ(terminations, 0);  // on the next turn of the main queue
    scheduler.runPending();
    EXPECT_EQ(terminations, 1);
}

TEST(LaunchAtLoginServiceTest, PassesTheRefusalOnAndKeepsTheRegistrationAsItIs) {
    FakeDesktop desktop;
    desktop.install();
    LaunchAtLoginService::setOpenAtLogin(true);
    EXPECT_TRUE(LaunchAtLoginService::isOpenAtLogin());
    desktop.loginItems->refusal = QStringLiteral("read-only folder");
    try {
        LaunchAtLoginService::setOpenAtLogin(false);
        FAIL() << "no error";
    } catch (const LaunchAtLoginService::Error& error) {
        EXPECT_STREQ(error.what(), "read-only folder");
    }
    EXPECT_TRUE(LaunchAtLoginService::isOpenAtLogin());
}

TEST(TrayIconStatusTest, AnyMissingPieceMeansNotPlaced) {
    using P = TrayIconStatus::Problem;
    EXPECT_EQ(TrayIconStatus::detectProblem(true, true, true), std::nullopt);
    EXPECT_EQ(TrayIconStatus::detectProblem(false, true, true), P::notPlacedBySystem);
    EXPECT_EQ(TrayIconStatus::detectProblem(true, false, true), P::notPlacedBySystem);
    EXPECT_EQ(TrayIconStatus::detectProblem(true, true, false), P::notPlacedBySystem);
    EXPECT_EQ(TrayIconStatus::name(P::notPlacedBySystem), "notPlacedBySystem");
}

struct AppLaunchStateTest : ::testing::Test {
    void SetUp() override {
        AppLaunchState::settings().clear();
        qunsetenv(AppLaunchState::firstLaunchVariable);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(AppLaunchStateTest, OnboardingShowsOnFirstLaunchAndWhenTheTapLacksItsGrants) {
    struct Case {
        const char* variable;
        bool seenIntro;
        bool granted;
        bool needsTap;
        bool shows;
    };
    const Case cases[] = {
        {nullptr, false, true, false, true},  // never introduced
        {"1", true, true, false, true},       // forced
        {"01", true, true, false, false},
        {"true", true, true, false, false},
        {nullptr, true, false, true, true},
        {nullptr, true, false, false, false},
        {nullptr, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "unset");
        SetUp();
        if (c.variable) qputenv(AppLaunchState::firstLaunchVariable, c.variable);
        if (c.seenIntro) AppLaunchState::setFlag(AppLaunchState::hasSeenPermissionIntroKey);
        EXPECT_EQ(AppLaunchState::shouldShowPermissionsOnboarding(c.granted, c.needsTap), c.shows);
    }
}

TEST_F(AppLaunchStateTest, ExistingIntroducedInstallsNeverGetTheSettingsOpenedByThemselves) {
    AppLaunchState::applySettingsAutoOpenMigrationForExistingInstallsIfNeeded();
    EXPECT_TRUE(AppLaunchState::flag(AppLaunchState::migrationDoneKey));
    EXPECT_FALSE(AppLaunchState::flag(AppLaunchState::hasAutoOpenedSettingsKey));
    // The adjustment runs once: an introduction seen later changes nothing.
    AppLaunchState::setFlag(AppLaunchState::hasSeenPermissionIntroKey);
    AppLaunchState::applySettingsAutoOpenMigrationForExistingInstallsIfNeeded();
    EXPECT_FALSE(AppLaunchState::flag(AppLaunchState::hasAutoOpenedSettingsKey));

    SetUp();
    AppLaunchState::setFlag(AppLaunchState::hasSeenPermissionIntroKey);
    AppLaunchState::applySettingsAutoOpenMigrationForExistingInstallsIfNeeded();
    EXPECT_TRUE(AppLaunchState::flag(AppLaunchState::hasAutoOpenedSettingsKey));
}

// Runs the main loop until `done` holds; the other side runs on a thread.
bool pumpUntil(const std::function<bool()>& done) { return testing::eventually(done); }

TEST(SingleInstanceTest, SecondInstanceAsksTheFirstToOpenItsSettings) {
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.socket");
    EXPECT_FALSE(SingleInstance::handOver(path, SingleInstance::Request::openSettings));

    SingleInstance first(path, std::make_shared<FakeScheduler>());
    int requests = 0;
    first.onOpenSettingsRequested = [&] { ++requests; };
    ASSERT_TRUE(first.listen());
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);

    std::atomic<bool> answered = false, sent = false;
    std::thread second([&] {
        sent = SingleInstance::handOver(path, SingleInstance::Request::openSettings);
        answered = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return answered && requests == 1; }));
    second.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(requests, 1);

    // Anything else is turned away without effect.
    std::atomic<bool> closed = false;
    std::thread stranger([&] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(testing::otherProcessGuardMs)) {
            socket.write("quit\nopen-settings\n");
            socket.waitForBytesWritten(testing::otherProcessGuardMs);
            socket.waitForDisconnected(testing::otherProcessGuardMs);
        }
        closed = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return closed.load(); }));
    stranger.join();
    EXPECT_EQ(requests, 1);

    // A start by the session, beside the autostart entry's or after it, is
    // taken and shows nothing; a start that finds this one listening hands
    // over, whatever it asks.
    testing::LogCapture logs;
    std::atomic<bool> quiet = false, handedOver = false;
    std::thread bySession([&] {
        SingleInstance again(path, std::make_shared<FakeScheduler>());
        handedOver = !again.listenUnlessRunning(SingleInstance::Request::nothing);
        quiet = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return quiet.load(); }));
    bySession.join();
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(pumpUntil(
        [&] { return logs.contains("quillet.ui: started again by the session while running; nothing to show"); }))
        << logs.lines().join('\n').toStdString();
    EXPECT_EQ(requests, 1);

    // Released for a relaunch, a new instance finds nobody to hand over to.
    first.release();
    EXPECT_FALSE(SingleInstance::handOver(path, SingleInstance::Request::openSettings));
    EXPECT_TRUE(first.reclaim());
}

// A start holds the lock beside the socket only while it decides: once it
// listens, or has handed over, the next start has the lock at once instead
// of waiting for it to give up.
TEST(SingleInstanceTest, TheStartLockIsFreeOnceAStartHasDecided) {
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.socket");
    const auto lockIsFree = [&] {
        const int other = ::open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CLOEXEC);
        const bool free = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0;
        if (other >= 0) ::close(other);
        return free;
    };

    SingleInstance first(path, std::make_shared<FakeScheduler>());
    ASSERT_TRUE(first.listenUnlessRunning(SingleInstance::Request::openSettings));
    EXPECT_TRUE(lockIsFree()) << "kept by the start that listens";

    std::atomic<bool> decided = false, handedOver = false;
    std::thread second([&] {
        SingleInstance again(path, std::make_shared<FakeScheduler>());
        handedOver = !again.listenUnlessRunning(SingleInstance::Request::openSettings);
        decided = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return decided.load(); }));
    second.join();
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(lockIsFree()) << "kept by the start that handed over";
}

TEST(SingleInstanceTest, OneInstancePerUserAndDisplay) {
    const auto path = [](const char* display) { return SingleInstance::standardSocketPath(display); };
    // Screens of one display are one desktop; another display is another.
    EXPECT_EQ(path(":0"), path(":0.0"));
    EXPECT_EQ(path("localhost:10.0"), path("localhost:10.1"));
    EXPECT_NE(path(":0"), path(":1"));
    EXPECT_NE(path(":1"), path(":10"));
    EXPECT_NE(path("localhost:10.0"), path(":10"));
    EXPECT_TRUE(QFileInfo(path(":0")).fileName().contains(QString::number(::getuid())));
    // A display given as a socket path stays one file name.
    EXPECT_EQ(QFileInfo(path("/tmp/.X11-unix/X0")).path(), QFileInfo(path(":0")).path());
}

// An instance listening in a folder of its own, counting the requests it takes.
struct ListeningInstanceTest : ::testing::Test {
    void SetUp() override {
        first.onOpenSettingsRequested = [this] { ++requests; };
        ASSERT_TRUE(first.listen());
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.socket");
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    SingleInstance first{path, scheduler};
    int requests = 0;
};

TEST_F(ListeningInstanceTest, AClientThatNeverFinishesItsRequestIsHungUpOn) {
    std::atomic<bool> hungUp = false;
    std::thread client([&] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(testing::otherProcessGuardMs)) return;
        socket.write("open-sett");
        socket.waitForBytesWritten(testing::otherProcessGuardMs);
        while (socket.state() == QLocalSocket::ConnectedState) socket.waitForDisconnected(100);
        hungUp = true;
    });
    // Taken in, with the hang-up scheduled.
    ASSERT_TRUE(pumpUntil([&] { return scheduler->pendingCount() == 1; }));
    EXPECT_FALSE(hungUp);
    scheduler->advance(SingleInstance::requestTimeout);
    EXPECT_TRUE(pumpUntil([&] { return hungUp.load(); }));
    client.join();
    EXPECT_EQ(requests, 0);
}

// Another user's process, as a child that drops to "nobody": `work` runs
// there once it is that user; the parent waits until it has signalled.
class OtherUser {
public:
    explicit OtherUser(const std::function<void(int ready)>& work) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeEnds[0]);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
            work(pipeEnds[1]);
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        char byte = 0;
        ready_ = pid_ > 0 && ::read(pipeEnds[0], &byte, 1) == 1;
        ::close(pipeEnds[0]);
    }
    ~OtherUser() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool ready() const { return ready_; }
    // Waits for the child to end by itself; true when it exited normally.
    bool finished() {
        int status = 0;
        const bool exited = ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status);
        pid_ = 0;
        return exited;
    }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

sockaddr_un address(const QString& path) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(where.sun_path, bytes.constData(), std::min<std::size_t>(bytes.size(), sizeof where.sun_path - 1));
    return where;
}

TEST(SingleInstanceTest, TalksOnlyWithInstancesOfTheSameUser) {
    if (::getuid() != 0) GTEST_SKIP() << "needs to act as another user";
    QTemporaryDir folder;
    ::chmod(QFile::encodeName(folder.path()).constData(), 0777);

    // Someone else's socket where ours is expected does not count as a
    // running instance of ours.
    const QString squatted = folder.filePath("squatted.socket");
    const sockaddr_un squattedAddress = address(squatted);
    OtherUser squatter([&](int ready) {
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(server, reinterpret_cast<const sockaddr*>(&squattedAddress), sizeof squattedAddress) != 0) ::_exit(1);
        ::chmod(squattedAddress.sun_path, 0777);
        ::listen(server, 4);
        [[maybe_unused]] auto written = ::write(ready, "r", 1);
        for (;;) {
            const int client = ::accept(server, nullptr, nullptr);
            char buffer[64];
            while (::read(client, buffer, sizeof buffer) > 0) {}
            ::close(client);
        }
    });
    ASSERT_TRUE(squatter.ready());
    EXPECT_FALSE(SingleInstance::handOver(squatted, SingleInstance::Request::openSettings));

    // And another user's request is not taken, even when the socket's own
    // permissions would let it through.
    const QString path = folder.filePath("quillet.socket");
    SingleInstance first(path, std::make_shared<FakeScheduler>());
    int requests = 0;
    first.onOpenSettingsRequested = [&] { ++requests; };
    ASSERT_TRUE(first.listen());
    ::chmod(QFile::encodeName(path).constData(), 0777);
    const sockaddr_un firstAddress = address(path);
    OtherUser stranger([&](int ready) {
        const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(client, reinterpret_cast<const sockaddr*>(&firstAddress), sizeof firstAddress) != 0) ::_exit(1);
        [[maybe_unused]] auto sent = ::write(client, "open-settings\n", 14);
        [[maybe_unused]] auto written = ::write(ready, "r", 1);
        char byte;
        while (::read(client, &byte, 1) > 0) {}  // until the instance hangs up
        ::_exit(0);
    });
    ASSERT_TRUE(stranger.ready());
    std::atomic<bool> hungUp = false;
    std::thread waiter([&] { hungUp = stranger.finished(); });
    EXPECT_TRUE(pumpUntil([&] { return hungUp.load(); }));
    waiter.join();
    EXPECT_EQ(requests, 0);
}

// A process of the same user that opens `count` connections to `path` and
// holds them open until it is ended; ready() once it has tried them all.
class ConnectionFlood {
public:
    ConnectionFlood(const QString& path, int count) {
        const sockaddr_un where = address(path);
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeEnds[0]);
            for (int i = 0; i < count; ++i) {
                const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
                if (::connect(client, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) ::close(client);
            }
            [[maybe_unused]] auto written = ::write(pipeEnds[1], "r", 1);
            for (;;) ::pause();
        }
        ::close(pipeEnds[1]);
        done_ = pipeEnds[0];
    }
    ~ConnectionFlood() {
        if (done_ >= 0) ::close(done_);
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool ready() const {
        pollfd done{done_, POLLIN, 0};
        return done_ >= 0 && ::poll(&done, 1, 0) == 1;
    }

private:
    pid_t pid_ = -1;
    int done_ = -1;
};

// A second instance asks in its own thread while this one answers.
bool handOverSucceeds(const QString& path, const int& requests) {
    const int before = requests;
    std::atomic<bool> answered = false, sent = false;
    std::thread second([&] {
        sent = SingleInstance::handOver(path, SingleInstance::Request::openSettings);
        answered = true;
    });
    const bool handled = pumpUntil([&] { return answered && requests == before + 1; });
    second.join();
    return handled && sent;
}

// Far more idle connections than the instance has descriptors to spare: it
// keeps a few waiting, and a real second instance still gets through.
TEST_F(ListeningInstanceTest, AFloodOfConnectionsLeavesTheSocketListening) {
    // The flood's process keeps the limit it had; this one has descriptors
    // to spare for a few times the waiting connections.
    ConnectionFlood flood(path, 10 * SingleInstance::maxWaitingClients);
    const testing::DescriptorLimit limit(testing::DescriptorLimit::lowestFree() + 3 * SingleInstance::maxWaitingClients);
    pumpUntil([&] { return flood.ready() || !QFileInfo::exists(path); });
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(flood.ready());
    EXPECT_TRUE(handOverSucceeds(path, requests));
    EXPECT_LE(first.waitingClients(), std::size_t(SingleInstance::maxWaitingClients));
}

TEST_F(ListeningInstanceTest, AFailedAcceptIsTriedAgainAfterAPause) {
    // Queued before the instance runs out of descriptors.
    const sockaddr_un where = address(path);
    const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    {
        // UndefinedBehaviorSanitizer proves an object's type by copying its
        // memory through a pipe, which a process out of descriptors cannot
        // open: the calls a failed accept makes are checked once beforehand,
        // and the sanitizer remembers them.
        QSocketNotifier checked(client, QSocketNotifier::Write);
        checked.setEnabled(false);
        scheduler->postAfter(SingleInstance::acceptRetryPause, [] {}).cancel();
    }
    {
        testing::LogCapture logs;
        const testing::DescriptorLimit none(testing::DescriptorLimit::lowestFree());
        pumpUntil([&] { return !logs.lines().filter("single-instance accept failed").isEmpty() || !QFileInfo::exists(path); });
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(::write(client, SingleInstance::openSettingsRequest.constData(), SingleInstance::openSettingsRequest.size()),
              SingleInstance::openSettingsRequest.size());
    scheduler->advance(SingleInstance::acceptRetryPause);
    EXPECT_TRUE(pumpUntil([&] { return requests == 1; }));
    ::close(client);
    EXPECT_TRUE(handOverSucceeds(path, requests));
}

TEST(OpenFileLimitTest, TheSoftLimitRisesToTheHardLimit) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const testing::DescriptorLimit common(std::min<rlim_t>(before.rlim_max, 1024));
    OpenFileLimit::raiseToHardLimit();
    rlimit after{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &after), 0);
    EXPECT_EQ(after.rlim_cur, before.rlim_max);
}

// Under a limit on the size of files, a write past it fails as on a full
// disk and the program lives on; a program it starts gets the signal's
// default back.
TEST(FileSizeLimitTest, AWritePastTheLimitFailsInsteadOfEndingTheProgram) {
    FileSizeLimit::failWritesPastIt();
    QTemporaryDir folder;
    const QString path = folder.filePath("config.json");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const rlimit tight{16, before.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const auto error = DataFile::write(path, QByteArray(1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)))) << error->toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));

    QProcess child;
    child.start("cat", {"/proc/self/status"});
    ASSERT_TRUE(child.waitForFinished());
    const QString status = QString::fromUtf8(child.readAllStandardOutput());
    const qsizetype at = status.indexOf("SigIgn:");
    ASSERT_GE(at, 0) << status.toStdString();
    const qulonglong ignored = status.mid(at + 7).section('\n', 0, 0).trimmed().toULongLong(nullptr, 16);
    EXPECT_FALSE(ignored & (1ULL << (SIGXFSZ - 1))) << "ignored in a program started from here";
}

}  // namespace
}  // namespace quillet
