// Starts the real program with other applications running, each in a process
// of its own or several, and switches between them with the running-apps
// menu's trigger (Super+Tab): a quick press and release goes back to the
// application used before the one in front.
#include <cstdio>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"

#include <X11/Xlib.h>

namespace quillet {
namespace {

using endtoend::ProbeWindow;
using endtoend::xdotool;

const char* probeClassVariable = "QUILLET_E2E_PROBE_CLASS";

// Another application, as the test program run again: one window of the
// class given, until it is stopped.
TEST(RunningAppsProbe, DISABLED_Window) {
    if (!qEnvironmentVariableIsSet(probeClassVariable)) GTEST_SKIP();
    const QByteArray className = qgetenv(probeClassVariable);
    ProbeWindow window(className.constData());
    std::printf("window %lu\n", window.id());
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(window.display(), &event);
    }
}

class RunningAppsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        ASSERT_TRUE(quillet.writeConfig(PieConfiguration::defaultConfig()));
        ASSERT_TRUE(quillet.writeDesktopEntry("quillet-e2e-zulu", "Zulu probe", "ZuluProbe"));
        ASSERT_TRUE(quillet.writeDesktopEntry("quillet-e2e-alpha", "Alpha probe", "AlphaProbe"));
        ASSERT_TRUE(quillet.start());
    }
    void TearDown() override {
        xdotool({"keyup", "Tab", "super"});
        for (auto& probe : probes) {
            probe->kill();
            probe->waitForFinished();
        }
    }

    // The window of a new application process with windows of `className`.
    QString startProbe(const char* className) {
        auto& probe = *probes.emplace_back(std::make_unique<QProcess>());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(probeClassVariable, className);
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=RunningAppsProbe.DISABLED_Window", "--gtest_also_run_disabled_tests"});
        // Its first lines are the test framework's.
        QString window;
        const bool started = testing::eventually(
            [&] {
                while (window.isEmpty() && probe.canReadLine()) {
                    const QString line = QString::fromUtf8(probe.readLine()).trimmed();
                    if (line.startsWith("window ")) window = line.mid(7);
                }
                return !window.isEmpty();
            });
        return started ? window : QString();
    }

    // The window of a new terminal (xterm, uxterm) process.
    QString startTerminal(const QString& program) {
        auto& terminal = *probes.emplace_back(std::make_unique<QProcess>());
        terminal.start(program, {"-e", "sleep", "infinity"});
        if (!terminal.waitForStarted(endtoend::otherProcessGuardMs)) return {};
        // uxterm runs xterm in its own place, so the process keeps its id.
        const auto pid = static_cast<std::int32_t>(terminal.processId());
        QString window;
        const bool shown = testing::eventually(
            [&] {
                for (unsigned long client : x11->cardinals(x11->root(), "_NET_CLIENT_LIST"))
                    if (x11->processOf(client) == pid) window = QString::number(client);
                return !window.isEmpty();
            });
        return shown ? window : QString();
    }

    bool isActive(const QString& window) const {
        return QString::number(x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW").value_or(0)) == window;
    }

    bool activate(const QString& window) const {
        return testing::eventually(
            [&] {
                if (isActive(window)) return true;
                xdotool({"windowactivate", window});
                return false;
            });
    }

    // A quick press and release of the running-apps menu's trigger. The
    // switch is made with the keys alone: the pointer rests in the hub, where
    // the pie opens around it. A pointer left near an edge by an earlier test
    // would lie over a sector of the pie pushed in from that edge.
    void quickSwitch() const {
        Display* display = x11->display();
        const int screen = DefaultScreen(display);
        xdotool({"mousemove", QString::number(DisplayWidth(display, screen) / 2),
                 QString::number(DisplayHeight(display, screen) / 2)});
        xdotool({"key", "super+Tab"});
    }

    std::shared_ptr<X11Connection> x11 = X11Connection::open();
    std::vector<std::unique_ptr<QProcess>> probes;
    endtoend::QuilletProcess quillet;
};

TEST_F(RunningAppsEndToEnd, AQuickPressAndReleaseGoesBackToTheApplicationUsedBefore) {
    const QString zulu = startProbe("ZuluProbe");
    const QString alpha = startProbe("AlphaProbe");
    ASSERT_FALSE(zulu.isEmpty());
    ASSERT_FALSE(alpha.isEmpty());
    // In name order the one in front comes first: only the menu's memory of
    // the application used before puts Zulu first.
    ASSERT_TRUE(activate(zulu));
    ASSERT_TRUE(activate(alpha));
    quickSwitch();
    EXPECT_TRUE(testing::eventually([&] { return isActive(zulu); }));
}

// Three xterms are one application and a uxterm (another desktop entry of the
// same program) another: the quick switch goes back to the xterm used last,
// not to the first one started.
TEST_F(RunningAppsEndToEnd, AQuickPressAndReleaseGoesBackToTheWindowUsedLastOfThatApplication) {
    if (QStandardPaths::findExecutable("xterm").isEmpty() || QStandardPaths::findExecutable("uxterm").isEmpty())
        GTEST_SKIP() << "xterm is missing";
    const QStringList xterms = {startTerminal("xterm"), startTerminal("xterm"), startTerminal("xterm")};
    const QString uxterm = startTerminal("uxterm");
    ASSERT_FALSE(xterms.contains(QString()));
    ASSERT_FALSE(uxterm.isEmpty());
    for (const QString& window : xterms) ASSERT_TRUE(activate(window));
    ASSERT_TRUE(activate(uxterm));
    quickSwitch();
    EXPECT_TRUE(testing::eventually([&] { return isActive(xterms[2]); }));
}

}  // namespace
}  // namespace quillet
