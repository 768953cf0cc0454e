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
#include <QTest>

#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "support/Artifacts.h"

namespace quillet {
namespace {

using endtoend::run;
using endtoend::xdotool;

const QString snippetText = QStringLiteral("Hello from the Main pie");

struct EndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        // The "Main" menu: a snippet on the right half, a test application on the left.
        PieConfiguration config = PieConfiguration::defaultConfig();
        Orbik& main = config.menus.at(0);
        ASSERT_EQ(main.name, "Main");
        OrbikItem snippet, launch;
        snippet.title = "Snippet";
        snippet.action = MenuAction::snippet(snippetText);
        snippet.sectorIndex = 0;
        launch.title = "Probe";
        launch.action = MenuAction::launchApp("quillet-e2e-probe");
        launch.sectorIndex = 1;
        main.items = {snippet, launch};
        main.rotationDegrees = 0;
        ASSERT_TRUE(quillet.writeConfig(config));
        ASSERT_TRUE(quillet.write(quillet.dataHome() + "/applications/quillet-e2e-probe.desktop",
                                  QStringLiteral("[Desktop Entry]\nType=Application\nName=Probe\nExec=touch %1\n")
                                      .arg(marker())
                                      .toUtf8()));
        ASSERT_TRUE(quillet.start());
        xdotool({"mousemove", "700", "450"});
    }
    void TearDown() override { xdotool({"keyup", "space", "alt", "ctrl"}); }

    QString marker() const { return scratch.filePath("probe-started"); }

    // Holds Ctrl+Alt+Space until the pie shows, then points `dx` to the side
    // of its centre.
    bool openMainPieAndPoint(int dx) {
        if (!quillet.holdUntilPieShows("ctrl+alt+space")) return false;
        xdotool({"mousemove_relative", "--", QString::number(dx), "0"});
        return true;
    }

    QTemporaryDir scratch;
    endtoend::QuilletProcess quillet;
};

TEST_F(EndToEnd, HotkeyOpensTheMainPieAndTheChosenItemsRun) {
    ASSERT_TRUE(openMainPieAndPoint(0));
    const QString artefacts = QCoreApplication::applicationDirPath() + "/artifacts";
    QDir().mkpath(artefacts);
    run("import", {"-window", "root", artefacts + "/main-pie.png"});
    xdotool({"mousemove_relative", "--", "110", "0"});
    xdotool({"keyup", "space"});
    xdotool({"keyup", "alt", "ctrl"});
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == snippetText; }, 5000))
        << "clipboard: " << QGuiApplication::clipboard()->text().toStdString();

    ASSERT_TRUE(openMainPieAndPoint(-110));
    xdotool({"keyup", "space"});
    xdotool({"keyup", "alt", "ctrl"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker()); }, 5000));
}

TEST_F(EndToEnd, StartingItAgainOpensTheSettingsOfTheRunningOne) {
    const auto settingsWindows = [] {
        return run("xdotool", {"search", "--onlyvisible", "--name", "Settings$"});
    };
    ASSERT_TRUE(settingsWindows().isEmpty());
    QProcess second;
    second.setProcessEnvironment(quillet.process().processEnvironment());
    second.start(quillet.process().program(), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !settingsWindows().isEmpty(); }, 5000));
    EXPECT_EQ(quillet.process().state(), QProcess::Running);

    // Two columns: the sidebar, a one-point line at 360, the detail column.
    const QString window = settingsWindows().split('\n', Qt::SkipEmptyParts).constFirst();
    const QString shot = testing::artifactPath("settings-window.png");
    QImage image;
    const bool drawn = QTest::qWaitFor(
        [&] {
            run("import", {"-window", window, shot});
            image = QImage(shot);
            if (image.width() <= 362) return false;
            const int y = image.height() / 2;
            const QRgb line = image.pixel(360, y);
            return line != image.pixel(359, y) && line != image.pixel(361, y) &&
                   image.pixel(300, y) == image.pixel(359, y);
        },
        5000);
    EXPECT_TRUE(drawn) << "no column divider at 360 in " << shot.toStdString();
}

}  // namespace
}  // namespace quillet
