#pragma once

// Tests that read other applications over a real accessibility bus: a session
// bus of their own (so the bus ends with the test), the accessibility bus on
// it, and a small Qt application with menus, run from the test program
// itself. Each of them ends with the test, however it ends. Where the buses
// cannot be had the test is skipped.
#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>

#include "support/ChildProcesses.h"
#include "support/Eventually.h"

namespace quillet::testing {

// Ends the run of one test inside its session, which tells the outer run to
// skip it. What the session started ends with the run.
[[noreturn]] inline void skipTest(const char* reason) {
    std::fprintf(stderr, "skipping: %s\n", reason);
    std::exit(77);
}

// The application whose menus the tests read: File (New ⌃N, Save ⌃⇧S, a
// separator, Export › PDF and PNG ⌃P, Revert disabled, and Open Recent, a
// menu with nothing in it) and Edit (Undo ⌃Z). With `hugeTitle` in its
// environment File ends in a command whose title is that many "W"s.
// Prints "ready" once on the screen, then "triggered" and the title of each
// command chosen. Run it from a disabled test of the program.
inline constexpr const char* hugeTitle = "QUILLET_ATSPI_HUGE_TITLE";

inline void runMenuApplication() {
    QMainWindow window;
    auto add = [&](QMenu* menu, const char* title, const char* keys = nullptr) {
        QAction* action = menu->addAction(QString::fromUtf8(title));
        if (keys) action->setShortcut(QKeySequence(QString::fromUtf8(keys)));
        QObject::connect(action, &QAction::triggered, [title] {
            std::printf("triggered %s\n", title);
            std::fflush(stdout);
        });
        return action;
    };
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    add(file, "New", "Ctrl+N");
    add(file, "Save", "Ctrl+Shift+S");
    file->addSeparator();
    QMenu* exportMenu = file->addMenu(QStringLiteral("Export"));
    add(exportMenu, "PDF");
    add(exportMenu, "PNG", "Ctrl+P");
    add(file, "Revert")->setEnabled(false);
    // Filled when opened in the programs that have such menus; never here.
    file->addMenu(QStringLiteral("Open Recent"));
    if (const qsizetype length = qEnvironmentVariableIntValue(hugeTitle); length > 0)
        file->addAction(QString(length, QLatin1Char('W')));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    add(edit, "Undo", "Ctrl+Z");
    // Tests beside this one type into windows of their own: take no focus.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.resize(400, 300);
    window.show();
    // Ready once the window manager has taken the window on: a window gone
    // while it does so may stay in its list (openbox's), as if the test had
    // left it on the display.
    if (!eventually([&] { return window.windowHandle() && window.windowHandle()->isExposed(); })) return;
    std::printf("ready\n");
    std::fflush(stdout);
    QApplication::exec();
}

class AtspiSession {
public:
    // Set in the inner run and in the application it starts.
    static constexpr const char* insideSession = "QUILLET_ATSPI_SESSION";
    static constexpr const char* menuApplication = "QUILLET_ATSPI_MENU_APP";

    // True inside the session. In the outer run the current test runs again
    // inside its own session bus, its result becomes this run's, and the
    // answer is false. Only the current test is skipped there where the
    // buses cannot be had: the tests after it in the run still run.
    static bool enter() {
        if (qEnvironmentVariableIsSet(insideSession)) return true;
        const auto skip = [](const char* reason) { GTEST_SKIP() << reason; };
        PrivateSessionBus session;
        if (session.address().isEmpty()) {
            skip("no session bus can be started");
            return false;
        }
        QProcess inner;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(insideSession, "1");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", session.address());
        // Switching accessibility on in there must not reach the user's own
        // desktop settings, where the launcher would otherwise keep it.
        environment.insert("GSETTINGS_BACKEND", "memory");
        inner.setProcessEnvironment(environment);
        inner.setProcessChannelMode(QProcess::ForwardedChannels);
        endWithThisProcess(inner);
        inner.start(self(), {"--gtest_filter=" + currentTest()});
        // CTest's time-out of the test guards against a hang.
        inner.waitForFinished(-1);
        if (inner.exitCode() == 77) skip("no accessibility bus");
        else EXPECT_EQ(inner.exitCode(), 0);
        return false;
    }

    // Whether this process is the menu application.
    static bool isMenuApplication() { return qEnvironmentVariableIsSet(menuApplication); }

    ~AtspiSession() {
        app_.kill();
        app_.waitForFinished(-1);
        stopProcess(bus_);
    }

    // The accessibility bus, with accessibility switched on.
    void startBus() {
        const QString launcher = "/usr/libexec/at-spi-bus-launcher";
        if (!QFile::exists(launcher)) skipTest("at-spi2-core is not installed");
        endWithThisProcess(bus_, SIGTERM);
        bus_.start(launcher, {"--launch-immediately"});
        auto busAnswers = [] {
            return QProcess::execute("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus",
                                                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"}) == 0;
        };
        if (!eventually(busAnswers, otherProcessGuardMs)) skipTest("the accessibility bus does not start");
        QProcess::execute("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                        "string:IsEnabled", "variant:boolean:true"});
    }

    // Runs `test` (the disabled test that runs the menu application) of this
    // program with `extra` in its environment; false when it never says it
    // is ready.
    bool startMenuApplication(const QString& test, const QProcessEnvironment& extra = {}) {
        QProcessEnvironment environment;
        environment.insert(menuApplication, "1");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert(extra);
        return startApplication(self(), {"--gtest_filter=" + test, "--gtest_also_run_disabled_tests"}, environment);
    }

    // Runs another program with menus, which prints "ready" once it shows,
    // as the application, in place of the one before; false when it never
    // does.
    bool startApplication(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& extra = {}) {
        if (app_.state() != QProcess::NotRunning) {
            app_.kill();
            app_.waitForFinished(-1);
        }
        output_.clear();
        auto environment = QProcessEnvironment::systemEnvironment();
        // Where a GTK program offers readers a connection of its own, as in
        // a session, where this folder is short: its path in the test's
        // cache folder would be too long for a socket's, and the program
        // would be reached over the shared bus only.
        environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
        environment.insert(extra);
        app_.setProcessEnvironment(environment);
        endWithThisProcess(app_);
        app_.start(program, arguments);
        return eventually([&] { return output().contains("ready"); }, otherProcessGuardMs);
    }

    // Ends the accessibility bus as a crash would, and starts another, which
    // the launcher serves at a new address; applications reach the bus when
    // they start, so the one running is left on the old bus.
    void restartBus() {
        QProcess children;
        children.start("pgrep", {"-P", QString::number(bus_.processId()), "dbus-daemon"});
        children.waitForFinished(-1);
        const QString daemon = QString::fromUtf8(children.readAllStandardOutput()).trimmed();
        if (daemon.isEmpty()) skipTest("the accessibility bus has no daemon of its own");
        ::kill(pid_t(daemon.toInt()), SIGKILL);
        // The launcher ends with its bus; it is ended where it does not.
        if (!bus_.waitForFinished(otherProcessGuardMs)) stopProcess(bus_);
        startBus();
    }

    std::int32_t pid() const { return std::int32_t(app_.processId()); }

    // Writes `line` to the application's input.
    void tell(const QByteArray& line) { app_.write(line + '\n'); }

    // Everything the application printed so far.
    QString output() {
        output_ += QString::fromUtf8(app_.readAllStandardOutput());
        return output_;
    }

private:
    static QString self() { return QStringLiteral("/proc/%1/exe").arg(QCoreApplication::applicationPid()); }

    static QString currentTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return QStringLiteral("%1.%2").arg(info->test_suite_name(), info->name());
    }

    QProcess bus_;
    QProcess app_;
    QString output_;
};

}  // namespace quillet::testing
