// Starts the real program on the test display with a fresh home and drives it
// like a user: hold the main menu's hotkey, point at a sector, let go.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "models/PieConfiguration.h"
#include "models/json/Json.h"

namespace quillet {
namespace {

const QString snippetText = QStringLiteral("Hello from the Main pie");

// Runs a helper program to its end and gives its output.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QStringList visibleQuilletWindows() {
    return run("xdotool", {"search", "--onlyvisible", "--class", "quillet"}).split('\n', Qt::SkipEmptyParts);
}

void xdotool(const QStringList& arguments) { run("xdotool", arguments); }

struct EndToEnd : ::testing::Test {
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        const QString data = home.filePath("data");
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
        write(data + "/Quillet/config.json", QByteArray::fromStdString(json::write(config.toJson(), json::Style::Pretty)));
        write(data + "/applications/quillet-e2e-probe.desktop",
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Probe\nExec=touch %1\n").arg(marker()).toUtf8());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data);
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        QDir().mkpath(home.filePath("run"));
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "xcb");
        quillet.setProcessEnvironment(env);
        quillet.setProcessChannelMode(QProcess::ForwardedChannels);
        quillet.start(QCoreApplication::applicationDirPath() + "/../quillet", {});
        ASSERT_TRUE(quillet.waitForStarted(5000));
        // Ready once a window of it shows: a fresh home gets the permissions
        // introduction after the triggers are registered.
        ASSERT_TRUE(QTest::qWaitFor([] { return !visibleQuilletWindows().isEmpty(); }, 10000));
        xdotool({"mousemove", "700", "450"});
    }
    void TearDown() override {
        xdotool({"keyup", "space", "alt", "ctrl"});
        if (quillet.state() != QProcess::NotRunning) {
            quillet.terminate();
            if (!quillet.waitForFinished(5000)) quillet.kill();
        }
    }

    static void write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString marker() const { return home.filePath("probe-started"); }

    // Holds Ctrl+Alt+Space until the pie shows, then points `dx` to the side
    // of its centre.
    bool openMainPieAndPoint(int dx) {
        const QStringList before = visibleQuilletWindows();
        xdotool({"keydown", "ctrl+alt+space"});
        if (!QTest::qWaitFor([&] { return visibleQuilletWindows().size() > before.size(); }, 5000)) return false;
        xdotool({"mousemove_relative", "--", QString::number(dx), "0"});
        return true;
    }

    QTemporaryDir home;
    QProcess quillet;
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
    second.setProcessEnvironment(quillet.processEnvironment());
    second.start(quillet.program(), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !settingsWindows().isEmpty(); }, 5000));
    EXPECT_EQ(quillet.state(), QProcess::Running);
}

}  // namespace
}  // namespace quillet
