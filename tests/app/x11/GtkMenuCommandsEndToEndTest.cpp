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
        // sectors: the first command holds the right half, the second the
        // left one.
        PieConfiguration config = PieConfiguration::defaultConfig();
        auto menu = std::find_if(config.menus.begin(), config.menus.end(),
                                 [](const Orbik& m) { return m.kind == OrbikKind::appCommands; });
        ASSERT_NE(menu, config.menus.end());
        menu->hotkey = {8, HotkeyMask::control | HotkeyMask::option};
        AppSubMenu commands;
        commands.bundleIdentifier = gtkAppId;
        commands.entries = entries();
        config.appSubMenus = {commands};
        ASSERT_TRUE(quillet.writeConfig(config));
        ASSERT_TRUE(quillet.writeDesktopEntry(gtkAppId, "GTK menu application", "QuilletGtkMenuApp"));
        ASSERT_TRUE(quillet.start());

        gtkApp.setProcessEnvironment(quillet.environment());
        testing::endWithThisProcess(gtkApp);
        gtkApp.start(QUILLET_GTK_MENU_APP, arguments());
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

    virtual std::vector<AppSubMenuEntry> entries() const {
        return {testing::menuCommandEntry({"File", "Save"}), testing::builtInEntry(AppSubMenuEntry::Kind::tileLeft)};
    }
    virtual QStringList arguments() const { return {}; }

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

// The program as an editor holding text, which greys Select All while its
// window is inactive, and Undo as there is nothing to undo.
struct GtkEditorCommandsEndToEnd : GtkMenuCommandsEndToEnd {
    std::vector<AppSubMenuEntry> entries() const override {
        return {testing::menuCommandEntry({"Edit", "Select All"}), testing::menuCommandEntry({"Edit", "Undo"})};
    }
    QStringList arguments() const override { return {"--text=hello world"}; }

    // Whether the program last said its window is active.
    bool saysActive() {
        const QStringList lines = output().split('\n', Qt::SkipEmptyParts);
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const QString& l) { return l == "active" || l == "inactive"; });
        return last != lines.rend() && *last == "active";
    }
};

// The pie's keyboard grab counts as a loss of the focus in a GTK program,
// which greys Select All while the pie is open: chosen, it is pressed once
// the program has the keyboard back, and selects the text. Undo, greyed
// for good, is not pressed.
TEST_F(GtkEditorCommandsEndToEnd, ACommandGreyedOnlyWhileThePieHoldsTheKeyboardRuns) {
    ASSERT_TRUE(activateGtkWindow());
    ASSERT_TRUE(eventually([&] { return saysActive(); })) << output().toStdString();

    EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", 110, [&] { return output().contains("selected 0-11 of 11"); }))
        << output().toStdString();
    EXPECT_TRUE(output().contains("inactive")) << "the keyboard grab greyed nothing";

    // Whatever Undo's choice pressed is pressed before Select All, chosen
    // after it, runs again.
    ASSERT_TRUE(activateGtkWindow());
    EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", -110, [] { return true; }));
    ASSERT_TRUE(activateGtkWindow());
    EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", 110, [&] { return output().count("triggered Select All") == 2; }))
        << output().toStdString();
    ASSERT_TRUE(output().contains("pressed Select All")) << "the program tells no press";
    EXPECT_FALSE(output().contains("pressed Undo")) << output().toStdString();
}

}  // namespace
}  // namespace quillet
