// A GTK application whose desktop entry is named by its application ID and
// whose window class is another, started as a shell starts it (no launch
// variable), is the installed application it is: its command set, Launch
// item and exclusion apply, its settings page finds it running, and "Add
// app" offers it once. What was stored under its window class's identifier,
// while it was known by that alone, applies as before.
#include <list>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>

#include "AtspiScreen.h"
#include "QuilletProcess.h"
#include "models/ModifierMasks.h"
#include "models/PieConfiguration.h"
#include "support/CommandSetEntries.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

using endtoend::AtspiScreen;
using endtoend::named;
using endtoend::ProbeWindow;
using endtoend::QuilletProcess;
using endtoend::xdotool;
using testing::eventually;

const QString applicationId = QStringLiteral("org.quillet.TestEditor");
// The class GTK gives the test program's windows.
const QString windowClassName = QStringLiteral("Quillet-gtk-menu-app");
const QString windowClassId = "wmclass:" + windowClassName;

// Another application to switch from: a window of this test program, which
// an entry of its own names.
const char* otherClass = "QuilletAppIdOther";

class ApplicationIdEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is missing";
        // GTK says its application ID once it is on a session bus.
        if (!quillet.startAccessibilityBus()) GTEST_SKIP() << "no accessibility bus";
        ASSERT_TRUE(quillet.markIntroductionSeen());
        ASSERT_TRUE(QuilletProcess::write(quillet.dataHome() + "/applications/" + applicationId + ".desktop",
                                          "[Desktop Entry]\nType=Application\nName=Test editor\nExec=touch \"" +
                                              startedMark().toUtf8() + "\"\n"));
        ASSERT_TRUE(quillet.writeDesktopEntry("quillet-e2e-other", "Alpha other", otherClass));
    }
    void TearDown() override {
        xdotool({"keyup", "c", "space", "Tab", "alt", "ctrl", "super"});
        for (QProcess& program : gtkPrograms) testing::stopProcess(program);
    }

    // Runs the program with `configuration`, and the GTK application as a
    // shell would: its window is given once it shows.
    QString start(const PieConfiguration& configuration) {
        EXPECT_TRUE(quillet.writeConfig(configuration));
        EXPECT_TRUE(quillet.start());
        return startGtkProgram({"--application-id=" + applicationId});
    }

    QString startGtkProgram(const QStringList& arguments) {
        QProcess& program = gtkPrograms.emplace_back();
        QProcessEnvironment environment = quillet.environment();
        environment.remove("GIO_LAUNCHED_DESKTOP_FILE");
        environment.remove("GIO_LAUNCHED_DESKTOP_FILE_PID");
        program.setProcessEnvironment(environment);
        testing::endWithThisProcess(program);
        program.start(QUILLET_GTK_MENU_APP, arguments);
        QString window;
        eventually([&] {
            window = endtoend::run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                         .section('\n', 0, 0);
            return !window.isEmpty();
        });
        EXPECT_FALSE(window.isEmpty()) << "the GTK program does not show";
        return window;
    }

    // What the GTK application printed so far.
    QString printed() {
        output += QString::fromUtf8(gtkPrograms.front().readAllStandardOutput());
        return output;
    }

    QString startedMark() const { return quillet.dataHome() + "/started"; }

    std::unique_ptr<AtspiScreen> openSettings() {
        auto screen = std::make_unique<AtspiScreen>(quillet.environment());
        EXPECT_TRUE(screen->isConnected());
        EXPECT_TRUE(quillet.startAgain());
        EXPECT_TRUE(screen->waitFor(pid(), "New menu", "push button")) << screen->dump(pid()).toStdString();
        return screen;
    }

    qint64 pid() { return quillet.process().processId(); }

    QuilletProcess quillet;
    std::list<QProcess> gtkPrograms;
    QString output;
};

// "App commands" (Ctrl+Alt+C) with File › Save in its right half; "Main"
// (Ctrl+Alt+Space) launching it in its right half; Active apps leaving it
// out; all stored under `storedId`.
PieConfiguration configurationUnder(const QString& storedId) {
    PieConfiguration config = endtoend::mainMenuOfHalves({"Launch", MenuAction::launchApp(storedId)},
                                                         {"Nothing", MenuAction::unassigned()});
    for (Orbik& menu : config.menus) {
        if (menu.kind == OrbikKind::appCommands) menu.hotkey = {8, HotkeyMask::control | HotkeyMask::option};
        if (menu.kind == OrbikKind::runningApps) menu.runningAppsExcludedBundleIds = {storedId};
    }
    AppSubMenu commands;
    commands.bundleIdentifier = storedId;
    commands.entries = {testing::menuCommandEntry({"File", "Save"}),
                        testing::builtInEntry(AppSubMenuEntry::Kind::tileLeft)};
    config.appSubMenus = {commands};
    return config;
}

// Under which ID the configuration holds what applies to it.
enum class StoredUnder { itsId, itsWindowClass };

void PrintTo(StoredUnder storedUnder, std::ostream* out) {
    *out << (storedUnder == StoredUnder::itsId ? "itsId" : "itsWindowClass");
}

class StoredIdEndToEnd : public ApplicationIdEndToEnd, public ::testing::WithParamInterface<StoredUnder> {
protected:
    static QString storedId() { return GetParam() == StoredUnder::itsId ? applicationId : windowClassId; }
};

INSTANTIATE_TEST_SUITE_P(Stored, StoredIdEndToEnd,
                         ::testing::Values(StoredUnder::itsId, StoredUnder::itsWindowClass), [](const auto& info) {
                             return info.param == StoredUnder::itsId ? "UnderItsId" : "UnderItsWindowClass";
                         });

TEST_P(StoredIdEndToEnd, ItsCommandIsPressedFromThePieAndItsPageFindsItRunning) {
    const QString window = start(configurationUnder(storedId()));
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(quillet.activate(window));
    EXPECT_TRUE(quillet.chooseInPie("ctrl+alt+c", 110, [&] { return printed().contains("triggered Save"); }))
        << printed().toStdString();

    // Its page reads its menus, which only a running application has.
    const auto screen = openSettings();
    const QString rowName = GetParam() == StoredUnder::itsId ? "Test editor" : windowClassName;
    const auto row = screen->waitFor(pid(), rowName, "list item");
    ASSERT_TRUE(row) << screen->dump(pid()).toStdString();
    endtoend::clickAt(row->centre());
    EXPECT_TRUE(screen->waitFor(pid(), [](const AtspiScreen::Control& c) {
        return c.name.contains(QStringLiteral("Save")) && c.role == QStringLiteral("push button");
    })) << screen->dump(pid()).toStdString();
}

TEST_P(StoredIdEndToEnd, ItsLaunchItemBringsItForwardAndItsExclusionHolds) {
    const QString window = start(configurationUnder(storedId()));
    ASSERT_FALSE(window.isEmpty());
    ProbeWindow other(otherClass);
    const QString otherWindow = QString::number(other.id());

    ASSERT_TRUE(quillet.activate(otherWindow));
    ASSERT_TRUE(quillet.chooseInPie("ctrl+alt+space", 110, [&] { return endtoend::isActiveWindow(window); }))
        << "the running application is not brought forward";
    // Had it been started, its start would have begun before the program
    // read on.
    ASSERT_TRUE(quillet.hasCaughtUp());
    EXPECT_FALSE(QFile::exists(startedMark())) << "the application was started again";

    // Used just before the one in front, it would come first in Active apps,
    // where a quick press and release of Super+Tab brings it forward: left
    // out, the first by name comes forward instead.
    const QString third = startGtkProgram({});
    ASSERT_FALSE(third.isEmpty());
    ASSERT_TRUE(quillet.activate(window));
    ASSERT_TRUE(quillet.activate(third));
    xdotool({"mousemove", QString::number(QuilletProcess::pieCentre().x()),
             QString::number(QuilletProcess::pieCentre().y())});
    xdotool({"key", "super+Tab"});
    EXPECT_TRUE(eventually([&] { return endtoend::isActiveWindow(otherWindow); }))
        << "the excluded application came forward: " << endtoend::isActiveWindow(window);
}

// Running, it is offered as the installed application it is, once, and added
// under its entry's ID.
TEST_F(ApplicationIdEndToEnd, AddAppOffersItOnceAsItsEntry) {
    ASSERT_FALSE(start(PieConfiguration::defaultConfig()).isEmpty());
    const auto screen = openSettings();
    ASSERT_TRUE(screen->waitFor(pid(), "Add app", "push button"));
    ASSERT_TRUE(screen->act(pid(), named("Add app", "push button"), "Press"));
    ASSERT_TRUE(screen->waitFor(pid(), QStringLiteral("Choose from Applications…"), "menu item"))
        << screen->dump(pid()).toStdString();
    QStringList offered;
    for (const auto& entry : screen->find(pid(), [](const AtspiScreen::Control& c) { return c.role == "menu item"; }))
        offered << entry.name;
    EXPECT_EQ(offered.filter("Test editor").size(), 1) << offered.join(", ").toStdString();
    EXPECT_TRUE(offered.filter(windowClassName).isEmpty()) << offered.join(", ").toStdString();

    ASSERT_TRUE(screen->act(pid(), named("Test editor", "menu item"), "Press"));
    const QJsonObject saved = quillet.savedConfigOnce(
        [](const QJsonObject& c) { return !c.value("appSubMenus").toArray().isEmpty(); }, "a command set");
    ASSERT_EQ(saved.value("appSubMenus").toArray().size(), 1);
    EXPECT_EQ(saved.value("appSubMenus").toArray().first().toObject().value("bundleIdentifier").toString(),
              applicationId);
    EXPECT_TRUE(screen->waitFor(pid(), "Test editor", "list item")) << screen->dump(pid()).toStdString();
}

}  // namespace
}  // namespace quillet
