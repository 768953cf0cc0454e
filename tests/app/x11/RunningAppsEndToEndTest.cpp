// Starts the real program with two other applications running, each in a
// process of its own, and switches between them with the running-apps menu's
// trigger (Super+Tab): a quick press and release goes back to the application
// used before the one in front.
#include <cstdio>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "QuilletProcess.h"
#include "models/PieConfiguration.h"
#include "platform/x11/X11Connection.h"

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
        const bool started = QTest::qWaitFor(
            [&] {
                while (window.isEmpty() && probe.canReadLine()) {
                    const QString line = QString::fromUtf8(probe.readLine()).trimmed();
                    if (line.startsWith("window ")) window = line.mid(7);
                }
                return !window.isEmpty();
            },
            endtoend::otherProcessGuardMs);
        return started ? window : QString();
    }

    bool isActive(const QString& window) const {
        return QString::number(x11->cardinal(x11->root(), "_NET_ACTIVE_WINDOW").value_or(0)) == window;
    }

    bool activate(const QString& window) const {
        return QTest::qWaitFor(
            [&] {
                if (isActive(window)) return true;
                xdotool({"windowactivate", window});
                return false;
            },
            endtoend::otherProcessGuardMs);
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
    // The switch is made with the keys alone: the pointer rests in the hub,
    // where the pie opens around it. A pointer left near an edge by an earlier
    // test would lie over a sector of the pie pushed in from that edge.
    Display* display = x11->display();
    const int screen = DefaultScreen(display);
    xdotool({"mousemove", QString::number(DisplayWidth(display, screen) / 2),
             QString::number(DisplayHeight(display, screen) / 2)});
    xdotool({"key", "super+Tab"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return isActive(zulu); }, endtoend::otherProcessGuardMs));
}

}  // namespace
}  // namespace quillet
