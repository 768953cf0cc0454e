// Reads and presses the menu bar of a small Qt application over a private
// accessibility bus. The test program runs itself twice more: once inside
// dbus-run-session, so the bus ends with the test, and once as the
// application whose menus are read.
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "support/Eventually.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Connection.h"
#include "models/AppMenuItemInfo.h"
#include "services/commands/AppMenuCommandReader.h"
#include "services/commands/PieSubActionRunner.h"

namespace quillet {
namespace {

using testing::eventually;

using Path = std::vector<QString>;
const char* insideSession = "QUILLET_ATSPI_SESSION";
const char* menuApplication = "QUILLET_ATSPI_MENU_APP";

QString self() { return QStringLiteral("/proc/%1/exe").arg(QCoreApplication::applicationPid()); }

QString currentTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("%1.%2").arg(info->test_suite_name(), info->name());
}

// The main queue as the real one, with a clock that stands still: a reader's
// time budget is not what these tests check, and on a busy machine it would
// run out before the other application has answered.
class UnhurriedScheduler final : public Scheduler {
public:
    void post(std::function<void()> task) override { queue_.post(std::move(task)); }
    ScheduledTask postAfter(double seconds, std::function<void()> task) override {
        return queue_.postAfter(seconds, std::move(task));
    }
    double uptime() const override { return 0; }
    double now() const override { return queue_.now(); }

private:
    QtScheduler queue_;
};

void skip(const char* reason) {
    std::fprintf(stderr, "skipping: %s\n", reason);
    std::exit(77);
}

// The application under test: prints "ready" once shown and "triggered" and
// the title of every command chosen.
TEST(AtspiMenuApp, DISABLED_Run) {
    if (!qEnvironmentVariableIsSet(menuApplication)) GTEST_SKIP();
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
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    add(edit, "Undo", "Ctrl+Z");
    // Tests beside this one type into windows of their own: take no focus.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.resize(400, 300);
    window.show();
    std::printf("ready\n");
    std::fflush(stdout);
    QApplication::exec();
}

class AtspiMenuBarTest : public ::testing::Test {
protected:
    // False when this run only re-ran the test inside its own session bus.
    bool enterSession() {
        if (qEnvironmentVariableIsSet(insideSession)) return true;
        if (QStandardPaths::findExecutable("dbus-run-session").isEmpty()) skip("dbus-run-session is missing");
        QProcess inner;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(insideSession, "1");
        inner.setProcessEnvironment(environment);
        inner.setProcessChannelMode(QProcess::ForwardedChannels);
        inner.start("dbus-run-session", {"--", self(), "--gtest_filter=" + currentTest()});
        inner.waitForFinished(60000);
        if (inner.exitCode() == 77) skip("no accessibility bus");
        EXPECT_EQ(inner.exitCode(), 0);
        return false;
    }

    void startBusAndApplication() {
        const QString launcher = "/usr/libexec/at-spi-bus-launcher";
        if (!QFile::exists(launcher)) skip("at-spi2-core is not installed");
        bus.start(launcher, {"--launch-immediately"});
        auto busAnswers = [] {
            return QProcess::execute("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                                   "org.a11y.Bus.GetAddress"}) == 0;
        };
        if (!eventually(busAnswers)) skip("the accessibility bus does not start");

        QProcess::execute("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                        "string:IsEnabled", "variant:boolean:true"});

        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(menuApplication, "1");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        app.setProcessEnvironment(environment);
        app.start(self(), {"--gtest_filter=AtspiMenuApp.DISABLED_Run", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(eventually([&] { return output().contains("ready"); }));
        pid = std::int32_t(app.processId());

        Platform platform;
        platform.scheduler = std::make_shared<UnhurriedScheduler>();
        platform.accessibility = accessibility;
        Platform::install(platform);
        ASSERT_TRUE(accessibility->isProcessTrusted());
        ASSERT_TRUE(eventually([&] {
            return accessibility->attribute(accessibility->applicationElement(pid), Accessibility::Attribute::menuBar)
                .has_value();
        }));
    }

    void TearDown() override {
        app.kill();
        app.waitForFinished();
        bus.terminate();
        bus.waitForFinished();
    }

    QString output() {
        appOutput += QString::fromUtf8(app.readAllStandardOutput());
        return appOutput;
    }

    QProcess bus, app;
    QString appOutput;
    std::int32_t pid = 0;
    std::shared_ptr<X11Accessibility> accessibility = std::make_shared<X11Accessibility>(X11Connection::open());
};

// One test, so that only one accessibility bus announces itself on the
// display at a time.
TEST_F(AtspiMenuBarTest, ReadsAndPressesTheApplicationsCommands) {
    if (!enterSession()) return;
    startBusAndApplication();
    ASSERT_FALSE(HasFatalFailure());

    // Each element has a fraction of a second to answer; a busy application
    // misses that now and then, and menus are filled in after the menu bar
    // appears. What may have timed out is asked again.
    const Path expected{"File > New",  "File > Save",         "File > Revert",
                        "Edit > Undo", "File > Export > PDF", "File > Export > PNG"};
    std::vector<AppMenuItemInfo> items;
    Path paths;
    eventually([&] {
        items = AppMenuCommandReader::readItems(pid, 4.0, 3);
        paths.clear();
        for (const auto& item : items) paths.push_back(QStringList(item.path.begin(), item.path.end()).join(" > "));
        return paths == expected;
    });
    EXPECT_EQ(paths, expected);
    ASSERT_EQ(items.size(), 6u);
    // Ctrl is the control key without the command (Super) key.
    EXPECT_EQ(items[0].shortcut, (MenuShortcut{"N", {MenuShortcut::Modifiers::control | MenuShortcut::Modifiers::noCommand}}));
    EXPECT_EQ(items[1].shortcut, (MenuShortcut{"S", {1 | 4 | 8}}));
    EXPECT_EQ(items[4].shortcut, std::nullopt);
    EXPECT_TRUE(items[0].isEnabled);
    EXPECT_FALSE(items[2].isEnabled);

    std::optional<AppMenuItemInfo> found;
    eventually([&] {
        found = AppMenuCommandReader::item(pid, {"File", "Renamed"}, MenuShortcut{"P", {12}});
        return found.has_value();
    });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (Path{"File", "Export", "PNG"}));

    // Choosing commands presses them in the application, also one whose
    // element has to be found again.
    std::optional<AppMenuItemInfo> save;
    eventually([&] { return (save = AppMenuCommandReader::walk(pid, {"File", "Save"})).has_value(); });
    ASSERT_TRUE(save);
    PieSubActionRunner::press({"Save", save->path, save->shortcut, save->element}, pid);
    EXPECT_TRUE(eventually([&] { return output().contains("triggered Save"); }));

    std::optional<AppMenuItemInfo> pdf;
    eventually([&] { return (pdf = AppMenuCommandReader::walk(pid, {"File", "Export", "PDF"})).has_value(); });
    ASSERT_TRUE(pdf);
    PieSubActionRunner::press({"PDF", pdf->path, pdf->shortcut, AccessibilityElement()}, pid);
    EXPECT_TRUE(eventually([&] { return output().contains("triggered PDF"); }));
}

}  // namespace
}  // namespace quillet
