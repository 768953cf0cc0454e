/*
 * Follows the list of an application's menu commands through its states, from idle over loading to
 * loaded, or to notRunning and noAccess when no read can start. A load checks at once whether the
 * application runs and its menus are readable, then queues the read, whose result comes back
 * through the scheduler. Tests therefore call load() and then finishReads(), and nothing is loaded
 * before both steps have run. The states announced by the fixture's catalog are collected in
 * published, so the sequence can be checked as well as the end.
 */
#include "services/editors/AppMenuCatalog.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

using State = AppMenuCatalog::State;
using Item = AppMenuCatalog::Item;
using Path = std::vector<QString>;
const QString editor = QStringLiteral("org.example.Editor");
constexpr std::int32_t pid = 42;

MenuShortcut command(const char* character, std::int64_t modifiers = 0) { return {character, {modifiers}}; }

class AppMenuCatalogTest : public ::testing::Test {
protected:
    // Gives the editor a menu bar but does not start it. Until launchEditor() runs, a load ends in
    // notRunning.
    void SetUp() override {
        desktop.install();
        desktop.accessibility->setMenuBar(
            pid, {{"File",
                   {{.title = "Save", .cmdChar = "s"},
                    {.title = "Revert", .enabled = false},
                    {.title = "Export", .submenu = {{.title = "PDF…"}}}}},
                  {"Edit", {{.title = "Undo", .cmdChar = "z"}}}});
        QObject::connect(&catalog, &AppMenuCatalog::stateChanged, [this] { published.push_back(catalog.state()); });
    }

    void launchEditor() { desktop.workspace->launch(editor, pid, "Editor"); }

    // The commands queue reads, then the main thread takes the result.
    void finishReads() {
        // The order matters: draining the queue produces the results that runPending() then
        // delivers.
        desktop.queues->drainAll();
        desktop.scheduler->runPending();
    }

    // A queue that does not exist yet counts as empty, so this can be asked before the first read.
    std::size_t pendingReads() const {
        auto queue = desktop.queues->queue("Quillet.SubActions.ax");
        return queue ? queue->pendingCount() : 0;
    }

    FakeDesktop desktop;
    // Declared after desktop and so destroyed before it, while the fake platform still exists.
    AppMenuCatalog catalog;
    std::vector<State> published;
};

// Commands directly in a top menu come before those in submenus, so PDF… stands after Undo
// although File comes first in the menu bar. Export is not listed itself, as it only opens a
// submenu. The lower-case characters of the fake menus are expected in upper case.
const std::vector<Item> editorCommands{{{"File", "Save"}, MenuShortcut{"S", {0}}},
                                       {{"File", "Revert"}, std::nullopt},
                                       {{"Edit", "Undo"}, MenuShortcut{"Z", {0}}},
                                       {{"File", "Export", "PDF…"}, std::nullopt}};

TEST_F(AppMenuCatalogTest, LoadsTheRunningApplicationsCommandsOnTheCommandsQueue) {
    EXPECT_EQ(catalog.state(), State::idle());
    // The answer has three values. Without a loaded list it is nullopt, so a stored command is not
    // reported as missing merely because nothing has been read.
    EXPECT_EQ(catalog.contains({"File", "Save"}, std::nullopt), std::nullopt);

    launchEditor();
    catalog.load(editor);
    EXPECT_EQ(catalog.state(), State::loading());
    EXPECT_EQ(catalog.contains({"File", "Save"}, std::nullopt), std::nullopt);
    EXPECT_EQ(pendingReads(), 1u);

    finishReads();
    // In the reader's order, disabled commands included, shortcuts as read.
    EXPECT_EQ(catalog.state(), State::loaded(editorCommands));
    EXPECT_EQ(published, (std::vector<State>{State::loading(), State::loaded(editorCommands)}));
}

TEST_F(AppMenuCatalogTest, SaysWhyItHasNoListAndReadsNothing) {
    catalog.load(editor);
    EXPECT_EQ(catalog.state(), State::notRunning());

    launchEditor();
    // Readability is checked within load() itself, so this refusal is immediate and leaves no read
    // in the queue.
    desktop.accessibility->menusReadable = false;
    catalog.load(editor);
    EXPECT_EQ(catalog.state(), State::noAccess());
    EXPECT_EQ(pendingReads(), 0u);
    for (const auto& path : {Path{"File", "Save"}, Path{}})
        EXPECT_EQ(catalog.contains(path, command("S")), std::nullopt);
}

// Access lost while the read waited gives an empty list that says why, and
// marks no stored command as missing.
TEST_F(AppMenuCatalogTest, AccessLostBeforeTheReadGivesAnEmptyListThatSaysWhy) {
    launchEditor();
    catalog.load(editor);
    // The load was accepted while access was still there, so the outcome is a loaded state with a
    // reason, not State::noAccess().
    desktop.accessibility->menusReadable = false;
    finishReads();
    EXPECT_EQ(catalog.state(), State::loaded({}, NoCommandsReason::noAccess));
    EXPECT_NE(catalog.state(), State::idle());
    EXPECT_EQ(catalog.contains({"File", "Save"}, command("S")), std::nullopt);
}

TEST_F(AppMenuCatalogTest, AnEmptyListSaysWhyTheApplicationOffersNoCommand) {
    launchEditor();
    // Both menus exist but hold nothing. The state names their paths beside the reason, and
    // contains() gives nullopt because an empty list proves nothing about a stored command.
    desktop.accessibility->setMenuBar(pid, {{"File", {}}, {"Edit", {}}});
    catalog.load(editor);
    finishReads();
    EXPECT_EQ(catalog.state(), State::loaded({}, NoCommandsReason::menusFilledWhenOpened, {{"File"}, {"Edit"}}));
    EXPECT_EQ(catalog.contains({"File", "Save"}, command("S")), std::nullopt);

    // The application still runs but no longer answers. That is a reason of its own, and no menu
    // paths come with it.
    desktop.accessibility->setAnswering(pid, false);
    catalog.load(editor);
    finishReads();
    EXPECT_EQ(catalog.state(), State::loaded({}, NoCommandsReason::noAnswer));
}

// Konsole fills New Tab with its profiles only as it opens: a profile
// stored from it is not listed, the list says why, and once the user has
// opened the menu in the application a look at its path finds it.
TEST_F(AppMenuCatalogTest, ACommandOfAMenuFilledAsItOpensIsFoundByALookOnceTheMenuWasOpened) {
    launchEditor();
    desktop.accessibility->setMenuBar(
        pid, {{"File", {{.title = "Save", .cmdChar = "s"}, {.title = "New Tab", .hasSubmenu = true}}}});
    catalog.load(editor);
    finishReads();
    const Path profile{"File", "New Tab", "Default profile"};
    // Here the answer is false, not nullopt: the list has commands and this path is not among
    // them. whyNotListed() then supplies the reason.
    EXPECT_EQ(catalog.contains(profile, std::nullopt), false);
    EXPECT_EQ(catalog.whyNotListed(profile), NoCommandsReason::menusFilledWhenOpened);
    // The reason holds only for paths below the unfilled menu. File › Close lies beside it, and
    // File › New Tab is the menu itself.
    for (const Path& elsewhere : {Path{"File", "Close"}, Path{"File", "New Tab"}})
        EXPECT_EQ(catalog.whyNotListed(elsewhere), std::nullopt) << elsewhere.back().toStdString();

    // Remembers how many states were announced so far, so that the looks below can be counted
    // against it.
    const auto loaded = published.size();
    catalog.lookAgain(profile, std::nullopt);
    finishReads();
    EXPECT_EQ(published.size(), loaded) << "a look that finds nothing changes nothing";

    desktop.accessibility->setMenuBar(pid, {{"File",
                                             {{.title = "Save", .cmdChar = "s"},
                                              {.title = "New Tab", .submenu = {{.title = "Default profile"}}}}}});
    catalog.lookAgain(profile, std::nullopt);
    finishReads();
    // The look adds the found command to the list, and New Tab is no longer named as a menu filled
    // on opening.
    EXPECT_EQ(catalog.state(), State::loaded({{{"File", "Save"}, MenuShortcut{"S", {0}}}, {profile, std::nullopt}}));
    EXPECT_EQ(catalog.contains(profile, std::nullopt), true);

    // A load after the look stands alone.
    catalog.lookAgain(profile, std::nullopt);
    catalog.load(editor);
    finishReads();
    // The three are the look that found the profile, then loading and loaded from the last load.
    // The look queued right before that load announces nothing.
    EXPECT_EQ(published.size(), loaded + 3);
    EXPECT_EQ(published.back(), catalog.state());
}

TEST_F(AppMenuCatalogTest, AStoredPathWithPaddingIsInTheList) {
    launchEditor();
    desktop.accessibility->setMenuBar(pid, {{"File", {{.title = "Save      ", .cmdChar = "s"}}}});
    catalog.load(editor);
    finishReads();
    // The title is listed without the spaces that the application appended.
    EXPECT_EQ(catalog.state(), State::loaded({{{"File", "Save"}, MenuShortcut{"S", {0}}}}));
    // Padding at the end of a stored title is ignored as well, but a space inside a title counts,
    // so "Sa ve" is not Save.
    EXPECT_EQ(catalog.contains({"File", "Save      "}, std::nullopt), true);
    EXPECT_EQ(catalog.contains({"File", "Sa ve"}, std::nullopt), false);
}

TEST_F(AppMenuCatalogTest, EveryLoadReadsInTurnAndTheLastReadStands) {
    launchEditor();
    catalog.load(editor);
    desktop.accessibility->menusReadable = false;
    catalog.load(editor);
    desktop.accessibility->menusReadable = true;
    catalog.load(editor);
    finishReads();
    // Three loads give two reads: the second one stops at the access check. Both queued reads
    // still deliver, even though the state went through noAccess between them, so the loaded state
    // is announced twice.
    EXPECT_EQ(published, (std::vector<State>{State::loading(), State::noAccess(), State::loading(),
                                            State::loaded(editorCommands), State::loaded(editorCommands)}));
}

TEST_F(AppMenuCatalogTest, AReadThatFinishesAfterTheEditorIsGoneChangesNothing) {
    launchEditor();
    // Created on the heap so that it can be destroyed between queueing the read and running it.
    // The result must then not reach the deleted object.
    auto* shortLived = new AppMenuCatalog;
    shortLived->load(editor);
    delete shortLived;
    finishReads();
    EXPECT_EQ(desktop.scheduler->pendingCount(), 0u);
}

TEST_F(AppMenuCatalogTest, LaunchesTheApplicationAndLoadsOneSecondAfterTheStart) {
    desktop.workspace->install(editor, "/usr/share/applications/org.example.Editor.desktop");
    // Brings the state to notRunning first, so that the change to loading below comes from
    // launchAndLoad().
    catalog.load(editor);
    catalog.launchAndLoad(editor);
    EXPECT_EQ(catalog.state(), State::loading());
    EXPECT_EQ(desktop.workspace->openedApplications, QStringList{"/usr/share/applications/org.example.Editor.desktop"});

    launchEditor();
    // The delay is tested from both sides: at 0.999 s nothing is queued, and the remaining 0.001 s
    // completes the second and queues the read.
    desktop.scheduler->advance(0.999);
    EXPECT_EQ(catalog.state(), State::loading());
    EXPECT_EQ(pendingReads(), 0u);
    desktop.scheduler->advance(0.001);
    EXPECT_EQ(pendingReads(), 1u);
    finishReads();
    EXPECT_EQ(catalog.state(), State::loaded(editorCommands));
}

TEST_F(AppMenuCatalogTest, AStartThatFailsEndsNotRunning) {
    desktop.workspace->install(editor, "/usr/share/applications/org.example.Editor.desktop");
    // The application is installed but never shows up as running, so the load after one second
    // finds nothing to read.
    catalog.launchAndLoad(editor);
    desktop.scheduler->advance(1.0);
    EXPECT_EQ(catalog.state(), State::notRunning());
}

TEST_F(AppMenuCatalogTest, AnApplicationThatIsNotInstalledIsNeitherStartedNorLoaded) {
    catalog.load(editor);
    // Drops the states of the first load, so that an empty list proves launchAndLoad() announced
    // nothing.
    published.clear();
    catalog.launchAndLoad(editor);
    desktop.scheduler->advance(5.0);
    EXPECT_EQ(catalog.state(), State::notRunning());
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(desktop.workspace->openedApplications.isEmpty());
}

TEST_F(AppMenuCatalogTest, TheDelayedLoadOfAGoneEditorDoesNothing) {
    desktop.workspace->install(editor, "/usr/share/applications/org.example.Editor.desktop");
    // The application is running, so a read would be queued after the delay if the deleted
    // catalog's load still took place.
    launchEditor();
    auto* shortLived = new AppMenuCatalog;
    shortLived->launchAndLoad(editor);
    delete shortLived;
    desktop.scheduler->advance(1.0);
    EXPECT_EQ(pendingReads(), 0u);
}

// Uses no fixture, so it repeats the steps itself: install, set the menus, launch, load, drain the
// queue, then run the scheduler.
TEST(AppMenuCatalogContainsTest, MatchesByPathOrByTheWholeShortcut) {
    FakeDesktop desktop;
    desktop.install();
    desktop.accessibility->setMenuBar(pid, {{"File", {{.title = "Save", .cmdChar = "s"}, {.title = "Open"}}}});
    desktop.workspace->launch(editor, pid);
    AppMenuCatalog catalog;
    catalog.load(editor);
    desktop.queues->drainAll();
    desktop.scheduler->runPending();

    // Either an equal path or an equal shortcut is enough. The last title alone is not: Edit ›
    // Open fails although File › Open exists. A path that names only a top menu is no command.
    // Every path here needs at least one title, because the failure message calls back().
    const struct {
        Path path;
        std::optional<MenuShortcut> shortcut;
        bool expected;
    } cases[] = {
        {{"Edit", "Save"}, command("S"), true},                                  // moved, same shortcut
        {{"Edit", "Save"}, command("S", MenuShortcut::Modifiers::shift), false},  // another modifier
        {{"Edit", "Save"}, command("s"), false},                                  // characters compare exactly
        {{"File", "Save"}, std::nullopt, true},                                   // same path
        {{"Edit", "Open"}, std::nullopt, false},  // no shortcut on either side never matches
        {{"File"}, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog.contains(c.path, c.shortcut), c.expected) << c.path.back().toStdString();
}

TEST(AppMenuCatalogItemTest, IdentityAndParentPath) {
    // The identity comes from the path alone, so a changed shortcut leaves it the same.
    EXPECT_EQ((Item{{"File", "Recent"}, command("R")}).id(), (Item{{"File", "Recent"}, std::nullopt}).id());
    // The borders between titles count. Joining the titles with a space would make these two
    // equal.
    EXPECT_NE((Item{{"File", "Recent"}, {}}).id(), (Item{{"File Recent"}, {}}).id());
    EXPECT_EQ((Item{{"File", "Open"}, {}}).parentPath(), Path{"File"});
    EXPECT_EQ((Item{{"File"}, {}}).parentPath(), Path{});
    // An empty path has an empty parent; there is no last title to drop.
    EXPECT_EQ((Item{{}, {}}).parentPath(), Path{});
}

}  // namespace
}  // namespace quillet
