// Starts the real program with a command set for the application in front,
// opens the "App commands" pie from its hotkey and chooses a window command.
#include <algorithm>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "QuilletProcess.h"
#include "models/ModifierMasks.h"
#include "models/PieConfiguration.h"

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

struct AppCommandsEndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        // Without accessibility the program offers no window command.
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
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
    void TearDown() override { xdotool({"keyup", "c", "alt", "ctrl"}); }

    endtoend::QuilletProcess quillet;
};

TEST_F(AppCommandsEndToEnd, TheFrontApplicationsCommandsOpenFromTheHotkeyAndTileLeftTilesItsWindow) {
    ProbeWindow front("TilingProbe");
    ASSERT_TRUE(front.activate());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect leftHalf(area.x(), area.y(), area.width() / 2, area.height());
    ASSERT_NE(front.frame(), leftHalf);

    EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", -110, [&] { return front.frame() == leftHalf; }))
        << "frame " << front.frame().x() << "," << front.frame().y() << " " << front.frame().width() << "x"
        << front.frame().height();
}

}  // namespace
}  // namespace quillet
