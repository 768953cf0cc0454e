// Reads and presses the menu bar of a small Qt application over a private
// accessibility bus.
#include <signal.h>

#include <atomic>
#include <functional>

#include <QProcess>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/x11/QtSerialQueue.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Connection.h"
#include "models/AppMenuItemInfo.h"
#include "services/commands/AppMenuCommandReader.h"
#include "services/commands/PieSubActionRunner.h"
#include "support/AtspiSession.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/UnhurriedScheduler.h"
// Xlib last: its macros clash with Qt's names.
#include "support/KeyHolder.h"

namespace quillet {
namespace {

using testing::eventually;
using testing::otherProcessGuardMs;

using Path = std::vector<QString>;

using testing::UnhurriedScheduler;

TEST(AtspiMenuApp, DISABLED_Run) {
    if (!testing::AtspiSession::isMenuApplication()) GTEST_SKIP();
    testing::runMenuApplication();
}

// A program with menus on the test's accessibility bus, and the backend
// that reads them installed.
class AtspiProgramTest : public ::testing::Test {
protected:
    // Once the session's program has started.
    void installPlatform() {
        pid = session.pid();
        Platform platform;
        platform.scheduler = std::make_shared<UnhurriedScheduler>();
        platform.accessibility = accessibility;
        Platform::install(platform);
        ASSERT_TRUE(eventually([&] { return accessibility->canReadMenus(); }, otherProcessGuardMs));
    }

    testing::AtspiSession session;
    std::int32_t pid = 0;
    std::shared_ptr<QtSerialQueueFactory> queues = std::make_shared<QtSerialQueueFactory>();
    std::shared_ptr<X11Accessibility> accessibility =
        std::make_shared<X11Accessibility>(X11Connection::open(), queues, QStringList{QUILLET_ATSPI_READER_FILE});
};

class AtspiMenuBarTest : public AtspiProgramTest {
protected:
    void startBusAndApplication() {
        session.startBus();
        ASSERT_TRUE(session.startMenuApplication("AtspiMenuApp.DISABLED_Run"));
        installPlatform();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(eventually(
            [&] {
                return accessibility->attribute(accessibility->applicationElement(pid), Accessibility::Attribute::menuBar)
                    .has_value();
            },
            otherProcessGuardMs));
    }

    QString output() { return session.output(); }
};

// One test of the built reader, so that only one accessibility bus announces
// itself on the display at a time.
TEST_F(AtspiMenuBarTest, ReadsAndPressesTheApplicationsCommands) {
    if (!testing::AtspiSession::enter()) return;
    startBusAndApplication();
    ASSERT_FALSE(HasFatalFailure());

    // Each element has a fraction of a second to answer; a busy application
    // misses that now and then, and menus are filled in after the menu bar
    // appears. What may have timed out is asked again.
    const Path expected{"File > New",  "File > Save",         "File > Revert",
                        "Edit > Undo", "File > Export > PDF", "File > Export > PNG"};
    std::vector<AppMenuItemInfo> items;
    Path paths;
    eventually(
        [&] {
            items = AppMenuCommandReader::readCommands(pid, 4.0, 3).items;
            paths.clear();
            for (const auto& item : items) paths.push_back(QStringList(item.path.begin(), item.path.end()).join(" > "));
            return paths == expected;
        },
        otherProcessGuardMs);
    EXPECT_EQ(paths, expected);
    ASSERT_EQ(items.size(), 6u);
    // Ctrl is the control key without the command (Super) key.
    EXPECT_EQ(items[0].shortcut, (MenuShortcut{"N", {MenuShortcut::Modifiers::control | MenuShortcut::Modifiers::noCommand}}));
    EXPECT_EQ(items[1].shortcut, (MenuShortcut{"S", {1 | 4 | 8}}));
    EXPECT_EQ(items[4].shortcut, std::nullopt);
    EXPECT_TRUE(items[0].isEnabled);
    EXPECT_FALSE(items[2].isEnabled);
    // Open Recent opens a menu, if an empty one: no command.
    EXPECT_FALSE(AppMenuCommandReader::walk(pid, {"File", "Open Recent"}));

    std::optional<AppMenuItemInfo> found;
    eventually(
        [&] {
            found = AppMenuCommandReader::item(pid, {"File", "Renamed"}, MenuShortcut{"P", {12}});
            return found.has_value();
        },
        otherProcessGuardMs);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (Path{"File", "Export", "PNG"}));

    // Choosing commands presses them in the application, also one whose
    // element has to be found again.
    std::optional<AppMenuItemInfo> save;
    eventually([&] { return (save = AppMenuCommandReader::walk(pid, {"File", "Save"})).has_value(); },
               otherProcessGuardMs);
    ASSERT_TRUE(save);
    PieSubActionRunner::press({"Save", save->path, save->shortcut, save->element}, pid);
    EXPECT_TRUE(eventually([&] { return output().contains("triggered Save"); }));

    std::optional<AppMenuItemInfo> pdf;
    eventually([&] { return (pdf = AppMenuCommandReader::walk(pid, {"File", "Export", "PDF"})).has_value(); },
               otherProcessGuardMs);
    ASSERT_TRUE(pdf);
    PieSubActionRunner::press({"PDF", pdf->path, pdf->shortcut, AccessibilityElement()}, pid);
    EXPECT_TRUE(eventually([&] { return output().contains("triggered PDF"); }));

    // The switch is not asked at every look, yet a change the bus announces
    // is seen.
    auto setSwitch = [](bool on) {
        QProcess::execute("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                        "string:IsEnabled", on ? "variant:boolean:true" : "variant:boolean:false"});
    };
    setSwitch(false);
    EXPECT_TRUE(eventually([&] { return !accessibility->canReadMenus(); }, otherProcessGuardMs));
    setSwitch(true);
    EXPECT_TRUE(eventually([&] { return accessibility->canReadMenus(); }, otherProcessGuardMs));
}

// A GTK program, which libatspi reaches over a connection of its own, read
// and pressed on a worker thread while the main thread runs its event loop,
// as the program reads: the loop of this process has nothing of libatspi's
// to dispatch at the same time.
class AtspiGtkMenusTest : public AtspiProgramTest {
protected:
    void startBusAndApplication() {
        session.startBus();
        ASSERT_TRUE(session.startApplication(QUILLET_GTK_MENU_APP, {"--no-focus"}));
        installPlatform();
    }

    // `read` on the worker; its result once it has run, the main loop running
    // meanwhile.
    template <typename Result>
    Result onWorker(std::function<Result()> read) {
        std::atomic<bool> done = false;
        Result result{};
        worker.async([&] {
            result = read();
            done = true;
        });
        EXPECT_TRUE(eventually([&] { return done.load(); }, otherProcessGuardMs)) << "the read never ended";
        return result;
    }

    Path readPaths() {
        return onWorker<Path>([&] {
            Path paths;
            for (const auto& item : AppMenuCommandReader::readCommands(pid, 4.0, 3).items)
                paths.push_back(QStringList(item.path.begin(), item.path.end()).join(" > "));
            return paths;
        });
    }

    const Path expected{"File > New", "File > Save", "File > Save As…", "File > Save Slowly…", "File > Quit",
                        "Edit > Undo"};
    QtSerialQueue worker{QStringLiteral("reads menus")};
};

TEST_F(AtspiGtkMenusTest, ItsCommandsAreReadAndPressedFromAWorkerWhileTheMainLoopRuns) {
    if (!testing::AtspiSession::enter()) return;
    startBusAndApplication();
    ASSERT_FALSE(HasFatalFailure());

    Path paths;
    // Menus are filled in after the window appears. Open Recent, a menu
    // filled only as it opens, is no command however empty it is.
    eventually([&] { return (paths = readPaths()) == expected; }, otherProcessGuardMs);
    EXPECT_EQ(paths, expected);
    EXPECT_FALSE(onWorker<std::optional<AppMenuItemInfo>>(
        [&] { return AppMenuCommandReader::walk(pid, {"File", "Open Recent"}); }));

    const auto save = onWorker<std::optional<AppMenuItemInfo>>(
        [&] { return AppMenuCommandReader::item(pid, {"File", "Save"}, std::nullopt); });
    ASSERT_TRUE(save);
    EXPECT_EQ(save->shortcut,
              (MenuShortcut{"S", {MenuShortcut::Modifiers::control | MenuShortcut::Modifiers::noCommand}}));
    onWorker<bool>([&] {
        PieSubActionRunner::press({"Save", save->path, save->shortcut, save->element}, pid);
        return true;
    });
    EXPECT_TRUE(eventually([&] { return session.output().contains("triggered Save"); }));
}

// GTK takes another program's keyboard grab for a loss of the focus: a
// menu item's window reads inactive while the grab lasts, and Select All,
// which acts on the focus, greyed; both come back once the grab ends.
TEST_F(AtspiGtkMenusTest, AMenuItemsWindowReadsInactiveWhileAnotherProgramHoldsTheKeyboard) {
    if (!testing::AtspiSession::enter()) return;
    session.startBus();
    ASSERT_TRUE(session.startApplication(QUILLET_GTK_MENU_APP, {"--text=hello world"}));
    installPlatform();
    const auto saysActive = [&](bool active) {
        const QStringList lines = session.output().split('\n', Qt::SkipEmptyParts);
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const QString& l) { return l == "active" || l == "inactive"; });
        return last != lines.rend() && *last == (active ? "active" : "inactive");
    };
    using A = Accessibility::Attribute;
    std::optional<AppMenuItemInfo> selectAll;
    ASSERT_TRUE(eventually([&] {
        selectAll = onWorker<std::optional<AppMenuItemInfo>>(
            [&] { return AppMenuCommandReader::walk(pid, {"Edit", "Select All"}); });
        return selectAll.has_value();
    }, otherProcessGuardMs));
    // Both read on the worker, as the program reads them.
    const auto read = [&] {
        return onWorker<std::pair<std::optional<bool>, std::optional<bool>>>([&] {
            return std::pair{accessibility->attributeAs<bool>(selectAll->element, A::windowActive),
                             accessibility->attributeAs<bool>(selectAll->element, A::enabled)};
        });
    };
    const std::pair<std::optional<bool>, std::optional<bool>> activeAndEnabled{true, true}, neither{false, false};
    ASSERT_TRUE(eventually([&] { return saysActive(true); })) << session.output().toStdString();
    EXPECT_EQ(read(), activeAndEnabled);

    testing::KeyHolder other;
    ASSERT_TRUE(other.holdKeyboard());
    ASSERT_TRUE(eventually([&] { return saysActive(false); })) << session.output().toStdString();
    EXPECT_EQ(read(), neither);

    other.end();
    ASSERT_TRUE(eventually([&] { return saysActive(true); })) << session.output().toStdString();
    EXPECT_EQ(read(), activeAndEnabled);
}

// GTK runs a command pressed over AT-SPI inside its handling of the
// connection the press came over, and a command that asks in a modal dialog
// runs the dialog's own loop in there: a request sent over that connection
// meanwhile waits, and a key typed into the dialog then has the program wait
// for itself for good; so does a press over the shared bus. Nothing more
// goes over the connection of a press, which is the program's own even where
// it was stopped when first read; the menus are read all the same while the
// dialog asks, and the program answers the key.
TEST_F(AtspiGtkMenusTest, AProgramAskingInADialogAfterAPressIsReadAndAnswersItsKeys) {
    if (!testing::AtspiSession::enter()) return;
    startBusAndApplication();
    ASSERT_FALSE(HasFatalFailure());
    // Stopped as the menus are first read, the program does not say where
    // its own connection is then.
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    EXPECT_EQ(readPaths(), Path{});
    ASSERT_EQ(kill(pid, SIGCONT), 0);
    ASSERT_TRUE(eventually([&] { return readPaths() == expected; }, otherProcessGuardMs));

    onWorker<bool>([&] {
        auto saveAs = AppMenuCommandReader::item(pid, {"File", "Save As…"}, std::nullopt);
        EXPECT_TRUE(saveAs);
        if (saveAs) PieSubActionRunner::press({"Save As", saveAs->path, saveAs->shortcut, saveAs->element}, pid);
        return true;
    });
    ASSERT_TRUE(eventually([&] { return session.output().contains("dialog open"); }));
    EXPECT_EQ(readPaths(), expected) << "the menus were not read while the dialog asks";

    const auto xdotool = [](const QStringList& arguments) {
        QProcess process;
        process.start("xdotool", arguments);
        process.waitForFinished(otherProcessGuardMs);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    const QString dialog = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Save As$"});
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(eventually([&] {
        xdotool({"windowactivate", "--sync", dialog});
        return xdotool({"getactivewindow"}) == dialog;
    }));
    xdotool({"key", "Escape"});
    EXPECT_TRUE(eventually([&] { return session.output().contains("dialog closed"); }))
        << "the program does not answer its dialog's keys";
    EXPECT_EQ(readPaths(), expected);
}

// A program that stops answering (stopped, or hung) costs a read its
// time-outs, once, and is told once; once it answers again it is read again.
TEST_F(AtspiGtkMenusTest, AProgramThatStopsAnsweringCostsAReadItsTimeOutAndIsToldOnce) {
    if (!testing::AtspiSession::enter()) return;
    startBusAndApplication();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(eventually([&] { return readPaths() == expected; }, otherProcessGuardMs));

    testing::LogCapture log;
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    for (int read = 0; read < 2; ++read) EXPECT_EQ(readPaths(), Path{});
    EXPECT_EQ(log.lines().filter(QStringLiteral("did not answer over the accessibility bus")).size(), 1)
        << log.lines().join('\n').toStdString();

    ASSERT_EQ(kill(pid, SIGCONT), 0);
    EXPECT_TRUE(eventually([&] { return readPaths() == expected; }, otherProcessGuardMs));
}

// A program that never made itself known to the accessibility bus (GTK's
// bridge left out, as a Qt 5 program that asked before its bus was up) is
// said to be missing from the bus's list, not to show no menu bar, and told
// once.
TEST_F(AtspiGtkMenusTest, AProgramTheBusDoesNotListIsSaidToBeMissingFromItAndToldOnce) {
    if (!testing::AtspiSession::enter()) return;
    session.startBus();
    QProcessEnvironment withoutBridge;
    withoutBridge.insert("NO_AT_BRIDGE", "1");
    ASSERT_TRUE(session.startApplication(QUILLET_GTK_MENU_APP, {"--no-focus"}, withoutBridge));
    installPlatform();

    testing::LogCapture log;
    for (int read = 0; read < 2; ++read) {
        const auto commands = onWorker<AppMenuCommandReader::Commands>(
            [&] { return AppMenuCommandReader::readCommands(pid, 4.0, 3); });
        EXPECT_TRUE(commands.items.empty());
        EXPECT_EQ(commands.whyNone, NoCommandsReason::notListed);
    }
    EXPECT_EQ(log.lines().filter(QStringLiteral("is not among the programs the accessibility bus lists")).size(), 1)
        << log.lines().join('\n').toStdString();
}

// A Qt program whose menus are made as KDE programs make theirs (as
// Konsole's): every title has an access key, which is no shortcut; the
// shortcuts it has are read; New Tab is filled only as it opens, so its
// command is not found until the user has opened it, and says why; then it
// is found and pressed. The command it keeps hidden there is none of its
// commands, before or after.
class AtspiQtMenusTest : public AtspiProgramTest {
protected:
    void startBusAndApplication() {
        session.startBus();
        QProcessEnvironment accessible;
        accessible.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        ASSERT_TRUE(session.startApplication(QUILLET_QT_MENU_APP, {}, accessible));
        installPlatform();
    }
};

TEST_F(AtspiQtMenusTest, AccessKeysAreNoShortcutsAndASubmenuFilledAsItOpensHoldsItsCommandsOnceOpened) {
    if (!testing::AtspiSession::enter()) return;
    startBusAndApplication();
    ASSERT_FALSE(HasFatalFailure());

    const Path expected{"File > Clone Tab", "File > Detach Current Tab", "File > New Window", "Edit > Find…"};
    AppMenuCommandReader::Commands read;
    Path paths;
    eventually(
        [&] {
            read = AppMenuCommandReader::readCommands(pid, 4.0, 3);
            paths.clear();
            for (const auto& item : read.items)
                paths.push_back(QStringList(item.path.begin(), item.path.end()).join(" > "));
            return paths == expected;
        },
        otherProcessGuardMs);
    ASSERT_EQ(paths, expected);
    // Ctrl+Shift: control and shift without the command (Super) key.
    const std::vector<std::optional<MenuShortcut>> shortcuts{std::nullopt, std::nullopt, MenuShortcut{"N", {1 | 4 | 8}},
                                                             MenuShortcut{"F", {1 | 4 | 8}}};
    for (std::size_t i = 0; i < shortcuts.size(); ++i)
        EXPECT_EQ(read.items[i].shortcut, shortcuts[i]) << paths[i].toStdString();
    EXPECT_EQ(read.emptyMenus, (std::vector<Path>{{"File", "New Tab"}}));
    EXPECT_EQ(read.whyNone, std::nullopt);

    const Path profile{"File", "New Tab", "Default profile"};
    const auto unopened = AppMenuCommandReader::find(pid, profile, std::nullopt);
    EXPECT_FALSE(unopened.item);
    EXPECT_EQ(unopened.whyNot, NoCommandsReason::menusFilledWhenOpened);

    session.tell("open New Tab");
    ASSERT_TRUE(eventually([&] { return session.output().contains("opened"); }, otherProcessGuardMs));
    std::optional<AppMenuItemInfo> found;
    EXPECT_TRUE(eventually(
        [&] { return (found = AppMenuCommandReader::find(pid, profile, std::nullopt).item).has_value(); },
        otherProcessGuardMs));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shortcut, std::nullopt);
    PieSubActionRunner::press({"Default profile", found->path, found->shortcut, found->element}, pid);
    EXPECT_TRUE(eventually([&] { return session.output().contains("triggered Default profile"); }));

    const auto hidden = AppMenuCommandReader::find(pid, {"File", "New Tab", "Standard profile"}, std::nullopt);
    EXPECT_FALSE(hidden.item);
    // Simply not in the menus: no reason beyond that.
    EXPECT_EQ(hidden.whyNot, std::nullopt);
    QStringList listed;
    for (const auto& item : AppMenuCommandReader::readCommands(pid, 4.0, 3).items)
        listed << QStringList(item.path.begin(), item.path.end()).join(" > ");
    EXPECT_TRUE(listed.contains("File > New Tab > Root shell")) << listed.join(", ").toStdString();
    EXPECT_FALSE(listed.contains("File > New Tab > Standard profile")) << listed.join(", ").toStdString();
}

// A bus launcher that ended leaves its address behind, and the next one
// answers at another: menus are read again once it does, in the same
// process, and the failure is told once, not at every read; and so is the
// return.
TEST(AtspiMenusReconnectTest, ABusThatFailsOnceIsTriedAgainAtALaterRead) {
    if (!testing::AtspiSession::enter()) return;
    X11Accessibility accessibility(X11Connection::open(), std::make_shared<QtSerialQueueFactory>(),
                                   {QUILLET_ATSPI_READER_FILE});
    testing::AtspiSession session;
    session.startBus();
    ASSERT_TRUE(session.startMenuApplication("AtspiMenuApp.DISABLED_Run"));
    ASSERT_TRUE(eventually([&] { return accessibility.canReadMenus(); }, otherProcessGuardMs));
    const auto application = accessibility.applicationElement(session.pid());

    testing::LogCapture log;
    qputenv("AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent/at-spi-bus");
    for (int read = 0; read < 3; ++read)
        EXPECT_FALSE(accessibility.attribute(application, Accessibility::Attribute::menuBar));
    EXPECT_TRUE(accessibility.canReadMenus()) << "the switch is still on";
    // libatspi's reason, and what it means for the user.
    const QStringList told = log.lines();
    ASSERT_EQ(told.size(), 2) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("/nonexistent/at-spi-bus"))) << told[0].toStdString();
    EXPECT_TRUE(told[1].contains(QStringLiteral("the accessibility bus cannot be reached"))) << told[1].toStdString();
    qunsetenv("AT_SPI_BUS_ADDRESS");

    EXPECT_TRUE(eventually([&] { return accessibility.attribute(application, Accessibility::Attribute::menuBar); },
                           otherProcessGuardMs));
    EXPECT_EQ(log.lines(), told + QStringList{QStringLiteral("quillet.launcher: the accessibility bus answers again: "
                                                             "other applications' menus are read")});
}

// The accessibility bus ends, and the launcher serves another at a new
// address: the program's reader, which reached the old one, makes way for
// one that reaches the new one at the first read of an application there.
TEST(AtspiMenusBusRestartTest, MenusAreReadOverTheBusThatTookTheEndedOnesPlace) {
    if (!testing::AtspiSession::enter()) return;
    X11Accessibility accessibility(X11Connection::open(), std::make_shared<QtSerialQueueFactory>(),
                                   {QUILLET_ATSPI_READER_FILE});
    testing::AtspiSession session;
    session.startBus();
    ASSERT_TRUE(session.startMenuApplication("AtspiMenuApp.DISABLED_Run"));
    const auto readable = [](X11Accessibility& reading, std::int32_t pid) {
        return reading.attribute(reading.applicationElement(pid), Accessibility::Attribute::menuBar).has_value();
    };
    ASSERT_TRUE(eventually([&] { return readable(accessibility, session.pid()); }, otherProcessGuardMs));

    session.restartBus();
    // Applications reach the bus as they start: one started now is on the
    // new bus, as a reader started now shows.
    ASSERT_TRUE(session.startMenuApplication("AtspiMenuApp.DISABLED_Run"));
    X11Accessibility later(X11Connection::open(), std::make_shared<QtSerialQueueFactory>(),
                           {QUILLET_ATSPI_READER_FILE});
    ASSERT_TRUE(eventually([&] { return readable(later, session.pid()); }, otherProcessGuardMs));

    testing::LogCapture log;
    EXPECT_TRUE(readable(accessibility, session.pid()));
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("quillet.launcher: the accessibility bus went away: other "
                                                       "applications' menus are read once it answers again"),
                                        QStringLiteral("quillet.launcher: the accessibility bus answers again: "
                                                       "other applications' menus are read")}));
}

// Without the reader, menus are not read and from then on accessibility
// counts as off. The reader is looked for only when a menu bar is first read
// with the switch on, and only once.
TEST(AtspiMenusWithoutReaderTest, ReadsNoMenusAndSaysSoOnce) {
    if (!testing::AtspiSession::enter()) return;
    const QString missing = QStringLiteral("/nonexistent/quillet-atspi");
    testing::LogCapture log;
    X11Accessibility accessibility(X11Connection::open(), std::make_shared<QtSerialQueueFactory>(), {missing});
    testing::AtspiSession session;
    session.startBus();
    ASSERT_TRUE(session.startMenuApplication("AtspiMenuApp.DISABLED_Run"));
    ASSERT_TRUE(eventually([&] { return accessibility.canReadMenus(); }, testing::otherProcessGuardMs));
    EXPECT_TRUE(log.lines().isEmpty()) << "looked for the reader before a menu was read";

    const auto application = accessibility.applicationElement(session.pid());
    for (int opening = 0; opening < 3; ++opening) {
        EXPECT_FALSE(accessibility.attribute(application, Accessibility::Attribute::menuBar));
        EXPECT_FALSE(accessibility.canReadMenus());
    }
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral("quillet.launcher: Cannot read other applications' menus: the accessibility "
                                         "reader is missing (looked for %1)")
                              .arg(missing)});
}

}  // namespace
}  // namespace quillet
