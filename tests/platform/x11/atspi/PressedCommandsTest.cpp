// Commands pressed in GTK programs, some of which ask in a modal dialog, at
// once or after a wait: the connection a command runs in stays open,
// whatever is pressed elsewhere or in the same program, however long the
// command waits or the program is stopped, and however the pressing program
// ends, so that the program goes on answering its dialog's keys and later
// presses; its open files do not grow with the presses; and nothing of the
// pressing program's is left once the programs have ended.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "models/AppMenuCommand.h"
#include "models/AppMenuItemInfo.h"
#include "platform/Platform.h"
#include "platform/x11/PressKeeper.h"
#include "platform/x11/QtSerialQueue.h"
#include "platform/x11/TerminationSignals.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Connection.h"
#include "services/commands/AppMenuCommandReader.h"
#include "services/commands/PieSubActionRunner.h"
#include "support/AtspiSession.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "support/UnhurriedScheduler.h"

namespace quillet {
namespace {

using testing::eventually;
using testing::otherProcessGuardMs;

// The commands the pressing program presses, one a line: the program's
// process, then the titles of the command's path, apart by tabs; or "wait",
// for a line on its standard input. A line that starts with "late\t" is for
// a program that stops as it is pressed (GtkMenuApplication's
// "--answers-late"): it is let go on once the press has been given up on,
// and answers it too late.
constexpr const char* pressesToMake = "QUILLET_TEST_PRESSES";

// The program, as far as its presses go: it presses the commands it is given
// one after another on a queue, as the App commands pie does, says
// "pressed" after each, "waiting" where it waits, and "all pressed" after
// the last, then runs until it is ended, and a termination signal ends it
// as it ends the program.
TEST(PressingProgram, DISABLED_Run) {
    if (!qEnvironmentVariableIsSet(pressesToMake)) GTEST_SKIP();
    TerminationSignals::install([] { QCoreApplication::quit(); });
    auto queues = std::make_shared<QtSerialQueueFactory>();
    Platform platform;
    platform.scheduler = std::make_shared<testing::UnhurriedScheduler>();
    platform.queues = queues;
    platform.accessibility =
        std::make_shared<X11Accessibility>(X11Connection::open(), queues, QStringList{QUILLET_ATSPI_READER_FILE});
    Platform::install(platform);
    queues->make(QStringLiteral("presses"))->async([] {
        for (const QString& line : qEnvironmentVariable(pressesToMake).split('\n', Qt::SkipEmptyParts)) {
            if (line == QStringLiteral("wait")) {
                std::printf("waiting\n");
                std::fflush(stdout);
                std::string answer;
                std::getline(std::cin, answer);
                continue;
            }
            QStringList fields = line.split('\t');
            const bool late = fields.front() == QStringLiteral("late");
            if (late) fields.removeFirst();
            const std::int32_t pid = fields.takeFirst().toInt();
            const std::vector<QString> path(fields.begin(), fields.end());
            std::optional<AppMenuItemInfo> found;
            // Menus are filled in after a program's window appears.
            testing::eventuallyWithoutEvents(
                [&] { return (found = AppMenuCommandReader::item(pid, path, std::nullopt)).has_value(); });
            if (found) PieSubActionRunner::press({path.back(), found->path, found->shortcut, found->element}, pid);
            if (found && late) kill(pid, SIGCONT);
            std::printf(found ? "pressed\n" : "not found\n");
            std::fflush(stdout);
        }
        std::printf("all pressed\n");
        std::fflush(stdout);
    });
    QCoreApplication::exec();
    queues->waitForTasks(std::chrono::milliseconds(250));
    Platform::uninstall();
    // A helper of the test rather than a test: the display it leaves, the
    // dialog open, is the test's to judge.
    std::fflush(nullptr);
    std::_Exit(0);
}

// The state of a process as /proc tells it: 'T' for stopped.
char stateOf(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray stat = status.readAll();
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd >= 0 && nameEnd + 2 < stat.size() ? stat[nameEnd + 2] : char(0);
}


// Starts the pressing program, to press `presses` (see pressesToMake).
void startPressing(QProcess& pressing, const QString& presses) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(pressesToMake, presses);
    pressing.setProcessEnvironment(environment);
    testing::endWithThisProcess(pressing);
    pressing.start(QStringLiteral("/proc/%1/exe").arg(getpid()),
                   {"--gtest_filter=PressingProgram.DISABLED_Run", "--gtest_also_run_disabled_tests"});
}

// One of the GTK programs pressed in.
class GtkProgram {
public:
    bool start(const QStringList& options = {}) {
        auto environment = QProcessEnvironment::systemEnvironment();
        // Where it offers readers a connection of its own, as in a session.
        environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
        process_.setProcessEnvironment(environment);
        testing::endWithThisProcess(process_);
        process_.start(QUILLET_GTK_MENU_APP, QStringList{"--no-focus"} + options);
        return eventually([&] { return output().contains("ready"); }, otherProcessGuardMs);
    }
    ~GtkProgram() { testing::stopProcess(process_); }

    std::int32_t pid() const { return std::int32_t(process_.processId()); }
    QString output() {
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return output_;
    }
    void end() { testing::stopProcess(process_); }

private:
    QProcess process_;
    QString output_;
};

QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(otherProcessGuardMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The files a process has open.
int openFiles(pid_t pid) {
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::System | QDir::NoDotAndDotDot).size());
}

struct Ending {
    const char* name;
    // The signal that ends the pressing program; 0: it runs on.
    int signal;
    int programs;
    // Presses of File › Save in each program but the first.
    int savesEach;
    // Presses of File › Save in the first program while its dialog is open.
    int savesBesideDialog = 0;
    // The first program answers the press of Save As… only after the
    // pressing program has given up waiting for the answer.
    bool answersLate = false;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class PressedCommandsTest : public ::testing::TestWithParam<Ending> {};

// The first program is pressed its New, then its Save As…, which asks in a
// modal dialog (which it may answer only after the pressing program gave up
// waiting), then its Save while the dialog is open; then the others their
// Save. However the pressing program ends, or if it runs on, the first
// program's dialog answers its keys. Once the programs end, nothing of the
// pressing program's is left: neither a reader nor the keeper.
TEST_P(PressedCommandsTest, ADialogAPressOpenedAnswersItsKeysAndNothingIsLeftOnceItsProgramsEnd) {
    if (!testing::AtspiSession::enter()) return;
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
    const Ending ending = GetParam();
    // What the pressing program leaves behind comes to this process, to be
    // seen and reaped here.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    testing::AtspiSession session;
    session.startBus();
    std::vector<std::unique_ptr<GtkProgram>> programs;
    QString presses;
    for (int i = 0; i < ending.programs; ++i) {
        auto& program = programs.emplace_back(std::make_unique<GtkProgram>());
        ASSERT_TRUE(program->start(i == 0 && ending.answersLate ? QStringList{"--answers-late"} : QStringList{}))
            << "GTK program " << i << " does not show";
        const QString pid = QString::number(program->pid());
        if (i == 0) {
            // A program that answers late answers nothing before.
            if (!ending.answersLate) presses += pid + "\tFile\tNew\n";
            presses += (ending.answersLate ? "late\t" : "") + pid + "\tFile\tSave As…\n";
            for (int save = 0; save < ending.savesBesideDialog; ++save) presses += pid + "\tFile\tSave\n";
            presses += "wait\n";
            continue;
        }
        for (int save = 0; save < ending.savesEach; ++save) presses += pid + "\tFile\tSave\n";
    }

    const int openBefore = openFiles(pid_t(programs[0]->pid()));
    QProcess pressing;
    startPressing(pressing, presses);
    QString said;
    const auto hasSaid = [&](const char* what) {
        return eventually(
            [&] {
                said += QString::fromUtf8(pressing.readAllStandardOutput());
                return said.contains(what);
            },
            otherProcessGuardMs);
    };
    // The dialog asks, and is typed in, as a user types a file's name.
    ASSERT_TRUE(hasSaid("waiting")) << said.toStdString();
    ASSERT_TRUE(eventually([&] { return programs[0]->output().contains("dialog open"); }));
    const QString dialog = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Save As$"});
    ASSERT_FALSE(dialog.isEmpty());
    const auto typeIntoDialog = [&](const char* key) {
        ASSERT_TRUE(eventually([&] {
            xdotool({"windowactivate", "--sync", dialog});
            return xdotool({"getactivewindow"}) == dialog;
        }));
        xdotool({"key", key});
    };
    typeIntoDialog("a");
    EXPECT_TRUE(eventually([&] { return programs[0]->output().count("triggered Save\n") == ending.savesBesideDialog; }))
        << programs[0]->output().toStdString() << said.toStdString();
    pressing.write("\n");
    ASSERT_TRUE(hasSaid("all pressed")) << said.toStdString();
    EXPECT_FALSE(said.contains("not found")) << said.toStdString();
    for (std::size_t i = 1; i < programs.size(); ++i)
        EXPECT_TRUE(eventually([&] { return programs[i]->output().count("triggered Save") == ending.savesEach; }))
            << "GTK program " << i << ": " << programs[i]->output().toStdString();

    // What the pressing program started and runs now, and later what of it
    // is left.
    const auto leftOf = [&](pid_t parent) {
        std::vector<pid_t> left = testing::childrenRunning(parent, QUILLET_PRESS_KEEPER_FILE);
        for (const pid_t reader : testing::childrenRunning(parent, QUILLET_ATSPI_READER_FILE)) left.push_back(reader);
        return left;
    };
    const pid_t pressingPid = pid_t(pressing.processId());
    const std::vector<pid_t> started = leftOf(pressingPid);
    if (ending.signal) {
        kill(pressingPid, ending.signal);
        EXPECT_TRUE(pressing.waitForFinished(otherProcessGuardMs));
        if (ending.signal == SIGTERM) {
            EXPECT_TRUE(pressing.exitStatus() == QProcess::NormalExit && pressing.exitCode() == 0)
                << "the termination signal was not handled";
        }
    }

    typeIntoDialog("b");
    typeIntoDialog("Escape");
    EXPECT_TRUE(eventually([&] { return programs[0]->output().contains("dialog closed"); }))
        << "the program does not answer its dialog's keys";
    // The program keeps the connections its commands were pressed over (and
    // the socket it opened for them at the first, and the reader's), a few
    // at most.
    EXPECT_LE(openFiles(pid_t(programs[0]->pid())), openBefore + 2 + PressKeeper::keptForEachProgram);

    // What is left comes to this process as the pressing program ends, to
    // be seen and reaped here: the reader ends with it, the keeper once the
    // programs have closed what it holds.
    testing::stopProcess(pressing);
    for (auto& program : programs) program->end();
    EXPECT_TRUE(eventually([&] { return leftOf(getpid()).empty(); }))
        << leftOf(getpid()).size() << " left running once the programs ended";
    for (const pid_t left : leftOf(getpid())) kill(left, SIGKILL);
    for (const pid_t left : started) waitpid(left, nullptr, 0);
}

// A command that waits before its dialog, as one that asks a printer or a
// network share does; the cases differ in what happens meanwhile.
struct SlowCommand {
    const char* name;
    // The program stops itself as the command starts, and is let go on only
    // once the press has long been answered and another program pressed.
    bool stopped;
    // Presses of File › Save in the same program while the dialog is open.
    int savesBesideDialog;
};

void PrintTo(const SlowCommand& command, std::ostream* out) { *out << command.name; }

class SlowCommandTest : public ::testing::TestWithParam<SlowCommand> {};

// Whatever the program does between the press and its dialog, and whatever
// is pressed while the dialog is open, the dialog takes keys and closes with
// Escape, and presses made meanwhile run at once, not after the dialog.
TEST_P(SlowCommandTest, ItsDialogAnswersItsKeysAndPressesMeanwhileRunAtOnce) {
    if (!testing::AtspiSession::enter()) return;
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
    const SlowCommand command = GetParam();
    testing::AtspiSession session;
    session.startBus();
    GtkProgram slow, other;
    ASSERT_TRUE(slow.start(command.stopped ? QStringList{"--stops-when-slow"} : QStringList{}));
    ASSERT_TRUE(other.start());
    const QString pid = QString::number(slow.pid());
    QString presses = pid + "\tFile\tSave Slowly…\n" + QString::number(other.pid()) + "\tFile\tSave\nwait\n";
    for (int save = 0; save < command.savesBesideDialog; ++save) presses += pid + "\tFile\tSave\n";
    presses += "wait\n";

    QProcess pressing;
    startPressing(pressing, presses);
    QString said;
    const auto hasSaid = [&](const char* what, int times = 1) {
        return eventually(
            [&] {
                said += QString::fromUtf8(pressing.readAllStandardOutput());
                return said.count(what) >= times;
            },
            otherProcessGuardMs);
    };
    ASSERT_TRUE(hasSaid("waiting")) << said.toStdString();
    EXPECT_TRUE(eventually([&] { return other.output().contains("triggered Save\n"); })) << other.output().toStdString();
    if (command.stopped) {
        // The press was answered, and the reader has gone on to another
        // program: whatever waited on the answer has given up long since.
        ASSERT_TRUE(eventually([&] { return stateOf(pid_t(slow.pid())) == 'T'; }));
        kill(pid_t(slow.pid()), SIGCONT);
    }
    ASSERT_TRUE(eventually([&] { return slow.output().contains("dialog open"); }, otherProcessGuardMs))
        << slow.output().toStdString();
    pressing.write("\n");
    // When each press ran, for people to read: not a check.
    QElapsedTimer sincePressing;
    sincePressing.start();
    QStringList ran;
    EXPECT_TRUE(eventually([&] {
        while (slow.output().count("triggered Save\n") > ran.size())
            ran << QString::number(double(sincePressing.elapsed()) / 1000, 'f', 2);
        return ran.size() == command.savesBesideDialog;
    })) << "presses wait for the dialog: " << slow.output().toStdString();
    std::cout << "presses beside the dialog ran after " << ran.join(QStringLiteral(", ")).toStdString() << " s\n";
    ASSERT_TRUE(hasSaid("waiting", 2)) << said.toStdString();
    EXPECT_FALSE(said.contains("not found")) << said.toStdString();
    EXPECT_FALSE(slow.output().contains("dialog closed")) << slow.output().toStdString();

    const QString dialog = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Save Slowly$"});
    ASSERT_FALSE(dialog.isEmpty());
    for (const char* key : {"x", "Escape"}) {
        ASSERT_TRUE(eventually([&] {
            xdotool({"windowactivate", "--sync", dialog});
            return xdotool({"getactivewindow"}) == dialog;
        }));
        xdotool({"key", key});
    }
    EXPECT_TRUE(eventually([&] { return slow.output().contains("dialog closed x\n"); }))
        << "the program does not answer its dialog's keys: " << slow.output().toStdString();
    pressing.write("\n");
    EXPECT_TRUE(hasSaid("all pressed")) << said.toStdString();
    testing::stopProcess(pressing);
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, SlowCommandTest,
                         ::testing::Values(SlowCommand{"pressesOverTheDialog", false, 5},
                                           SlowCommand{"stoppedAsItStarts", true, 1}),
                         [](const ::testing::TestParamInfo<SlowCommand>& info) { return info.param.name; });

struct Pressed {
    const char* name;
    // A Qt program, reached over the shared bus, which it answers on a
    // thread of its own; else a GTK program, reached over connections of
    // its own.
    bool qt;
    const char* menu;
    const char* command;
};

void PrintTo(const Pressed& pressed, std::ostream* out) { *out << pressed.name; }

class PressedCommandsOpenFilesTest : public ::testing::TestWithParam<Pressed> {};

// A command pressed again and again in one program leaves a few of the
// pressing program's connections open in it at most, however often it is
// pressed: those of its last presses.
TEST_P(PressedCommandsOpenFilesTest, AHundredPressesInOneProgramLeaveAFewOfItsFilesOpenAtMost) {
    if (!testing::AtspiSession::enter()) return;
    const Pressed pressed = GetParam();
    testing::AtspiSession session;
    session.startBus();
    GtkProgram gtk;
    if (pressed.qt) {
        QProcessEnvironment accessible;
        accessible.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        ASSERT_TRUE(session.startApplication(QUILLET_QT_MENU_APP, {}, accessible)) << "the Qt program does not show";
    } else {
        ASSERT_TRUE(gtk.start()) << "the GTK program does not show";
    }
    const pid_t pid = pressed.qt ? pid_t(session.pid()) : pid_t(gtk.pid());
    const auto output = [&] { return pressed.qt ? session.output() : gtk.output(); };
    constexpr int presses = 100;
    // A GTK program opens a socket for readers' connections of their own at
    // the first; then there are the reader's connection, those held for the
    // commands pressed last, and the one a press is under way over.
    const int listener = pressed.qt ? 0 : 1, reader = pressed.qt ? 0 : 1,
              kept = pressed.qt ? 0 : PressKeeper::keptForEachProgram + 1;
    QString script;
    for (int press = 0; press < presses; ++press)
        script += QString::number(pid) + '\t' + pressed.menu + '\t' + pressed.command + '\n';

    const int before = openFiles(pid);
    QProcess pressing;
    startPressing(pressing, script);
    QString said;
    int most = before;
    ASSERT_TRUE(eventually(
        [&] {
            most = std::max(most, openFiles(pid));
            said += QString::fromUtf8(pressing.readAllStandardOutput());
            return said.contains("all pressed");
        },
        otherProcessGuardMs * 2))
        << said.toStdString();
    EXPECT_EQ(said.count("pressed\n") - 1, presses) << said.toStdString();
    const QString triggered = QStringLiteral("triggered ") + pressed.command;
    EXPECT_TRUE(eventually([&] { return output().count(triggered) == presses; })) << output().toStdString();
    EXPECT_LE(most, before + listener + reader + kept) << "open files while pressed";
    std::cout << "open files of the pressed program: " << before << " before, at most " << most << " while pressed, "
              << openFiles(pid) << " after " << presses << " presses\n";
    testing::stopProcess(pressing);
}

INSTANTIATE_TEST_SUITE_P(Programs, PressedCommandsOpenFilesTest,
                         ::testing::Values(Pressed{"gtk", false, "File", "Save"}, Pressed{"qt", true, "Edit", "Find…"}),
                         [](const ::testing::TestParamInfo<Pressed>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(HowThePressingProgramEnds, PressedCommandsTest,
                         ::testing::Values(Ending{"terminated", SIGTERM, 6, 1}, Ending{"killed", SIGKILL, 6, 1},
                                           Ending{"runningOn", 0, 10, 2, 2}, Ending{"answeringLate", 0, 1, 0, 0, true}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
