// Starts the real program with other applications running, each in a process
// of its own or several, and switches between them with the running-apps
// menu's trigger (Super+Tab): a quick press and release goes back to the
// application used before the one in front. The application in front is
// hidden or quit from the app-commands menu, all its processes at once.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/ModifierMasks.h"
#include "models/PieConfiguration.h"
#include "platform/x11/X11Connection.h"
#include "support/CommandSetEntries.h"
#include "support/Eventually.h"

#include <X11/Xlib.h>

namespace quillet {
namespace {

using endtoend::ProbeWindow;
using endtoend::xdotool;

const char* probeClassVariable = "QUILLET_E2E_PROBE_CLASS";

// Another application, as the test program run again: one window of the
// class given, until it is stopped.
TEST(RunningAppsProbe, DISABLED_Window) {
    if (!qEnvironmentVariableIsSet(probeClassVariable)) GTEST_SKIP();
    const QByteArray className = qgetenv(probeClassVariable);
    ProbeWindow window(className.constData());
    std::printf("window %lu\n", window.id());
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(window.display(), &event);
    }
}

class RunningAppsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        ASSERT_TRUE(quillet.writeConfig(configuration()));
        // Started, the probes' entries run until the test ends, so that a
        // start shows among the program's processes.
        ASSERT_TRUE(quillet.writeDesktopEntry("quillet-e2e-zulu", "Zulu probe", "ZuluProbe", "sleep infinity"));
        ASSERT_TRUE(quillet.writeDesktopEntry("quillet-e2e-alpha", "Alpha probe", "AlphaProbe", "sleep infinity"));
        ASSERT_TRUE(quillet.start());
        startedBeforeTheTest = startedByQuillet();
    }
    void TearDown() override {
        xdotool({"keyup", "Tab", "super"});
        for (auto& probe : probes) {
            probe->kill();
            probe->waitForFinished();
        }
        if (homeDesktop) xdotool({"set_desktop", QString::number(*homeDesktop)});
        for (qint64 started : startedByQuillet() - startedBeforeTheTest) ::kill(pid_t(started), SIGKILL);
    }

    // The processes the program started (and theirs): they alone carry the
    // runtime folder it was given.
    QSet<qint64> startedByQuillet() {
        const QByteArray mark = "XDG_RUNTIME_DIR=" + quillet.environment().value("XDG_RUNTIME_DIR").toUtf8();
        QSet<qint64> started;
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool isProcess = false;
            const qint64 pid = entry.toLongLong(&isProcess);
            if (!isProcess || pid == quillet.process().processId()) continue;
            QFile environment("/proc/" + entry + "/environ");
            if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(mark)) started << pid;
        }
        return started;
    }

    virtual PieConfiguration configuration() const { return PieConfiguration::defaultConfig(); }

    // The window of a new application process with windows of `className`.
    QString startProbe(const char* className) {
        auto& probe = *probes.emplace_back(std::make_unique<QProcess>());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(probeClassVariable, className);
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=RunningAppsProbe.DISABLED_Window", "--gtest_also_run_disabled_tests"});
        // Its first lines are the test framework's.
        QString window;
        const bool started = testing::eventually(
            [&] {
                while (window.isEmpty() && probe.canReadLine()) {
                    const QString line = QString::fromUtf8(probe.readLine()).trimmed();
                    if (line.startsWith("window ")) window = line.mid(7);
                }
                return !window.isEmpty();
            });
        return started ? window : QString();
    }

    // The window of a new terminal (xterm, uxterm) process.
    QString startTerminal(const QString& program, const QStringList& options = {}) {
        return startProgram(program, options + QStringList{"-e", "sleep", "infinity"});
    }

    // The window of a new process of `program`, which may have no desktop
    // entry and not say its process on its window.
    QString startProgram(const QString& program, const QStringList& arguments = {}) {
        auto& process = *probes.emplace_back(std::make_unique<QProcess>());
        process.start(program, arguments);
        if (!process.waitForStarted(endtoend::otherProcessGuardMs)) return {};
        // uxterm runs xterm in its own place, so the process keeps its id.
        const auto pid = static_cast<std::int32_t>(process.processId());
        QString window;
        const bool shown = testing::eventually(
            [&] {
                for (unsigned long client : clients())
                    if (x11->processOf(client) == pid) window = QString::number(client);
                return !window.isEmpty();
            });
        return shown ? window : QString();
    }

    // Closes the process of a window started above and waits until the
    // window manager no longer lists it.
    bool stop(const QString& window) {
        const auto pid = x11->processOf(window.toULong());
        for (auto& probe : probes)
            if (probe->state() != QProcess::NotRunning && pid == static_cast<std::int32_t>(probe->processId())) {
                probe->kill();
                probe->waitForFinished();
            }
        return testing::eventually([&] { return !clients().contains(window.toULong()); });
    }

    // A new terminal of `program` whose window takes the id of the closed
    // `window`, as the X server hands a closed client's ids to the next
    // one; a client of a test beside this one may take them first, and then
    // the terminal is started again.
    QString startTerminalInPlaceOf(const QString& program, const QString& window) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QString started = startTerminal(program);
            if (started.isEmpty() || started == window) return started;
            stop(started);
        }
        return {};
    }

    // Moves `window` to a workspace other than the current one, which is
    // shown again when the test ends.
    bool moveToAnotherWorkspace(const QString& window) {
        homeDesktop = x11->cardinal(x11->root(), "_NET_CURRENT_DESKTOP");
        if (!homeDesktop || x11->cardinal(x11->root(), "_NET_NUMBER_OF_DESKTOPS").value_or(1) < 2) return false;
        const unsigned long other = *homeDesktop == 0 ? 1 : 0;
        xdotool({"set_desktop_for_window", window, QString::number(other)});
        return testing::eventually([&] { return x11->cardinal(window.toULong(), "_NET_WM_DESKTOP") == other; });
    }

    QList<unsigned long> clients() const {
        QList<unsigned long> result;
        for (unsigned long client : x11->cardinals(x11->root(), "_NET_CLIENT_LIST")) result << client;
        return result;
    }

    static bool isActive(const QString& window) { return endtoend::isActiveWindow(window); }
    bool activate(const QString& window) const { return quillet.activate(window); }

    // A quick press and release of the running-apps menu's trigger. The
    // switch is made with the keys alone: the pointer rests in the hub, where
    // the pie opens around it. A pointer left near an edge by an earlier test
    // would lie over a sector of the pie pushed in from that edge.
    void quickSwitch() const {
        Display* display = x11->display();
        const int screen = DefaultScreen(display);
        xdotool({"mousemove", QString::number(DisplayWidth(display, screen) / 2),
                 QString::number(DisplayHeight(display, screen) / 2)});
        xdotool({"key", "super+Tab"});
    }

    // With `back` used just before `from`, a quick switch from `from` brings
    // `back` forward and starts no other window.
    void expectQuickSwitchBack(const QString& back, const QString& from) {
        ASSERT_TRUE(activate(back));
        ASSERT_TRUE(activate(from));
        const auto before = clients();
        const auto startedBefore = startedByQuillet();
        const QStringList shown = endtoend::visibleQuilletWindows();
        quickSwitch();
        EXPECT_TRUE(testing::eventually([&] { return isActive(back); }));
        // The program brings forward, or starts, as the trigger goes up and
        // before it reads the next press: once the pie that press opens is on
        // the screen, a start would have begun. Escape closes it unused.
        // A switch to another workspace may hide a window shown before (the
        // settings, with no tray to hold the icon): only a new one is the pie.
        const auto pieClosed = [&] {
            const QStringList now = endtoend::visibleQuilletWindows();
            return std::all_of(now.begin(), now.end(), [&](const QString& window) { return shown.contains(window); });
        };
        ASSERT_TRUE(testing::eventually(pieClosed))
            << "before: " << shown.join(' ').toStdString()
            << "; now: " << endtoend::visibleQuilletWindows().join(' ').toStdString();
        ASSERT_TRUE(quillet.holdUntilPieShows("super+Tab"));
        xdotool({"key", "Escape"});
        xdotool({"keyup", "Tab", "super"});
        EXPECT_TRUE((startedByQuillet() - startedBefore).isEmpty()) << "a program was started";
        EXPECT_EQ(clients().size(), before.size()) << "a window was launched";
    }

    std::shared_ptr<X11Connection> x11 = X11Connection::open();
    std::vector<std::unique_ptr<QProcess>> probes;
    std::optional<unsigned long> homeDesktop;
    endtoend::QuilletProcess quillet;
    QSet<qint64> startedBeforeTheTest;
};

TEST_F(RunningAppsEndToEnd, AQuickPressAndReleaseGoesBackToTheApplicationUsedBefore) {
    const QString zulu = startProbe("ZuluProbe");
    const QString alpha = startProbe("AlphaProbe");
    ASSERT_FALSE(zulu.isEmpty());
    ASSERT_FALSE(alpha.isEmpty());
    // In name order the one in front comes first: only the menu's memory of
    // the application used before puts Zulu first.
    expectQuickSwitchBack(zulu, alpha);
}

// Three xterms are one application and a uxterm (another desktop entry of the
// same program) another: the quick switch goes back to the xterm used last,
// not to the first one started.
TEST_F(RunningAppsEndToEnd, AQuickPressAndReleaseGoesBackToTheWindowUsedLastOfThatApplication) {
    if (QStandardPaths::findExecutable("xterm").isEmpty() || QStandardPaths::findExecutable("uxterm").isEmpty())
        GTEST_SKIP() << "xterm is missing";
    const QStringList xterms = {startTerminal("xterm"), startTerminal("xterm"), startTerminal("xterm")};
    const QString uxterm = startTerminal("uxterm");
    ASSERT_FALSE(xterms.contains(QString()));
    ASSERT_FALSE(uxterm.isEmpty());
    for (const QString& window : xterms) ASSERT_TRUE(activate(window));
    expectQuickSwitchBack(xterms[2], uxterm);
}

// A background xterm closes and a new one takes its window's id: the quick
// switch brings the new one forward, as nothing of the closed one is kept
// under that id, and starts no other.
TEST_F(RunningAppsEndToEnd, ANewXtermWithAClosedXtermsWindowIdIsBroughtForward) {
    if (QStandardPaths::findExecutable("xterm").isEmpty()) GTEST_SKIP() << "xterm is missing";
    const QString zulu = startProbe("ZuluProbe");
    const QString closed = startTerminal("xterm");
    ASSERT_FALSE(zulu.isEmpty());
    ASSERT_FALSE(closed.isEmpty());
    ASSERT_TRUE(activate(closed));
    ASSERT_TRUE(activate(zulu));
    ASSERT_TRUE(stop(closed));

    const QString reused = startTerminalInPlaceOf("xterm", closed);
    ASSERT_EQ(reused, closed) << "no new xterm took the closed one's window id";
    expectQuickSwitchBack(reused, zulu);
}

// xfontsel has no desktop entry: it is an application of its own all the
// same, and the quick switch goes back to it.
TEST_F(RunningAppsEndToEnd, AQuickPressAndReleaseGoesBackToAProgramWithoutADesktopEntry) {
    for (const char* program : {"xfontsel", "xterm"})
        if (QStandardPaths::findExecutable(program).isEmpty()) GTEST_SKIP() << program << " is missing";
    const QString fonts = startProgram("xfontsel");
    const QString terminal = startTerminal("xterm");
    ASSERT_FALSE(fonts.isEmpty());
    ASSERT_FALSE(terminal.isEmpty());
    expectQuickSwitchBack(fonts, terminal);
}

// An xterm of 5 x 2 characters is too small to count as a window to bring
// forward; it runs all the same, and the quick switch brings it forward
// rather than starting another, from another workspace too, as it does a
// window of any size.
TEST_F(RunningAppsEndToEnd, ARunningApplicationWhoseOnlyWindowIsSmallIsBroughtForwardNotStarted) {
    if (QStandardPaths::findExecutable("xterm").isEmpty()) GTEST_SKIP() << "xterm is missing";
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "on another workspace" : "on the current workspace");
        const QString zulu = startProbe("ZuluProbe");
        const QString small = startTerminal("xterm", {"-geometry", "5x2"});
        ASSERT_FALSE(zulu.isEmpty());
        ASSERT_FALSE(small.isEmpty());
        ASSERT_LT(endtoend::windowGeometry(small).width(), 100);
        if (elsewhere) {
            ASSERT_TRUE(moveToAnotherWorkspace(small));
        }
        expectQuickSwitchBack(small, zulu);
        EXPECT_EQ(x11->cardinal(x11->root(), "_NET_CURRENT_DESKTOP"),
                  x11->cardinal(small.toULong(), "_NET_WM_DESKTOP"));
        ASSERT_TRUE(stop(small));
        ASSERT_TRUE(stop(zulu));
    }
}

// The app-commands menu (Ctrl+Alt+C) offers Quit in its right half and Hide
// in its left one for xterm and for xfontsel, which has no desktop entry.
class AppCommandsOfSeveralProcessesEndToEnd : public RunningAppsEndToEnd {
protected:
    void TearDown() override {
        xdotool({"keyup", "c", "alt", "ctrl"});
        RunningAppsEndToEnd::TearDown();
    }

    PieConfiguration configuration() const override {
        PieConfiguration config = PieConfiguration::defaultConfig();
        for (Orbik& menu : config.menus)
            if (menu.kind == OrbikKind::appCommands) menu.hotkey = {8, HotkeyMask::control | HotkeyMask::option};
        for (const char* id : {"debian-xterm", "wmclass:XFontSel"}) {
            AppSubMenu commands;
            commands.bundleIdentifier = id;
            commands.entries = {testing::builtInEntry(AppSubMenuEntry::Kind::quitApp),
                                testing::builtInEntry(AppSubMenuEntry::Kind::hideApp)};
            config.appSubMenus.push_back(commands);
        }
        return config;
    }

    bool isMinimised(const QString& window) const {
        const auto states = x11->atoms(window.toULong(), "_NET_WM_STATE");
        return std::find(states.begin(), states.end(), x11->atom("_NET_WM_STATE_HIDDEN")) != states.end();
    }
};

// Two processes of one program are one application: its Quit asks the
// windows of both to close, its Hide minimises both.
TEST_F(AppCommandsOfSeveralProcessesEndToEnd, QuitAndHideReachEveryProcessOfTheApplication) {
    for (const char* program : {"xterm", "xfontsel"})
        if (QStandardPaths::findExecutable(program).isEmpty()) GTEST_SKIP() << program << " is missing";
    struct Case {
        const char* name;
        QStringList command;
        int dx;
        bool quits;
    };
    const QStringList xterm{"xterm", "-e", "sleep", "infinity"};
    const Case cases[] = {
        {"Quit XTerm", xterm, 110, true},
        {"Quit XFontSel", {"xfontsel"}, 110, true},
        {"Hide XTerm", xterm, -110, false},
    };
    for (const Case& c : cases) {
        const QStringList windows{startProgram(c.command.front(), c.command.mid(1)),
                                  startProgram(c.command.front(), c.command.mid(1))};
        ASSERT_FALSE(windows.contains(QString())) << c.name;
        for (const QString& window : windows) ASSERT_TRUE(activate(window)) << c.name;
        const auto done = [&] {
            return std::all_of(windows.begin(), windows.end(), [&](const QString& window) {
                return c.quits ? !clients().contains(window.toULong()) : isMinimised(window);
            });
        };
        ASSERT_TRUE(quillet.chooseInPie("ctrl+alt+c", c.dx, done)) << c.name;
    }
}

// With an accessibility bus and the settings window, read as a screen reader
// reads it.
class RunningAppsSettingsEndToEnd : public RunningAppsEndToEnd {
protected:
    void SetUp() override {
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        ASSERT_TRUE(quillet.markIntroductionSeen());
        RunningAppsEndToEnd::SetUp();
        if (IsSkipped()) return;
        screen = std::make_unique<endtoend::AtspiScreen>(quillet.environment());
        if (!screen->isConnected()) GTEST_SKIP() << "the accessibility library does not start";
    }

    qint64 pid() { return quillet.process().processId(); }

    // Shows the settings of the running program, as a launcher does.
    void openSettings() {
        ASSERT_TRUE(quillet.startAgain());
        ASSERT_TRUE(screen->waitFor(pid(), "New menu", "push button")) << screen->dump(pid()).toStdString();
    }

    // Opens the "Add app" pull-down and chooses its first entry by keyboard:
    // the first running application by name.
    void addFirstOfferedApp() {
        const auto addApp = screen->waitFor(pid(), "Add app", "push button");
        ASSERT_TRUE(addApp) << screen->dump(pid()).toStdString();
        const QStringList before = endtoend::visibleQuilletWindows();
        endtoend::clickAt(addApp->centre());
        // Keys pressed before the menu shows would go to the window.
        ASSERT_TRUE(testing::eventually([&] { return endtoend::visibleQuilletWindows().size() > before.size(); }))
            << "the Add app menu does not open";
        xdotool({"key", "Down"});
        xdotool({"key", "Return"});
    }

    // The applications with a command set in the saved configuration once it
    // has one.
    QStringList savedCommandSets() const {
        const QJsonObject saved = quillet.savedConfigOnce(
            [](const QJsonObject& c) { return !c.value("appSubMenus").toArray().isEmpty(); }, "a command set");
        QStringList ids;
        for (const QJsonValue& set : saved.value("appSubMenus").toArray())
            ids << set.toObject().value("bundleIdentifier").toString();
        return ids;
    }

    std::unique_ptr<endtoend::AtspiScreen> screen;
};

// A uxterm that takes the window id of a closed xterm is offered as itself
// in "Add app", not as the xterm that had the id before.
TEST_F(RunningAppsSettingsEndToEnd, AUxtermWithAClosedXtermsWindowIdIsOfferedAsItselfInAddApp) {
    for (const char* program : {"xterm", "uxterm"})
        if (QStandardPaths::findExecutable(program).isEmpty()) GTEST_SKIP() << program << " is missing";
    const QString zulu = startProbe("ZuluProbe");
    const QString closed = startTerminal("xterm");
    ASSERT_FALSE(zulu.isEmpty());
    ASSERT_FALSE(closed.isEmpty());
    // The xterm closes in the background: the program sees no switch then.
    ASSERT_TRUE(activate(closed));
    ASSERT_TRUE(activate(zulu));
    ASSERT_TRUE(stop(closed));
    const QString reused = startTerminalInPlaceOf("uxterm", closed);
    ASSERT_EQ(reused, closed) << "no new uxterm took the closed xterm's window id";
    ASSERT_TRUE(activate(reused));

    ASSERT_NO_FATAL_FAILURE(openSettings());
    // By name the uxterm comes before the Zulu probe: the first one offered.
    ASSERT_NO_FATAL_FAILURE(addFirstOfferedApp());
    EXPECT_EQ(savedCommandSets().join(", ").toStdString(), "debian-uxterm");
}

}  // namespace
}  // namespace quillet
