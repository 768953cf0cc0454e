/*
 * Checks which command opens a desktop's panel settings and which bus call shows its overview, and
 * that neither is offered while the program or the bus name it needs is absent. The table tests
 * run the shell on a Session, which answers its questions from lists and records what it starts
 * and calls; they first see the shell refuse, then add the program or name and ask the same shell
 * again. The last test uses a private bus daemon instead, with one connection playing GNOME Shell
 * and the other the program.
 */
#include "platform/x11/SessionDesktopShell.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFile>
#include <QStandardPaths>

#include "support/ChildProcesses.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using Command = SessionDesktopShell::Command;
using BusCall = SessionDesktopShell::BusCall;

// A session whose programs and bus names a test decides, recording what the
// shell is asked to start and call.
struct Session {
    QStringList installed;
    QStringList busNames;
    std::vector<Command> started;
    std::vector<BusCall> calls;

    // The callbacks hold a pointer to this Session and read its lists at each question, so a
    // program or name added later is seen by a shell already made. The Session must outlive the
    // shell and stay where it is, which is why the tests declare it first.
    SessionDesktopShell shell(const QString& currentDesktop) {
        SessionDesktopShell::Environment environment;
        environment.currentDesktop = currentDesktop;
        environment.isInstalled = [this](const QString& program) { return installed.contains(program); };
        environment.hasBusName = [this](const QString& name) { return busNames.contains(name); };
        environment.start = [this](const Command& command) {
            started.push_back(command);
            return true;
        };
        environment.call = [this](const BusCall& call) {
            calls.push_back(call);
            return true;
        };
        return SessionDesktopShell(std::move(environment));
    }
};

TEST(SessionDesktopShellTest, EachDesktopOpensItsOwnPanelSettingsWhereItHasACommandForThem) {
    struct Case {
        const char* desktop;
        std::optional<Command> command;
    };
    const Case cases[] = {
        {"XFCE", Command{"xfce4-panel", {"--preferences"}}},
        {"LXDE", Command{"lxpanelctl", {"config"}}},
        {"X-Cinnamon", Command{"cinnamon-settings", {"applets"}}},
        {"Budgie:GNOME", Command{"budgie-desktop-settings", {}}},
        {"ubuntu:GNOME", Command{"gnome-extensions-app", {}}},
        {"KDE", std::nullopt},
        {"LXQt", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        // The command follows from the desktop's name alone; whether it is installed matters only
        // to the shell below. Budgie:GNOME gets Budgie's command, not the one ubuntu:GNOME gets.
        EXPECT_EQ(SessionDesktopShell::panelSettingsCommand(QString::fromUtf8(c.desktop)), c.command);
        Session session;
        SessionDesktopShell shell = session.shell(QString::fromUtf8(c.desktop));
        // Not installed: there is nothing to open.
        EXPECT_FALSE(shell.canOpenPanelSettings());
        EXPECT_FALSE(shell.openPanelSettings());
        if (!c.command) continue;
        session.installed << c.command->program;
        EXPECT_TRUE(shell.canOpenPanelSettings());
        EXPECT_TRUE(shell.openPanelSettings());
        // Exactly one start: neither asking whether the settings can be opened nor the refused
        // attempt before the installation started anything.
        EXPECT_EQ(session.started, std::vector<Command>{*c.command});
    }
}

TEST(SessionDesktopShellTest, TheOverviewIsOfferedOnlyWhereTheDesktopsShellListensOnTheBus) {
    struct Case {
        const char* desktop;
        const char* service;  // none: the desktop has no overview a program can open
        const char* method;
    };
    const Case cases[] = {
        {"ubuntu:GNOME", "org.gnome.Shell", "Set"},
        {"X-Cinnamon", "org.Cinnamon", "Set"},
        {"KDE", "org.kde.kglobalaccel", "invokeShortcut"},
        // Budgie calls itself GNOME too, and runs no GNOME Shell.
        {"Budgie:GNOME", "org.gnome.Shell", "Set"},
        {"XFCE", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        Session session;
        SessionDesktopShell shell = session.shell(QString::fromUtf8(c.desktop));
        EXPECT_FALSE(shell.canShowOverview()) << "the shell does not run";
        EXPECT_FALSE(shell.showOverview());
        // The refused attempt must not have sent a call to a name nobody owns.
        EXPECT_TRUE(session.calls.empty());
        if (!c.service) {
            EXPECT_FALSE(SessionDesktopShell::overviewCall(QString::fromUtf8(c.desktop)));
            continue;
        }
        // For Budgie:GNOME this puts a GNOME Shell on the bus after all, and the overview is then
        // offered: the desktop's name picks the call, and the bus name decides whether it can be
        // made.
        session.busNames << QString::fromUtf8(c.service);
        EXPECT_TRUE(shell.canShowOverview());
        EXPECT_TRUE(shell.showOverview());
        // Stops the test here if no call was recorded, as the lines below index the first one.
        ASSERT_EQ(session.calls.size(), 1u);
        EXPECT_EQ(session.calls[0].service, QString::fromUtf8(c.service));
        EXPECT_EQ(session.calls[0].method, QString::fromUtf8(c.method));
    }
}

// GNOME Shell as the bus shows it: an overview switch that programs may set.
class FakeGnomeShell final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell")
    Q_PROPERTY(bool OverviewActive READ overviewActive WRITE setOverviewActive)
public:
    bool overviewActive() const { return active; }
    // Qt calls this when a client sets OverviewActive over the bus, as the object is registered
    // with its properties exported.
    void setOverviewActive(bool on) { active = on; }
    bool active = false;
};

TEST(SessionDesktopShellTest, OpensGnomeShellsOverviewOverARealSessionBus) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
    // Declared outside the block below, so that the daemon is still running when both connections
    // are closed.
    testing::PrivateSessionBus daemon;
    const QString address = daemon.address();
    ASSERT_FALSE(address.isEmpty());
    {
        // Two named connections in one process, so the call really passes through the daemon from
        // one to the other.
        QDBusConnection shellSide = QDBusConnection::connectToBus(address, QStringLiteral("gnome-shell"));
        QDBusConnection programSide = QDBusConnection::connectToBus(address, QStringLiteral("quillet"));
        ASSERT_TRUE(shellSide.isConnected() && programSide.isConnected());
        SessionDesktopShell shell(SessionDesktopShell::Environment::onBus(QStringLiteral("GNOME"), programSide));
        // The connection works, but nobody owns GNOME Shell's name yet.
        EXPECT_FALSE(shell.canShowOverview());

        FakeGnomeShell gnomeShell;
        // The object goes up before the name is taken, so whoever sees the name also finds the
        // object behind it.
        ASSERT_TRUE(shellSide.registerObject(QStringLiteral("/org/gnome/Shell"), &gnomeShell,
                                             QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(shellSide.registerService(QStringLiteral("org.gnome.Shell")));
        EXPECT_TRUE(shell.canShowOverview());
        EXPECT_TRUE(shell.showOverview());
        // The fake lives on this test's thread, so the new value reaches it only once events are
        // handled here.
        EXPECT_TRUE(testing::eventually([&] { return gnomeShell.active; }));
        // Taken off the bus while gnomeShell still exists; it is destroyed at the end of this
        // block.
        shellSide.unregisterObject(QStringLiteral("/org/gnome/Shell"));
    }
    // Qt closes a named connection only when the last QDBusConnection referring to it is gone, so
    // these come after the block that held them.
    QDBusConnection::disconnectFromBus(QStringLiteral("gnome-shell"));
    QDBusConnection::disconnectFromBus(QStringLiteral("quillet"));
}

}  // namespace
}  // namespace quillet

#include "SessionDesktopShellTest.moc"
