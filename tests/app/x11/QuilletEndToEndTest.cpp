// Starts the real program on the test display with a fresh home and drives it
// like a user: hold the main menu's hotkey, point at a sector, let go.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::run;
using endtoend::xdotool;

// Checks the built program from outside, with keys and pointer moves sent through xdotool, and
// judges it by what it leaves behind: text on the clipboard, a file on disk, windows on the
// display. The fixture prepares a menu of two halves and a desktop entry, then starts the program,
// so a test begins with it already running. One test picks both halves of the pie in turn; the
// other starts a second instance and studies the settings window that the first one opens.
const QString mainSnippet = QStringLiteral("Hello from the Main pie");

struct EndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        // The "Main" menu: a snippet on the right half, a test application on the left.
        ASSERT_TRUE(
            quillet.writeConfig(endtoend::mainMenuOfHalves({"Snippet", MenuAction::snippet(mainSnippet)},
                                                           {"Probe", MenuAction::launchApp("quillet-e2e-probe")})));
        ASSERT_TRUE(quillet.writeDesktopEntry("quillet-e2e-probe", "Probe", "QuilletE2EProbe", "touch " + marker()));
        // Comes last, so that the menu and the desktop entry are on disk before the program
        // launches.
        ASSERT_TRUE(quillet.start());
    }
    // Runs after a failed ASSERT too, so keys held by a test that stopped halfway do not stay down
    // on the display.
    void TearDown() override { xdotool({"keyup", "space", "alt", "ctrl"}); }

    QString marker() const { return scratch.filePath("probe-started"); }

    QTemporaryDir scratch;
    // Declared after scratch and so destroyed before it: the program is stopped while the marker's
    // folder still exists.
    endtoend::QuilletProcess quillet;
};

TEST_F(EndToEnd, HotkeyOpensTheMainPieAndTheChosenItemsRun) {
    xdotool({"mousemove", "700", "450"});
    ASSERT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space"));
    // A picture for people to look at; no check reads it.
    run("import", {"-window", "root", testing::artifactPath("main-pie.png")});
    xdotool({"keyup", "space", "alt", "ctrl"});

    // 110 points right of the centre picks the snippet; -110 below picks the application, whose
    // command creates the marker file.
    EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+space", 110,
                                    [] { return QGuiApplication::clipboard()->text() == mainSnippet; }))
        << "clipboard: " << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+space", -110, [&] { return QFile::exists(marker()); }));
}

TEST_F(EndToEnd, StartingItAgainOpensTheSettingsOfTheRunningOne) {
    const auto settingsWindows = [] {
        return run("xdotool", {"search", "--onlyvisible", "--name", "Settings$"});
    };
    ASSERT_TRUE(settingsWindows().isEmpty());
    // True only once the second process has exited with code 0.
    ASSERT_TRUE(quillet.startAgain());
    ASSERT_TRUE(testing::eventually([&] { return !settingsWindows().isEmpty(); }));
    EXPECT_EQ(quillet.process().state(), QProcess::Running);

    // Two columns: the sidebar, a one-point line at 360, the detail column.
    const QString window = settingsWindows().split('\n', Qt::SkipEmptyParts).constFirst();
    const QString shot = testing::artifactPath("settings-window.png");
    QImage image;
    const bool drawn = testing::eventually(
        [&] {
            run("import", {"-window", window, shot});
            image = QImage(shot);
            // Column 361 is read below. A failed capture gives a null image of width 0, which is
            // turned away here too.
            if (image.width() <= 362) return false;
            const int y = image.height() / 2;
            const QRgb line = image.pixel(360, y);
            // The line must differ from both neighbours, and the sidebar must have one colour at
            // 300 and 359.
            return line != image.pixel(359, y) && line != image.pixel(361, y) &&
                   image.pixel(300, y) == image.pixel(359, y);
        });
    EXPECT_TRUE(drawn) << "no column divider at 360 in " << shot.toStdString();
}

}  // namespace
}  // namespace quillet
