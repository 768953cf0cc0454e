// A start by the session stays quiet. A session that restores Quillet and an
// autostart entry that starts it too make two starts at every login: the
// second finds Quillet running and shows nothing, where a start by hand has
// the running one show its settings. An autostart entry an earlier version
// wrote still starts Quillet, and is brought up to date; two starts at once
// leave one Quillet.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "QuilletProcess.h"
#include "models/DesktopEntry.h"
#include "platform/x11/XdgAutostartLoginItems.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::QuilletProcess;
using testing::eventually;
using testing::otherProcessGuardMs;

const QString quietLine = QStringLiteral("started again by the session while running; nothing to show");

// The autostart entry's command, as the desktop runs it.
QStringList commandOf(const QString& entryPath) {
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto entry = DesktopEntry::parse(file.readAll());
    return entry ? DesktopEntry::execArguments(entry->exec) : QStringList{};
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct LoginStart : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        ASSERT_TRUE(quillet.markIntroductionSeen());
        quillet.keepLog();
    }

    bool settingsShow() const { return !endtoend::visibleQuilletWindows("Settings").isEmpty(); }

    QuilletProcess quillet;
};

TEST_F(LoginStart, AStartByTheSessionBesideARunningQuilletShowsNothingAndOneByHandShowsTheSettings) {
    if (!quillet.startTrayHost()) GTEST_SKIP() << "no tray host (trayer)";
    ASSERT_TRUE(quillet.start());
    // Open at login, as the preferences' switch turns it on.
    XdgAutostartLoginItems items(quillet.autostartFolder(), QuilletProcess::executable());
    ASSERT_EQ(items.registerApp(), std::nullopt);
    const QStringList autostart = commandOf(items.entryPath());
    ASSERT_FALSE(autostart.isEmpty());

    struct Start {
        const char* what;
        QStringList command;
    };
    const Start bySession[] = {
        {"the autostart entry", autostart},
        // Qt's restart command, which the session manager runs as it
        // restores the last session.
        {"a restored session", {QuilletProcess::executable(), "-session", "10c0ffee_1234"}},
    };
    for (const Start& start : bySession) {
        SCOPED_TRACE(start.what);
        const qsizetype told = quillet.logLines(quietLine).size();
        ASSERT_TRUE(quillet.startAgain(start.command));
        ASSERT_TRUE(eventually([&] { return quillet.logLines(quietLine).size() > told; }))
            << "the running Quillet is not told of the start";
        ASSERT_TRUE(quillet.hasCaughtUp());
        EXPECT_FALSE(settingsShow());
    }

    ASSERT_TRUE(quillet.startAgain());
    EXPECT_TRUE(eventually([&] { return settingsShow(); })) << "a start by hand shows no settings";
    EXPECT_EQ(quillet.process().state(), QProcess::Running);
}

// At login the desktop's panel may come seconds after Quillet: a start at
// login gives its tray time to come, and once it has, no settings open, as
// none do beside a running panel. Where no panel comes, the settings still
// open, to show the user that the icon is not shown.
TEST_F(LoginStart, AStartAtLoginOpensTheSettingsOnlyWhereNoPanelComes) {
    const QStringList atLogin{QuilletProcess::executable(), LoginItems::loginStartArgument};
    const QString waitingLine = QStringLiteral("waiting up to");
    const auto toldOfTheIcon = [&] { return quillet.logLines(QStringLiteral("tray icon")); };
    QElapsedTimer sinceStart;
    sinceStart.start();
    ASSERT_TRUE(quillet.launch(atLogin));
    // Past the look a start by hand makes a second after it.
    ASSERT_TRUE(eventually([&] { return !quillet.logLines(waitingLine).isEmpty(); })) << "no wait for the panel";
    // The panel comes three seconds after the start, as a slow session
    // brings it up.
    eventually([&] { return sinceStart.hasExpired(3000); });
    ASSERT_TRUE(quillet.startTrayHost());
    ASSERT_TRUE(eventually([&] { return !toldOfTheIcon().isEmpty(); }));
    ASSERT_TRUE(quillet.hasCaughtUp());
    EXPECT_EQ(toldOfTheIcon(), QStringList{"quillet.ui: tray icon shown once the panel came"});
    EXPECT_FALSE(settingsShow());
    testing::stopProcess(quillet.process());
    ASSERT_TRUE(quillet.stopTrayHost());

    // No panel at all.
    ASSERT_TRUE(quillet.launch(atLogin));
    EXPECT_TRUE(eventually([&] { return settingsShow(); })) << "no settings without a panel";
    EXPECT_EQ(toldOfTheIcon().filter(QStringLiteral("not visible")).size(), 1);
}

// Earlier versions wrote the executable alone on the Exec line. Such an
// entry starts Quillet at the next login, which brings the entry up to date:
// the argument of a start at login is added, and the rest stays as it was,
// a line the user added included.
TEST_F(LoginStart, AnAutostartEntryOfAnEarlierVersionStillStartsQuilletAndIsBroughtUpToDate) {
    if (!quillet.startTrayHost()) GTEST_SKIP() << "no tray host (trayer)";
    const QString entryPath = quillet.autostartFolder() + "/quillet.desktop";
    const QByteArray earlier = "[Desktop Entry]\nType=Application\nName=Quillet\nExec=\"" +
                               QFile::encodeName(QuilletProcess::executable()) +
                               "\"\nIcon=quillet\nTerminal=false\nX-GNOME-Autostart-enabled=true\n"
                               "X-GNOME-Autostart-Delay=2\n";
    ASSERT_TRUE(QuilletProcess::write(entryPath, earlier));
    ASSERT_TRUE(quillet.start(commandOf(entryPath))) << "the earlier entry starts nothing";

    QByteArray renewed;
    EXPECT_TRUE(eventually([&] { return (renewed = contentOf(entryPath)) != earlier; }));
    EXPECT_EQ(commandOf(entryPath), (QStringList{QuilletProcess::executable(), LoginItems::loginStartArgument}));
    EXPECT_EQ(QByteArray(renewed).replace(" --at-login", ""), earlier);
}

// Two starts at the same moment, as a restored session and the autostart
// entry may make at login: one of them runs and the other hands over to it.
TEST_F(LoginStart, TwoStartsAtOnceLeaveOneQuillet) {
    QProcess starts[2];
    for (QProcess& start : starts) {
        start.setProcessEnvironment(quillet.environment());
        start.setProcessChannelMode(QProcess::ForwardedChannels);
        testing::endWithThisProcess(start);
    }
    starts[0].start(QuilletProcess::executable(), {LoginItems::loginStartArgument});
    starts[1].start(QuilletProcess::executable(), {"-session", "10c0ffee_1234"});
    const auto ended = [&](const QProcess& start) { return start.state() == QProcess::NotRunning; };
    EXPECT_TRUE(eventually([&] { return ended(starts[0]) || ended(starts[1]); }, otherProcessGuardMs))
        << "both starts run on";
    for (QProcess& start : starts) start.waitForFinished(0);
    int running = 0;
    for (QProcess& start : starts) {
        if (!ended(start)) {
            ++running;
            continue;
        }
        EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start.exitCode(), 0);
    }
    EXPECT_EQ(running, 1);
    for (QProcess& start : starts) testing::stopProcess(start);
}

}  // namespace
}  // namespace quillet
