#include <gtest/gtest.h>

#include <QTest>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>
#include <thread>

#include "support/LogCapture.h"
#include "platform/fake/FakeDesktop.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/AppRelauncher.h"
#include "services/shell/LaunchAtLoginService.h"
#include "services/shell/MenuBarIconStatus.h"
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

TEST(MenuBarIconStatusTest, AnyMissingPieceMeansNotPlaced) {
    using P = MenuBarIconStatus::Problem;
    EXPECT_EQ(MenuBarIconStatus::detectProblem(true, true, true), std::nullopt);
    EXPECT_EQ(MenuBarIconStatus::detectProblem(false, true, true), P::notPlacedBySystem);
    EXPECT_EQ(MenuBarIconStatus::detectProblem(true, false, true), P::notPlacedBySystem);
    EXPECT_EQ(MenuBarIconStatus::detectProblem(true, true, false), P::notPlacedBySystem);
    EXPECT_EQ(MenuBarIconStatus::name(P::notPlacedBySystem), "notPlacedBySystem");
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
bool pumpUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }

TEST(SingleInstanceTest, SecondInstanceAsksTheFirstToOpenItsSettings) {
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.socket");
    EXPECT_FALSE(SingleInstance::askRunningInstanceToOpenSettings(path));

    SingleInstance first(path);
    int requests = 0;
    first.onOpenSettingsRequested = [&] { ++requests; };
    ASSERT_TRUE(first.listen());
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);

    std::atomic<bool> answered = false, sent = false;
    std::thread second([&] {
        sent = SingleInstance::askRunningInstanceToOpenSettings(path);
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
        if (socket.waitForConnected(1000)) {
            socket.write("quit\nopen-settings\n");
            socket.waitForBytesWritten(1000);
            socket.waitForDisconnected(2000);
        }
        closed = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return closed.load(); }));
    stranger.join();
    EXPECT_EQ(requests, 1);

    // Released for a relaunch, a new instance finds nobody to hand over to.
    first.release();
    EXPECT_FALSE(SingleInstance::askRunningInstanceToOpenSettings(path));
    EXPECT_TRUE(first.reclaim());
}

}  // namespace
}  // namespace quillet
