// Starts the real program with a command set for the application in front,
// opens the "App commands" pie from its hotkey and chooses a window command.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/ModifierMasks.h"
#include "models/PieConfiguration.h"

// Xlib comes last: its names clash with Qt's.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace quillet {
namespace {

using endtoend::ProbeWindow;
using endtoend::xdotool;

const QString frontAppId = QStringLiteral("quillet-e2e-tiling");

AppSubMenuEntry builtIn(AppSubMenuEntry::Kind kind) {
    AppSubMenuEntry entry;
    entry.kind = kind;
    return entry;
}

using Switch = endtoend::QuilletProcess::AccessibilitySwitch;

struct AppCommandsEndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
    }
    void TearDown() override { xdotool({"keyup", "c", "alt", "ctrl"}); }

    // The program with the "App commands" menu on Ctrl+Alt+C and a command set
    // for the probe's application, on a session whose accessibility switch
    // stands at `position`; a first start, so the permissions introduction
    // opens over it.
    static void start(endtoend::QuilletProcess& quillet, Switch position) {
        if (!quillet.startAccessibilityBus(position)) GTEST_SKIP() << "no accessibility bus";
        PieConfiguration config = PieConfiguration::defaultConfig();
        auto menu = std::find_if(config.menus.begin(), config.menus.end(),
                                 [](const Orbik& m) { return m.kind == OrbikKind::appCommands; });
        ASSERT_NE(menu, config.menus.end());
        ASSERT_EQ(menu->name, "App commands");
        // Ctrl+Alt+C (C is virtual key 8).
        menu->hotkey = {8, HotkeyMask::control | HotkeyMask::option};
        // Two sectors, turned by the menu's -22.5°: tileRight holds the
        // right half, tileLeft the left one.
        AppSubMenu commands;
        commands.bundleIdentifier = frontAppId;
        commands.entries = {builtIn(AppSubMenuEntry::Kind::tileRight), builtIn(AppSubMenuEntry::Kind::tileLeft)};
        config.appSubMenus = {commands};
        ASSERT_TRUE(quillet.writeConfig(config));
        ASSERT_TRUE(quillet.writeDesktopEntry(frontAppId, "Tiling probe", "TilingProbe"));
        ASSERT_TRUE(quillet.start());
    }
};

// The window manager tiles: the desktop's accessibility support, which only
// reading other applications' menus needs, may be on or off.
TEST_F(AppCommandsEndToEnd, TheFrontApplicationsCommandsOpenFromTheHotkeyAndTileLeftTilesItsWindow) {
    for (const Switch position : {Switch::on, Switch::off}) {
        SCOPED_TRACE(position == Switch::on ? "accessibility on" : "accessibility off");
        endtoend::QuilletProcess quillet;
        start(quillet, position);
        if (HasFatalFailure() || IsSkipped()) return;
        ProbeWindow front("TilingProbe");
        ASSERT_TRUE(front.activate());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect leftHalf(area.x(), area.y(), area.width() / 2, area.height());
        ASSERT_NE(front.frame(), leftHalf);

        EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", -110, [&] { return front.frame() == leftHalf; }))
            << "frame " << front.frame().x() << "," << front.frame().y() << " " << front.frame().width() << "x"
            << front.frame().height();
        EXPECT_EQ(quillet.accessibilitySwitch(), position == Switch::on);
    }
}

// A tile takes a maximised or full-screen window out of that state first, and
// puts what shows of it against the work area's edges: here a window that
// draws its own title bar, with invisible borders around what shows.
TEST_F(AppCommandsEndToEnd, TileRightTakesAWindowOutOfMaximisedOrFullScreenAndShowsItOnTheRightHalf) {
    endtoend::QuilletProcess quillet;
    start(quillet, Switch::off);
    if (HasFatalFailure() || IsSkipped()) return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect rightHalf(area.x() + area.width() / 2, area.y(), area.width() - area.width() / 2, area.height());
    const std::vector<const char*> maximised{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
        fullScreen{"_NET_WM_STATE_FULLSCREEN"};
    for (const auto& states : {maximised, fullScreen}) {
        SCOPED_TRACE(states.front());
        ProbeWindow front("TilingProbe", testing::headerBarBorders);
        front.askForStates(states);
        ASSERT_TRUE(testing::eventually([&] {
            return front.hasState(states.front()) && front.redrawForItsState() &&
                   front.visibleFrame().width() > rightHalf.width();
        }));
        ASSERT_TRUE(front.activate());

        EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", 110, [&] {
            // Out of the state, and drawn for it.
            const bool out = !front.hasState(states.front());
            return out && front.redrawForItsState() && front.visibleFrame() == rightHalf;
        })) << "shows " << front.visibleFrame().x() << "," << front.visibleFrame().y() << " "
            << front.visibleFrame().width() << "x" << front.visibleFrame().height();
    }
}

// Quick keys typed right after the hotkey, as fast as a user types them, each
// choose in the pie the hotkey opens, also while the window command chosen a
// moment before is still being carried out: the keyboard is the pie's from
// the hotkey on, and none of those keys reaches the application in front.
TEST_F(AppCommandsEndToEnd, QuickKeysRightAfterTheHotkeyChooseAndNeverReachTheApplication) {
    endtoend::QuilletProcess quillet;
    quillet.keepLog();
    start(quillet, Switch::off);
    if (HasFatalFailure() || IsSkipped()) return;
    ProbeWindow front("TilingProbe");
    ASSERT_TRUE(front.activate());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect leftHalf(area.x(), area.y(), area.width() / 2, area.height());
    xdotool({"mousemove", QString::number(endtoend::QuilletProcess::pieCentre().x()),
             QString::number(endtoend::QuilletProcess::pieCentre().y())});
    const auto chosen = [&] {
        QStringList commands;
        for (const QString& line : quillet.logLines(QStringLiteral("sub-action ")))
            commands << line.section(QStringLiteral("sub-action "), 1).section(' ', 0, 0);
        return commands;
    };
    // The sectors' quick keys: 0 tiles right, 1 tiles left.
    QStringList expected;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        xdotool({"keydown", "ctrl", "alt", "keydown", "c", "keyup", "c", "key", "0", "keydown", "c", "keyup", "c",
                 "key", "1", "keyup", "alt", "keyup", "ctrl"});
        expected << "tileRight" << "tileLeft";
        EXPECT_TRUE(testing::eventually([&] { return chosen() == expected && front.frame() == leftHalf; }))
            << "chosen: " << chosen().join(", ").toStdString();
    }
    const std::set<unsigned> quickKeys{XKeysymToKeycode(front.display(), XK_0), XKeysymToKeycode(front.display(), XK_1),
                                       XKeysymToKeycode(front.display(), XK_c)};
    for (const auto& key : front.keyPresses())
        EXPECT_FALSE(quickKeys.contains(key.keycode)) << "the application got key " << key.keycode;
}

// Switching the desktop's accessibility support on lets every program of the
// session read every window from then on, and the desktop keeps it for later
// sessions: the program leaves it to the user's Allow, also where a menu it
// opens would read other applications' menus.
TEST_F(AppCommandsEndToEnd, TheAccessibilitySwitchGoesOnOnlyWhenTheUserClicksAllow) {
    endtoend::QuilletProcess quillet;
    // On the accessibility bus whatever the switch says, so that the test
    // finds the button as a screen reader would.
    quillet.setEnvironment("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    start(quillet, Switch::off);
    if (HasFatalFailure() || IsSkipped()) return;
    endtoend::AtspiScreen screen(quillet.environment());
    ASSERT_TRUE(screen.isConnected());
    const auto allow = screen.waitFor(quillet.process().processId(), "Allow Accessibility", "push button");
    ASSERT_TRUE(allow) << screen.dump(quillet.process().processId()).toStdString();

    EXPECT_FALSE(testing::eventually([&] { return quillet.accessibilitySwitch() != false; }, 5000))
        << "switched " << (quillet.accessibilitySwitch() ? "on" : "to nothing") << " before any click";
    ASSERT_TRUE(quillet.hasCaughtUp());
    EXPECT_EQ(quillet.accessibilitySwitch(), false);

    endtoend::clickAt(allow->centre());
    EXPECT_TRUE(testing::eventually([&] { return quillet.accessibilitySwitch() == true; }));
}

// The introduction opens with the keyboard on none of its controls: Return
// takes its default, Continue (window commands need no grant), and never
// presses Allow.
TEST_F(AppCommandsEndToEnd, ReturnAtTheIntroductionAsItOpensContinuesAndLeavesTheSwitchOff) {
    endtoend::QuilletProcess quillet;
    start(quillet, Switch::off);
    if (HasFatalFailure() || IsSkipped()) return;
    unsigned long introduction = 0;
    ASSERT_TRUE(testing::eventually([&] { return (introduction = endtoend::onlyQuilletWindow("^Permissions$")) != 0; }));
    xdotool({"windowactivate", "--sync", QString::number(introduction)});
    xdotool({"key", "Return"});
    // Allow would leave the window up and switch accessibility on.
    EXPECT_TRUE(testing::eventually([&] {
        return endtoend::onlyQuilletWindow("^Permissions$") == 0 || quillet.accessibilitySwitch() != false;
    }));
    EXPECT_EQ(endtoend::onlyQuilletWindow("^Permissions$"), 0ul) << "Return did not continue";
    ASSERT_TRUE(quillet.hasCaughtUp());
    EXPECT_EQ(quillet.accessibilitySwitch(), false);
}

}  // namespace
}  // namespace quillet
