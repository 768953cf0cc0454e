// A keystroke sector clicked while the trigger's own key is still held: the
// key must reach the application in front, and the log must only say it was
// sent when it can arrive.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::run;
using endtoend::xdotool;

// The virtual key code of X.
constexpr std::int64_t xKey = 7;

TEST(TriggerHeldKeystroke, TheKeyReachesTheTerminalInFront) {
    if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("xterm").isEmpty())
        GTEST_SKIP() << "xdotool or xterm is missing";
    endtoend::QuilletProcess quillet;
    ASSERT_TRUE(quillet.writeConfig(endtoend::mainMenuOfHalves({"Type x", MenuAction::keystroke(xKey, 0)},
                                                                {"Other", MenuAction::snippet("unused")})));
    ASSERT_TRUE(quillet.start());

    // A terminal that writes the first character typed into it to a file.
    QTemporaryDir scratch;
    const QString typed = scratch.filePath("typed");
    QProcess terminal;
    testing::endWithThisProcess(terminal);
    terminal.start("xterm", {"-geometry", "80x24+300+200", "-e", "sh", "-c",
                             QStringLiteral("stty raw -echo; dd bs=1 count=1 of=%1 2>/dev/null").arg(typed)});
    ASSERT_TRUE(terminal.waitForStarted(testing::otherProcessGuardMs));
    QString window;
    ASSERT_TRUE(testing::eventually(
        [&] {
            window = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(terminal.processId())});
            return !window.isEmpty();
        }));
    xdotool({"windowactivate", "--sync", window.split('\n').constFirst()});
    xdotool({"mousemove", "700", "450"});

    ASSERT_TRUE(quillet.holdUntilPieShows("ctrl+alt+space"));
    xdotool({"mousemove_relative", "--", "110", "0"});
    xdotool({"click", "1"});
    // The trigger's key is still down.
    // dd makes the file as it starts and writes to it when the key comes.
    const bool arrived = testing::eventually([&] { return QFileInfo(typed).size() > 0; });
    xdotool({"keyup", "space"});
    xdotool({"keyup", "alt", "ctrl"});
    ASSERT_TRUE(arrived);
    QFile file(typed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("x"));
    terminal.kill();
    terminal.waitForFinished(5000);
}

}  // namespace
}  // namespace quillet
