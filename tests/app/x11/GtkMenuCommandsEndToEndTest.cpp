// A GTK program's menu commands, which the program reads over a connection
// of the GTK program's own: listed in the settings, pressed from the "App
// commands" pie, and a program that stops answering holds nothing up.
#include <signal.h>

#include <algorithm>

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/ModifierMasks.h"
#include "models/PieConfiguration.h"
#include "support/CommandSetEntries.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::QuilletProcess;
using endtoend::xdotool;
using testing::eventually;
using testing::otherProcessGuardMs;

const QString gtkAppId = QStringLiteral("quillet-gtk-menu-app");

struct GtkMenuCommandsEndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        ASSERT_TRUE(quillet.markIntroductionSeen());
        // "App commands" on Ctrl+Alt+C (C is virtual key 8), over two
        // sectors: File › Save holds the right half, Tile Left the left one.
        PieConfiguration config = PieConfiguration::defaultConfig();
        auto menu = std::find_if(config.menus.begin(), config.menus.end(),
                                 [](const Orbik& m) { return m.kind == OrbikKind::appCommands; });
        ASSERT_NE(menu, config.menus.end());
        menu->hotkey = {8, HotkeyMask::control | HotkeyMask::option};
        AppSubMenu commands;
        commands.bundleIdentifier = gtkAppId;
        commands.entries = {testing::menuCommandEntry({"File", "Save"}),
                            testing::builtInEntry(AppSubMenuEntry::Kind::tileLeft)};
        config.appSubMenus = {commands};
        ASSERT_TRUE(quillet.writeConfig(config));
        ASSERT_TRUE(quillet.writeDesktopEntry(gtkAppId, "GTK menu application", "QuilletGtkMenuApp"));
        ASSERT_TRUE(quillet.start());

        gtkApp.setProcessEnvironment(quillet.environment());
        testing::endWithThisProcess(gtkApp);
        gtkApp.start(QUILLET_GTK_MENU_APP, {});
        ASSERT_TRUE(eventually([&] { return output().contains("ready"); })) << "the GTK program does not show";
        ASSERT_TRUE(eventually([&] {
            gtkWindow = endtoend::run("xdotool", {"search", "--onlyvisible", "--pid",
                                                  QString::number(gtkApp.processId())})
                            .section('\n', 0, 0);
            return !gtkWindow.isEmpty();
        }));
    }
    void TearDown() override {
        if (gtkApp.processId() > 0) kill(pid_t(gtkApp.processId()), SIGCONT);
        xdotool({"keyup", "c", "space", "alt", "ctrl"});
        testing::stopProcess(gtkApp);
    }

    QString output() {
        printed += QString::fromUtf8(gtkApp.readAllStandardOutput());
        return printed;
    }
    // Puts the GTK window in front, and waits until the program has read so.
    bool activateGtkWindow() { return quillet.activate(gtkWindow); }
    // Ends the program as the session does, and whether it ended.
    bool endsOnTerminate() {
        quillet.process().terminate();
        return quillet.process().waitForFinished(otherProcessGuardMs) &&
               quillet.process().exitStatus() == QProcess::NormalExit;
    }

    QuilletProcess quillet;
    QProcess gtkApp;
    QString gtkWindow;
    QString printed;
};

TEST_F(GtkMenuCommandsEndToEnd, ItsCommandIsListedInTheSettingsAndPressedFromThePie) {
    ASSERT_TRUE(activateGtkWindow());

    // The settings page of the application reads its menus and offers them.
    endtoend::AtspiScreen screen(quillet.environment());
    ASSERT_TRUE(screen.isConnected());
    const qint64 pid = quillet.process().processId();
    ASSERT_TRUE(quillet.startAgain());
    const auto row = screen.waitFor(pid, "GTK menu application", "list item");
    ASSERT_TRUE(row) << screen.dump(pid).toStdString();
    endtoend::clickAt(row->centre());
    const auto offered = screen.waitFor(pid, [](const endtoend::AtspiScreen::Control& c) {
        return c.name.contains(QStringLiteral("Save")) && c.role == QStringLiteral("push button");
    });
    EXPECT_TRUE(offered) << screen.dump(pid).toStdString();

    // Chosen from the pie over the GTK window, the command is pressed there;
    // chosen again, after the reader that pressed it has made way for
    // another, it is pressed again.
    for (int chosen = 1; chosen <= 2; ++chosen) {
        ASSERT_TRUE(activateGtkWindow());
        EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", 110, [&] { return output().count("triggered Save") == chosen; }))
            << "choice " << chosen << ": " << output().toStdString();
    }
    EXPECT_TRUE(endsOnTerminate());
}

// A stopped program answers nothing: the pie opens all the same, the read
// gives up in its time, the other menus keep opening and the program ends
// when the session ends it.
TEST_F(GtkMenuCommandsEndToEnd, AStoppedProgramHoldsNothingUp) {
    ASSERT_TRUE(activateGtkWindow());
    ASSERT_EQ(kill(pid_t(gtkApp.processId()), SIGSTOP), 0);

    EXPECT_TRUE(quillet.holdUntilPieShows("ctrl+alt+c"));
    xdotool({"keyup", "c", "alt", "ctrl"});
    EXPECT_TRUE(quillet.hasCaughtUp());
    EXPECT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space")) << "the Main menu does not open";
    xdotool({"keyup", "space", "alt", "ctrl"});
    EXPECT_TRUE(quillet.hasCaughtUp());
    EXPECT_TRUE(endsOnTerminate());
}

}  // namespace
}  // namespace quillet
