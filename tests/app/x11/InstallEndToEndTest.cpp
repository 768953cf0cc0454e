// Installs the build into a prefix of its own, as a user keeps Quillet, and
// starts it the way the desktop's application menu does.
#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "QuilletProcess.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::run;

struct Result {
    int exitCode = -1;
    QString output;
};

Result runToEnd(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(testing::otherProcessGuardMs)) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The started program inherits gio's output: it goes nowhere, so that no
// pipe of this test closes under it or is held open by it.
int launch(const QString& entry, const QProcessEnvironment& environment) {
    QProcess gio;
    gio.setProcessEnvironment(environment);
    gio.setStandardOutputFile(QProcess::nullDevice());
    gio.setStandardErrorFile(QProcess::nullDevice());
    gio.start("gio", {"launch", entry});
    return gio.waitForFinished(testing::otherProcessGuardMs) ? gio.exitCode() : -1;
}

bool isRunning(qint64 pid) { return ::kill(pid_t(pid), 0) == 0; }

QStringList settingsWindows() {
    return run("xdotool", {"search", "--onlyvisible", "--name", "Settings$"}).split('\n', Qt::SkipEmptyParts);
}

struct Installed : ::testing::Test {
    void SetUp() override {
        for (const char* tool : {"cmake", "xdotool", "gio", "desktop-file-validate"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is missing";
        // This very build: the test programs live in its "tests" folder.
        const QString build = QCoreApplication::applicationDirPath() + "/..";
        const Result install = runToEnd("cmake", {"--install", build, "--prefix", prefix});
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    void TearDown() override {
        // The instance the desktop entry started is no child of this test,
        // and it must not outlive it: it would hold the next test's hotkeys.
        // An open introduction window can hold a quit back, so it is killed
        // when asking is not enough.
        if (startedPid <= 0) return;
        ::kill(pid_t(startedPid), SIGTERM);
        if (!testing::eventually([&] { return !isRunning(startedPid); }, 5000)) ::kill(pid_t(startedPid), SIGKILL);
    }

    QTemporaryDir root;
    // A space, so the entry's command line must be quoted to work.
    QString prefix = root.filePath("my prefix");
    QString entry = prefix + "/share/applications/quillet.desktop";
    endtoend::QuilletProcess quillet;
    qint64 startedPid = 0;
};

TEST_F(Installed, TheDesktopEntryValidatesAndStartsQuilletOrHandsOverToIt) {
    EXPECT_TRUE(QFile::exists(prefix + "/bin/quillet"));
    EXPECT_TRUE(QSvgRenderer(prefix + "/share/icons/hicolor/scalable/apps/quillet.svg").isValid());
    const Result validation = runToEnd("desktop-file-validate", {entry});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
    EXPECT_TRUE(validation.output.isEmpty()) << validation.output.toStdString();

    // Started from the application menu: a fresh home is introduced.
    ASSERT_EQ(launch(entry, quillet.environment()), 0);
    ASSERT_TRUE(testing::eventually([] { return !endtoend::visibleQuilletWindows().isEmpty(); }));
    startedPid = run("xdotool", {"getwindowpid", endtoend::visibleQuilletWindows().first()}).toLongLong();
    ASSERT_GT(startedPid, 0);
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(startedPid)), prefix + "/bin/quillet");

    // Started again: the running one shows its settings.
    ASSERT_TRUE(settingsWindows().isEmpty());
    ASSERT_EQ(launch(entry, quillet.environment()), 0);
    EXPECT_TRUE(testing::eventually([] { return !settingsWindows().isEmpty(); }));
}

}  // namespace
}  // namespace quillet
