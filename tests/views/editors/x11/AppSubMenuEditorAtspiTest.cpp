// The command-set editor of a small Qt application and of a GTK one, whose
// menus it reads over a private accessibility bus: their commands are offered
// with their paths and shortcuts, a click adds one to the application's set,
// and where none can be offered the list says why.
#include <signal.h>

#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "models/PieConfiguration.h"
#include "platform/Platform.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/QtSerialQueue.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Workspace.h"
#include "models/DesktopEntryId.h"
#include "services/commands/PieSubActionResolver.h"
#include "services/commands/PieSubActionRunner.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/l10n/LocalizationStore.h"
#include "support/AtspiSession.h"
#include "support/CommandSetEntries.h"
#include "support/Eventually.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"
#include "views/design/DSLabel.h"
#include "views/editors/AppSubMenuEditorView.h"
#include "views/editors/AvailableCommandRow.h"
#include "views/editors/AvailableCommandsColumn.h"
#include "views/editors/ChosenCommandsColumn.h"
#include "views/editors/CommandSelectionFooter.h"
#include "views/pie/PieSubActionLabel.h"

namespace quillet {
namespace {

using testing::AtspiSession;
using testing::eventually;
using testing::otherProcessGuardMs;
using State = AppMenuCatalog::State;

const QString probeId = QStringLiteral("org.quillet.MenuProbe");

TEST(AtspiMenuApp, DISABLED_Run) {
    if (!AtspiSession::isMenuApplication()) GTEST_SKIP();
    testing::runMenuApplication();
}

// The desktop entry that names the menu application, in the test's own
// data home, so the workspace knows it by its desktop-entry ID.
QString installProbeEntry() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
    QDir().mkpath(folder);
    const QString path = folder + "/" + probeId + ".desktop";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write("[Desktop Entry]\nType=Application\nName=Menu Probe\nExec=true\n");
    return path;
}

// The editor of the probe's command set, on the desktop as the program has
// it: menus over AT-SPI, applications through the window manager, the
// commands queue on a thread.
class AppSubMenuEditorAtspiTest : public ::testing::Test {
protected:
    // The environment that makes a program the probe application.
    static QProcessEnvironment launchedAsProbe() {
        QProcessEnvironment launched;
        const QString entry = installProbeEntry();
        EXPECT_FALSE(entry.isEmpty());
        launched.insert("GIO_LAUNCHED_DESKTOP_FILE", entry);
        return launched;
    }

    void showEditor() {
        const auto x11 = X11Connection::open();
        Platform platform;
        platform.scheduler = std::make_shared<QtScheduler>();
        platform.queues = std::make_shared<QtSerialQueueFactory>();
        platform.accessibility =
            std::make_shared<X11Accessibility>(x11, platform.queues, QStringList{QUILLET_ATSPI_READER_FILE});
        platform.workspace =
            std::make_shared<X11Workspace>(x11, X11Connection::open(), DesktopEntryId::applicationFolders());
        Platform::install(platform);
        view = std::make_unique<AppSubMenuEditorView>(
            AppSubMenuEditorContext{probeId, Binding<std::vector<AppSubMenu>>::to(sets),
                                    [] { return PieConfiguration::templateAppCommandsMenu(); }, [] { return false; },
                                    [] {}},
            localizer);
        view->setAttribute(Qt::WA_ShowWithoutActivating);
        view->resize(900, 620);
        view->show();
    }

    AppMenuCatalog& catalog() { return view->model().catalog(); }

    // Until the window manager lists the application's window and its menus
    // answer in full, reading again is what a user's reload would do.
    bool readUntil(const std::function<bool(const State&)>& done) {
        return eventually(
            [&] {
                if (catalog().state().kind() == State::Case::loading) return false;
                if (done(catalog().state())) return true;
                view->availableColumn()->reloadButton()->click();
                return false;
            },
            otherProcessGuardMs);
    }

    QStringList offered() const {
        QStringList result;
        for (AvailableCommandRow* row : view->availableColumn()->catalogRows()) {
            const auto& command = row->command();
            result << (command.caption ? *command.caption + " \u203A " : QString()) + command.title;
        }
        return result;
    }

    AtspiSession session;
    std::vector<AppSubMenu> sets{AppSubMenu{probeId, {}, std::nullopt}};
    LocalizationStore localizer{AppLanguage::english};
    std::unique_ptr<AppSubMenuEditorView> view;
};

TEST_F(AppSubMenuEditorAtspiTest, OffersTheApplicationsMenuCommandsAndAddsOne) {
    if (!AtspiSession::enter()) return;
    session.startBus();
    ASSERT_TRUE(session.startMenuApplication("AtspiMenuApp.DISABLED_Run", launchedAsProbe()));
    showEditor();

    const std::size_t commands = 6;
    ASSERT_TRUE(readUntil([&](const State& state) {
        return state.kind() == State::Case::loaded && state.items().size() == commands;
    })) << int(catalog().state().kind());

    EXPECT_EQ(offered(), (QStringList{"File \u203A New", "File \u203A Save", "File \u203A Revert", "Edit \u203A Undo",
                                      "File \u203A Export \u203A PDF", "File \u203A Export \u203A PNG"}));
    AvailableCommandRow* save = nullptr;
    for (AvailableCommandRow* row : view->availableColumn()->catalogRows())
        if (row->command().title == "Save") save = row;
    ASSERT_TRUE(save);
    // Ctrl+Shift+S: control and shift without the command (Super) key.
    EXPECT_EQ(save->command().shortcut, (MenuShortcut{"S", {1 | 4 | 8}}));

    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(sets[0].entries.size(), 1u);
    EXPECT_EQ(sets[0].entries[0].kind, AppSubMenuEntry::Kind::menuItem);
    EXPECT_EQ(sets[0].entries[0].menuPath, (std::vector<QString>{"File", "Save"}));
    EXPECT_EQ(sets[0].entries[0].shortcutCharacter, "S");
    EXPECT_EQ(sets[0].entries[0].shortcutModifiers, 13);
    EXPECT_FALSE(save->isEnabled());
}

// A GTK program whose File menu is filled only as it opens (as Thunar's)
// and whose Edit command is padded to line up a key beside it (as
// Mousepad's): the command is listed and found trimmed, a command of the
// empty menu is unavailable in the pie with the reason, and once the program
// is stopped the list says that it did not answer.
TEST_F(AppSubMenuEditorAtspiTest, AGtkProgramsPaddedCommandIsTrimmedAndItsEmptyMenuSaysWhy) {
    if (!AtspiSession::enter()) return;
    session.startBus();
    ASSERT_TRUE(
        session.startApplication(QUILLET_GTK_MENU_APP, {"--no-focus", "--filled-when-opened"}, launchedAsProbe()));
    showEditor();
    ASSERT_TRUE(readUntil([](const State& state) { return !state.items().empty(); }))
        << int(catalog().state().kind());
    EXPECT_EQ(offered(), QStringList{"Edit \u203A Undo"});

    // A set stored with the padding, as it was added before titles were
    // trimmed, and a command of the menu that fills as it opens.
    const PieSubActionResolver::Request request{
        {testing::menuCommandEntry({"File", "New Window"}), testing::menuCommandEntry({"Edit", "Undo      "})},
        {session.pid(), "Probe", true, true, AppLanguage::english}};
    std::vector<PieSubAction> commands;
    PieSubActionResolver::resolve(request, [&](std::vector<PieSubAction> list) { commands = std::move(list); });
    ASSERT_TRUE(eventually([&] { return commands.size() == 2 && commands[1].id == "menu:Edit\u203AUndo"; },
                           otherProcessGuardMs));
    EXPECT_EQ(commands[1].title, "Undo");
    EXPECT_EQ(commands[0].kind, PieSubAction::Kind::unavailable(NoCommandsReason::menusFilledWhenOpened));

    // Stopped, it answers nothing, and the list says so.
    ASSERT_EQ(kill(session.pid(), SIGSTOP), 0);
    const auto continued = qScopeGuard([&] { kill(session.pid(), SIGCONT); });
    view->availableColumn()->reloadButton()->click();
    EXPECT_TRUE(eventually([&] { return catalog().state() == State::loaded({}, NoCommandsReason::noAnswer); },
                           otherProcessGuardMs));
    EXPECT_EQ(view->availableColumn()->shownStatus(), localizer.text(L10nKey::whyNoCommandsNoAnswer));
}

// A Qt program with menus as KDE programs make them (as Konsole's): its
// commands are listed without their access keys as shortcuts, and with the
// shortcuts they have; a command stored from New Tab, which the program
// fills only as it opens, is unavailable in the pie and marked in the
// editor, both saying why, until the user has opened that menu in the
// program: then the editor finds it, and the pie offers and presses it.
TEST_F(AppSubMenuEditorAtspiTest, AQtProgramsAccessKeysAreNoShortcutsAndItsMenuFilledAsItOpensSaysWhy) {
    if (!AtspiSession::enter()) return;
    session.startBus();
    QProcessEnvironment environment = launchedAsProbe();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ASSERT_TRUE(session.startApplication(QUILLET_QT_MENU_APP, {}, environment));
    const std::vector<QString> profile{"File", "New Tab", "Default profile"};
    sets[0].entries = {testing::menuCommandEntry(profile)};
    showEditor();
    ASSERT_TRUE(readUntil([](const State& state) { return state.items().size() == 4; }))
        << int(catalog().state().kind());

    EXPECT_EQ(offered(), (QStringList{"File \u203A Clone Tab", "File \u203A Detach Current Tab",
                                      "File \u203A New Window", "Edit \u203A Find…"}));
    QStringList shortcuts;
    for (AvailableCommandRow* row : view->availableColumn()->catalogRows())
        shortcuts << (row->command().shortcut ? row->command().shortcut->displayString() : QString("none"));
    EXPECT_EQ(shortcuts, (QStringList{"none", "none", MenuShortcut{"N", {1 | 4 | 8}}.displayString(),
                                      MenuShortcut{"F", {1 | 4 | 8}}.displayString()}));

    MenuPreviewWheelCanvas& wheel = *view->chosenColumn()->preview()->canvas();
    const auto select = [&] {
        view->model().setSelectedEntryId(std::nullopt);
        QTest::mouseClick(&wheel, Qt::LeftButton, {}, wheel.sectorCentre(0).toPoint());
    };
    CommandSelectionFooter& footer = *view->chosenColumn()->footer();
    select();
    EXPECT_TRUE(footer.showsMissing());
    EXPECT_EQ(footer.captionLabel()->text(), localizer.text(L10nKey::commandInMenuFilledWhenOpened));

    const PieSubActionResolver::Request request{{sets[0].entries[0]},
                                                {session.pid(), "Probe", true, true, AppLanguage::english}};
    const auto resolveOnce = [&] {
        std::vector<PieSubAction> commands;
        std::size_t answers = 0;
        PieSubActionResolver::resolve(request, [&](std::vector<PieSubAction> list) {
            commands = std::move(list);
            ++answers;
        });
        // A command not in the cache is answered twice: unread, then read.
        EXPECT_TRUE(eventually([&] { return answers == 2; }, otherProcessGuardMs));
        return commands.at(0);
    };
    const PieSubAction unopened = resolveOnce();
    EXPECT_EQ(unopened.kind, PieSubAction::Kind::unavailable(NoCommandsReason::menusFilledWhenOpened));
    EXPECT_EQ(PieSubActionLabel::note(unopened),
              LocalizationStore::shared().text(L10nKey::whyNoCommandsMenusFilledWhenOpenedShort));

    session.tell("open New Tab");
    ASSERT_TRUE(eventually([&] { return session.output().contains("opened"); }, otherProcessGuardMs));
    select();
    EXPECT_TRUE(eventually([&] { return !footer.showsMissing(); }, otherProcessGuardMs));
    EXPECT_EQ(footer.captionLabel()->text(), "File \u203A New Tab");

    const PieSubAction opened = resolveOnce();
    EXPECT_EQ(opened.id, "menu:File\u203ANew Tab\u203ADefault profile");
    const auto* command = opened.kind.as<PieSubAction::Kind::MenuCommand>();
    ASSERT_TRUE(command);
    PieSubActionRunner::press(command->command, session.pid());
    EXPECT_TRUE(eventually([&] { return session.output().contains("triggered Default profile"); }));
}

}  // namespace
}  // namespace quillet
