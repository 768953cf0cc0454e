/*
 * Runs configured submenu entries through the resolver against a fake desktop and compares the pie
 * commands that come back. The base fixture installs the desktop with one application that has a
 * File menu and a focused window; a test changes that application, then resolves, which means
 * starting the work, draining the queues and running the scheduler until the answer is in. The
 * answer keeps the order of the entries, and an entry that cannot be offered stays in its place as
 * "unavailable:" plus its index. Found menu items are cached per process between calls, so earlier
 * reads matter in several tests. The derived fixture starts from an application instead, and
 * therefore guards the shared configuration and activation history.
 */
#include "services/commands/PieSubActionResolver.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "services/actions/RunningApplications.h"
#include "services/actions/RunningAppsActivationHistory.h"
#include "services/config/ConfigManager.h"

namespace quillet {
namespace {

using Kind = AppSubMenuEntry::Kind;
using A = Accessibility::Attribute;
using PieSubActionResolver::AppContext;
// Process the base fixture sets up. The table tests count up from 100 and 200 instead, so that
// neither menus nor cached items of one case can answer for another.
constexpr std::int32_t frontPid = 42;

// Without an icon the entry leaves the choice to the resolver, which may depend on the window's
// state; an icon given here wins over that choice.
AppSubMenuEntry entry(Kind kind, std::optional<QString> icon = std::nullopt) {
    AppSubMenuEntry e;
    e.kind = kind;
    e.icon = std::move(icon);
    return e;
}

// The character is the shortcut stored with the entry. It serves twice: as the shortcut shown when
// the menu cannot be read, and as a second way to find a command whose title no longer matches.
AppSubMenuEntry menuEntry(std::vector<QString> path, std::optional<QString> character = std::nullopt) {
    AppSubMenuEntry e;
    e.menuPath = std::move(path);
    e.shortcutCharacter = std::move(character);
    return e;
}

// Reduces an answer to what shows both order and availability, since an id such as "unavailable:1"
// also names the position of the entry that failed.
std::vector<QString> ids(const std::vector<PieSubAction>& actions) {
    std::vector<QString> result;
    for (const auto& a : actions) result.push_back(a.id);
    return result;
}

// GoogleTest builds a new fixture for each test, so the fake desktop starts afresh, and the
// resolver's cache with it, because that belongs to the installed platform.
class PieSubActionResolverTest : public ::testing::Test {
protected:
    // The desktop has to be installed before the resolver is used. The three menu items give the
    // tests an enabled command, a greyed one and one to be found by its shortcut. The window must
    // be focused as well as added, because window commands go to the focused window.
    void SetUp() override {
        desktop.install();
        accessibility().setMenuBar(frontPid, {{"File",
                               {{.title = "New", .cmdChar = "n"},
                                {.title = "Save", .cmdChar = "s", .enabled = false},
                                {.title = "Close", .cmdChar = "w"}}}});
        window = accessibility().addWindow(frontPid, {});
        accessibility().setFocusedWindow(frontPid, window);
    }

    FakeAccessibility& accessibility() { return *desktop.accessibility; }

    // Returns the last answer: the resolver may call back twice, first with what it knows without
    // reading menus and then with the complete list, and the second call overwrites the first. A
    // test that needs both answers has to call the resolver itself. If no answer comes, the
    // expectation fails and an empty list is returned.
    std::vector<PieSubAction> resolve(const std::vector<AppSubMenuEntry>& entries, const AppContext& ctx) {
        std::optional<std::vector<PieSubAction>> result;
        PieSubActionResolver::resolve({entries, ctx}, [&](std::vector<PieSubAction> list) { result = std::move(list); });
        EXPECT_FALSE(result) << "answers on a later turn of the main queue";
        desktop.queues->drainAll();
        desktop.scheduler->runPending();
        EXPECT_TRUE(result);
        return result.value_or(std::vector<PieSubAction>{});
    }

    FakeDesktop desktop;
    AccessibilityElement window;
    // Hide and Quit are both allowed here. A test that withholds them changes a copy, as the
    // resolver takes these permissions from the context and not from the fake application.
    AppContext context{frontPid, "Editor", true, true, AppLanguage::english};
};

TEST_F(PieSubActionResolverTest, OffersTheAutomaticCommandsOnAnOrdinaryWindow) {
    auto actions = resolve(AppSubMenuEntry::automaticBuiltIns(), context);
    // The tiles hold the even positions 0, 2, 4 and 6, with the other commands between them, so a
    // change in the order of the automatic set shows up here.
    EXPECT_EQ(ids(actions), (std::vector<QString>{"tileTop", "toggleFullScreen", "tileRight", "fillScreen",
                                                  "tileBottom", "quitApp", "tileLeft", "centerWindow"}));
    EXPECT_EQ(actions[0].title, "Tile Top");
    EXPECT_EQ(actions[0].icon, "rectangle.tophalf.filled");
    EXPECT_EQ(actions[0].kind, PieSubAction::Kind::tileWindow(window, WindowTile::top));
    EXPECT_EQ(actions[1].icon, "arrow.up.left.and.arrow.down.right");
    EXPECT_EQ(actions[5].title, "Quit Editor");
    EXPECT_TRUE(actions[5].isDestructive);
    EXPECT_EQ(actions[5].icon, "power");
    for (const auto& a : actions) EXPECT_EQ(a.pid, frontPid);
}

// A tile takes the window out of full screen first, as the desktops' own
// tiling does.
TEST_F(PieSubActionResolverTest, AFullScreenWindowOffersItsTilesAndTheToggleWithTheExitIcon) {
    // A second window, focused in place of the fixture's. The tile checked below must carry this
    // one, which shows that the focus is read when resolving.
    auto full = accessibility().addWindow(frontPid, {.fullScreen = true});
    accessibility().setFocusedWindow(frontPid, full);
    auto actions = resolve({entry(Kind::tileLeft), entry(Kind::toggleFullScreen), entry(Kind::centerWindow),
                            entry(Kind::toggleFullScreen, "star")},
                           context);
    // The same built-in may appear twice and keeps the same id both times; only the icon differs,
    // as the last entry brings its own "star" in place of the exit icon.
    EXPECT_EQ(ids(actions), (std::vector<QString>{"tileLeft", "toggleFullScreen", "centerWindow",
                                                  "toggleFullScreen"}));
    EXPECT_EQ(actions[0].kind, PieSubAction::Kind::tileWindow(full, WindowTile::left));
    EXPECT_EQ(actions[1].icon, "arrow.down.right.and.arrow.up.left");
    EXPECT_EQ(actions[3].icon, "star");
}

// Each case takes one ability from an otherwise ordinary window. An empty value counts as a
// refusal just like false: Close is withheld both for a disabled close button and for one the
// window tells nothing about.
TEST_F(PieSubActionResolverTest, WithholdsWhatTheWindowDoesNotAllow) {
    struct Case {
        FakeAccessibility::Window window;
        Kind kind;
    } cases[] = {
        {{.closeButtonEnabled = false}, Kind::closeWindow}, {{.closeButtonEnabled = std::nullopt}, Kind::closeWindow},
        {{.minimizable = false}, Kind::minimizeWindow},    {{.movable = false}, Kind::fillScreen},
        {{.fullScreen = std::nullopt}, Kind::toggleFullScreen},
    };
    for (const auto& c : cases) {
        auto w = accessibility().addWindow(frontPid, c.window);
        accessibility().setFocusedWindow(frontPid, w);
        // Hide comes first so that the tested command has index 1; the expected "unavailable:1"
        // then proves that the id carries the entry's position.
        auto actions = resolve({entry(Kind::hideApp), entry(c.kind)}, context);
        EXPECT_EQ(actions[1].id, "unavailable:1") << toRaw(c.kind).toStdString();
    }
    // The loop leaves its last window focused, so the fixture's window needs the focus back before
    // the commands can be shown to work on it.
    accessibility().setFocusedWindow(frontPid, window);
    auto open = resolve({entry(Kind::closeWindow), entry(Kind::minimizeWindow)}, context);
    EXPECT_EQ(open[0].kind, PieSubAction::Kind::closeWindow(window));
    EXPECT_EQ(open[1].kind, PieSubAction::Kind::minimizeWindow(window));
}

TEST_F(PieSubActionResolverTest, WithoutAWindowEveryWindowCommandIsUnavailable) {
    // The window still exists and still has the focus, but a minimized one counts as no window.
    // Hide needs none and stays available at index 2.
    accessibility().node(window).values[A::minimized] = true;
    auto actions = resolve({entry(Kind::fillScreen), entry(Kind::closeWindow), entry(Kind::hideApp)}, context);
    EXPECT_EQ(ids(actions), (std::vector<QString>{"unavailable:0", "unavailable:1", "hideApp"}));
}

// A withheld command keeps its title and its icon, its own or the default one, so the pie can
// still draw it. It loses the destructive mark that an available Quit has.
TEST_F(PieSubActionResolverTest, AHiddenOrUnquittableApplicationGetsNoHideOrQuit) {
    auto ctx = context;
    ctx.canHide = false;
    ctx.canQuit = false;
    auto actions = resolve({entry(Kind::hideApp), entry(Kind::quitApp, "x.circle")}, ctx);
    EXPECT_EQ(ids(actions), (std::vector<QString>{"unavailable:0", "unavailable:1"}));
    EXPECT_EQ(actions[0].title, "Hide Editor");
    EXPECT_EQ(actions[0].icon, "eye.slash");
    EXPECT_EQ(actions[1].icon, "x.circle");
    EXPECT_FALSE(actions[1].isDestructive);
}

// The desktop's accessibility support off: only what is read from the
// application's menus is missing, also a command read while it was on, though
// the application still answers; its windows are the window manager's.
TEST_F(PieSubActionResolverTest, WithoutMenuAccessOnlyMenuCommandsAreUnavailable) {
    // The pass with nothing cached has to come first, since the other one fills the cache for the
    // same process and path.
    for (const bool readWhileOn : {false, true}) {
        SCOPED_TRACE(readWhileOn ? "read while the switch was on" : "never read");
        if (readWhileOn) {
            ASSERT_TRUE(PieSubActionResolver::cachedItem(frontPid, {"File", "New"}, std::nullopt));
        }
        accessibility().menusReadable = false;
        // Taken after the cache was filled and before resolving, so an equal count afterwards
        // means that the menu bar was not even asked for while access is off.
        const int menuBarReads = accessibility().readCount(A::menuBar);
        auto actions = resolve({menuEntry({"File", "New"}, "n"), entry(Kind::tileLeft), entry(Kind::closeWindow),
                                entry(Kind::minimizeWindow), entry(Kind::toggleFullScreen), entry(Kind::hideApp),
                                entry(Kind::quitApp)},
                               context);
        EXPECT_EQ(ids(actions), (std::vector<QString>{"unavailable:0", "tileLeft", "closeWindow", "minimizeWindow",
                                                      "toggleFullScreen", "hideApp", "quitApp"}));
        // With no menu to read, title and shortcut come from the entry: the last part of the path
        // gives "New", and the stored "n" gives "Super+N".
        EXPECT_EQ(actions[0].title, "New");
        EXPECT_EQ(actions[0].shortcut, "Super+N");
        EXPECT_EQ(actions[1].kind, PieSubAction::Kind::tileWindow(window, WindowTile::left));
        EXPECT_EQ(accessibility().readCount(A::menuBar), menuBarReads);
        // The second pass must be able to read the menu again to fill the cache.
        accessibility().menusReadable = true;
    }
}

// Five ways to look up a command: by path; a greyed item, withheld as index 1; a path that no
// longer exists, where the stored "w" leads to Close; the first command again, with the same id;
// and an empty path, which finds nothing and has an empty title.
TEST_F(PieSubActionResolverTest, MenuCommandsComeFromTheLiveMenuBar) {
    auto actions = resolve({menuEntry({"File", "New"}), menuEntry({"File", "Save"}, "s"),
                            menuEntry({"File", "Old Close"}, "w"), menuEntry({"File", "New"}), menuEntry({})},
                           context);
    EXPECT_EQ(ids(actions), (std::vector<QString>{"menu:File›New", "unavailable:1", "menu:File›Close",
                                                  "menu:File›New", "unavailable:4"}));
    EXPECT_EQ(actions[0].title, "New");
    // The entry stored no character, so this shortcut is built from the live item's "n". The
    // unavailable Save below shows one too, which its entry also stores.
    EXPECT_EQ(actions[0].shortcut, "Super+N");
    EXPECT_EQ(actions[0].icon, "plus.circle");
    EXPECT_EQ(actions[1].title, "Save");
    EXPECT_EQ(actions[1].shortcut, "Super+S");
    // The title is the one found in the menu, not the stored "Old Close".
    EXPECT_EQ(actions[2].title, "Close");
    EXPECT_EQ(actions[4].title, "");
    // Gives null for an action of another kind, hence the assertion before it is used. The command
    // must carry the live element as well as its path.
    const auto* command = actions[0].kind.as<PieSubAction::Kind::MenuCommand>();
    ASSERT_TRUE(command);
    EXPECT_EQ(command->command.element, accessibility().menuItem(frontPid, {"File", "New"}));
    EXPECT_EQ(command->command.path, (std::vector<QString>{"File", "New"}));
}

// Unavailable menu commands say why where the application's menus offer
// none, or the one asked for, or it cannot be pressed.
TEST_F(PieSubActionResolverTest, AMenuCommandThatCannotBeOfferedSaysWhy) {
    // Returns a function that gives a process these menus. The list is captured by value because
    // the returned function runs long after this call has ended.
    const auto menuBar = [this](std::vector<FakeAccessibility::Menu> menus) {
        return [this, menus](std::int32_t app) { accessibility().setMenuBar(app, menus); };
    };
    const auto withNew = menuBar({{"File", {{.title = "New"}}}});
    const struct Case {
        const char* situation;
        // Makes the application so.
        std::function<void(std::int32_t)> arrange;
        // Compared with the reason inside the unavailable kind, so a case fails if the command is
        // withheld for a different cause.
        std::optional<NoCommandsReason> reason;
    } cases[] = {
        {"missing from filled menus", menuBar({{"File", {{.title = "Open"}}}}), NoCommandsReason::notInMenus},
        {"disabled", menuBar({{"File", {{.title = "New", .enabled = false}}}}), NoCommandsReason::disabled},
        {"menus filled as they open", menuBar({{"File", {}}}), NoCommandsReason::menusFilledWhenOpened},
        {"no menu bar", [](std::int32_t) {}, NoCommandsReason::noMenuBar},
        {"stopped",
         [&](std::int32_t app) {
             // The menu holds an enabled New first, so the missing answer is the sole cause left
             // for withholding it. The two cases after this one prepare their menus in the same
             // way.
             withNew(app);
             accessibility().setAnswering(app, false);
         },
         NoCommandsReason::noAnswer},
        {"nothing to press with",
         [&](std::int32_t app) {
             withNew(app);
             // This switch and the one in the next case act on the whole fake, not on one process,
             // and are not turned back on. These cases therefore have to stay last. In the final
             // one both are off, and missing access is the reason reported.
             accessibility().menusPressable = false;
         },
         NoCommandsReason::cannotPress},
        {"no access",
         [&](std::int32_t app) {
             withNew(app);
             accessibility().menusReadable = false;
         },
         NoCommandsReason::noAccess},
    };
    std::int32_t app = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        auto ctx = context;
        // The first case gets 101, the next 102 and so on; the menus set for 42 play no part.
        ctx.pid = ++app;
        c.arrange(app);
        // Hide goes along to show that trouble with the menus leaves other entries untouched, even
        // for an application that does not answer.
        const auto actions = resolve({menuEntry({"File", "New"}, "n"), entry(Kind::hideApp)}, ctx);
        EXPECT_EQ(ids(actions), (std::vector<QString>{"unavailable:0", "hideApp"}));
        EXPECT_EQ(actions[0].title, "New");
        EXPECT_EQ(actions[0].kind, PieSubAction::Kind::unavailable(c.reason));
    }
}

// A path stored with the padding a GTK program put in its titles finds the
// command, which the pie names without it.
TEST_F(PieSubActionResolverTest, AStoredPaddedPathFindsItsCommandAndShowsItTrimmed) {
    // Replaces the fixture's File menu, so Close is gone: neither its title nor the stored "w"
    // finds anything. Its title is trimmed all the same, this time from the stored path.
    accessibility().setMenuBar(frontPid, {{"File", {{.title = "Save      ", .cmdChar = "s"}}}});
    const auto actions =
        resolve({menuEntry({"File", "Save      "}, "s"), menuEntry({"File", "Close   "}, "w")}, context);
    EXPECT_EQ(ids(actions), (std::vector<QString>{"menu:File›Save", "unavailable:1"}));
    EXPECT_EQ(actions[0].title, "Save");
    EXPECT_EQ(actions[1].title, "Close");
}

// A GTK program greys the commands that act on the focus (Select All,
// Paste) while the pie holds the keyboard, and says its window is inactive
// meanwhile: such a greyed command goes by what it was when last read while
// the window was active, and is read again at the press.
TEST_F(PieSubActionResolverTest, ACommandGreyedWhileItsWindowIsInactiveIsShownAsItWasWhileActive) {
    // A greyed command is offered only if its window says it is inactive and the last read while
    // active, if there was one, did not find it greyed. So true, false, false is offered, while
    // false, false, false is not; with no earlier read it gets the benefit of the doubt. A window
    // that cannot tell is treated like an active one.
    const struct Case {
        const char* situation;
        // Read earlier while the window was active; empty: never.
        std::optional<bool> enabledWhileActive;
        bool enabled;
        // Empty: the application cannot tell.
        std::optional<bool> windowActive;
        bool offered;
    } cases[] = {
        {"greyed by the keyboard grab alone", true, false, false, true},
        {"greyed before the grab too", false, false, false, false},
        {"never read while active", std::nullopt, false, false, true},
        {"greyed while the window is active", true, false, true, false},
        {"greyed where the window cannot tell", true, false, std::nullopt, false},
        {"enabled while inactive", false, true, false, true},
    };
    std::int32_t app = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        auto ctx = context;
        // What was read while active is remembered between calls, so a shared process would carry
        // one case's state into the next.
        ctx.pid = ++app;
        accessibility().setMenuBar(app, {{"Edit", {{.title = "Select All", .cmdChar = "a"}}}});
        auto& item = accessibility().node(accessibility().menuItem(app, {"Edit", "Select All"}));
        // Puts the item in the given state and resolves it once. An empty active value removes the
        // attribute, which differs from setting it to false.
        const auto show = [&](bool enabled, std::optional<bool> active) {
            item.values[A::enabled] = enabled;
            if (active) item.values[A::windowActive] = *active;
            else item.values.erase(A::windowActive);
            return resolve({menuEntry({"Edit", "Select All"}, "a")}, ctx).front();
        };
        // The result is ignored on purpose: this call is there for what the resolver remembers
        // from it, and must come before the read that is tested.
        if (c.enabledWhileActive) show(*c.enabledWhileActive, true);
        const auto shown = show(c.enabled, c.windowActive);
        const auto* command = shown.kind.as<PieSubAction::Kind::MenuCommand>();
        ASSERT_EQ(command != nullptr, c.offered) << shown.id.toStdString();
        if (!command) {
            EXPECT_EQ(shown.kind, PieSubAction::Kind::unavailable(NoCommandsReason::disabled));
            continue;
        }
        EXPECT_EQ(shown.id, "menu:Edit›Select All");
        // Set only when the command is offered although it reads as greyed, as in the first and
        // third cases; in the last it is enabled anyway and the mark stays off.
        EXPECT_EQ(command->command.enabledOnceActive, !c.enabled);
    }
}

TEST_F(PieSubActionResolverTest, CachedCommandsLiveTwentySecondsFromTheirFirstRead) {
    using PieSubActionResolver::cachedItem;
    const std::vector<QString> path{"File", "New"};
    // Fills the cache and starts its twenty seconds; the count of 1 below is this read.
    ASSERT_TRUE(cachedItem(frontPid, path, std::nullopt));
    EXPECT_EQ(accessibility().readCount(A::menuBar), 1);

    desktop.scheduler->advance(19.9);
    // Greyed after it was cached. The lookup that follows reports it as disabled without a new
    // menu bar read, so the cache saves the search for the item, while its enabled state is asked
    // for anew.
    accessibility().node(accessibility().menuItem(frontPid, path)).values[A::enabled] = false;
    auto cached = cachedItem(frontPid, path, std::nullopt);
    ASSERT_TRUE(cached);
    EXPECT_FALSE(cached->isEnabled);
    EXPECT_EQ(accessibility().readCount(A::menuBar), 1);

    // Now 19.9 + 0.1 = 20 seconds have passed since the first read. The lookup at 19.9 did not
    // extend the time, and at exactly twenty the menu bar is read again.
    desktop.scheduler->advance(0.1);
    ASSERT_TRUE(cachedItem(frontPid, path, std::nullopt));
    EXPECT_EQ(accessibility().readCount(A::menuBar), 2);
}

// Well within the twenty seconds, so it is the application's end and not the item's age that makes
// the cached command disappear, both in a direct lookup and when resolving.
TEST_F(PieSubActionResolverTest, ACommandOfAnApplicationThatQuitIsDroppedFromTheCache) {
    ASSERT_TRUE(PieSubActionResolver::cachedItem(frontPid, {"File", "New"}, std::nullopt));
    accessibility().quit(frontPid);
    EXPECT_FALSE(PieSubActionResolver::cachedItem(frontPid, {"File", "New"}, std::nullopt));
    EXPECT_EQ(resolve({menuEntry({"File", "New"})}, context)[0].id, "unavailable:0");
}

TEST_F(PieSubActionResolverTest, CommandsFoundWithoutReadingMenusComeFirst) {
    const std::vector<AppSubMenuEntry> entries{menuEntry({"File", "New"}), entry(Kind::tileLeft),
                                               menuEntry({"File", "Close"})};
    // Puts New in the cache but not Close, so the first answer can offer the first two entries and
    // has to leave index 2 open until the menus are read.
    ASSERT_TRUE(PieSubActionResolver::cachedItem(frontPid, {"File", "New"}, std::nullopt));
    std::vector<std::vector<QString>> answers;
    std::optional<PieSubAction::Kind> unread;
    PieSubActionResolver::resolve({entries, context}, [&](std::vector<PieSubAction> list) {
        // Kept from the first answer alone; in the second one Close has been found and has another
        // kind.
        if (answers.empty()) unread = list[2].kind;
        answers.push_back(ids(list));
    });
    desktop.queues->drainAll();
    desktop.scheduler->runPending();
    EXPECT_EQ(answers, (std::vector<std::vector<QString>>{{"menu:File›New", "tileLeft", "unavailable:2"},
                                                          {"menu:File›New", "tileLeft", "menu:File›Close"}}));
    // Not looked for yet, it says nothing of why.
    EXPECT_EQ(unread, PieSubAction::Kind::unavailable());

    // Everything in the cache: one answer.
    answers.clear();
    // The call before this one has cached Close as well, so nothing is left to search for and no
    // preliminary answer is given.
    PieSubActionResolver::resolve({entries, context}, [&](std::vector<PieSubAction> list) { answers.push_back(ids(list)); });
    desktop.queues->drainAll();
    desktop.scheduler->runPending();
    EXPECT_EQ(answers.size(), 1u);
}

// Placeholders are returned directly. Hide and Quit depend on the context alone and can be offered
// at once, whereas a tile needs the focused window and a menu command the menu bar. The unchanged
// read count and the zero drained jobs show that neither was asked for.
TEST_F(PieSubActionResolverTest, PlaceholdersAskNothingAndKeepHideAndQuit) {
    const auto before = accessibility().readCount(A::menuBar);
    auto shown = PieSubActionResolver::placeholders(
        {{menuEntry({"File", "New"}, "n"), entry(Kind::tileLeft), entry(Kind::hideApp), entry(Kind::quitApp)}, context});
    EXPECT_EQ(ids(shown), (std::vector<QString>{"unavailable:0", "unavailable:1", "hideApp", "quitApp"}));
    EXPECT_EQ(shown[0].title, "New");
    EXPECT_EQ(shown[1].title, "Tile Left");
    EXPECT_EQ(accessibility().readCount(A::menuBar), before);
    EXPECT_EQ(desktop.queues->drainAll(), 0u);
}

TEST_F(PieSubActionResolverTest, ACancelledTicketDropsWorkThatHasNotStarted) {
    bool called = false;
    auto ticket = PieSubActionResolver::resolve({{entry(Kind::hideApp)}, context}, [&](auto) { called = true; });
    // Has to happen before the queues are drained, while the work is still waiting; draining
    // afterwards would otherwise deliver the answer.
    ticket->cancel();
    desktop.queues->drainAll();
    desktop.scheduler->runPending();
    EXPECT_FALSE(called);
}

// The queue has the same name on both desktops, so the comparisons tell them apart by the queue
// object that each desktop hands out.
TEST_F(PieSubActionResolverTest, AnotherPlatformGetsItsOwnQueueAndAnEmptyCache) {
    ASSERT_TRUE(PieSubActionResolver::cachedItem(frontPid, {"File", "New"}, std::nullopt));
    EXPECT_EQ(PieSubActionResolver::queue(), desktop.queues->queue("Quillet.SubActions.ax"));
    {
        FakeDesktop other;
        other.install();
        auto queue = PieSubActionResolver::queue();
        EXPECT_EQ(queue, other.queues->queue("Quillet.SubActions.ax"));
        other.accessibility->setMenuBar(frontPid, {{"File", {{.title = "New"}}}});
        ASSERT_TRUE(PieSubActionResolver::cachedItem(frontPid, {"File", "New"}, std::nullopt));
        // Process and path equal those cached on the first desktop. One read on the new desktop
        // shows that the old item was not served.
        EXPECT_EQ(other.accessibility->readCount(A::menuBar), 1);
    }
    desktop.install();
    auto queue = PieSubActionResolver::queue();
    EXPECT_EQ(queue, desktop.queues->queue("Quillet.SubActions.ax"));
}

// For tests that start from a running application. Configuration and activation history are shared
// by the whole test process, so they are put back after each test, or one test's command sets
// would reach the next.
class PieSubActionResolverAppTest : public PieSubActionResolverTest {
protected:
    void SetUp() override {
        PieSubActionResolverTest::SetUp();
        RunningAppsActivationHistory::reset();
        saved = ConfigManager::shared().configuration();
    }
    void TearDown() override {
        ConfigManager::shared().save(saved);
        RunningAppsActivationHistory::reset();
    }
    // The command set is looked up in the configuration here rather than passed in. Unlike the
    // base helper, this one does not insist that the answer comes on a later turn.
    std::vector<PieSubAction> resolveApp(const RunningApplication& app) {
        std::optional<std::vector<PieSubAction>> result;
        PieSubActionResolver::resolve(app, [&](std::vector<PieSubAction> list) { result = std::move(list); });
        desktop.queues->drainAll();
        desktop.scheduler->runPending();
        EXPECT_TRUE(result);
        return result.value_or(std::vector<PieSubAction>{});
    }
    PieConfiguration saved;
};

TEST_F(PieSubActionResolverAppTest, AnApplicationGetsItsOwnSetMatchedWithoutCaseElseTheDefaultSet) {
    // A reference, because the test hides the application further down through the same object.
    auto& editor = desktop.workspace->launch("org.example.Editor", frontPid, "Editor");
    EXPECT_EQ(resolveApp(editor).size(), ConfigManager::shared().configuration().defaultAppCommands().size());

    PieConfiguration configuration = ConfigManager::shared().configuration();
    // The identifier differs from the launched one only in case and must still match. Its two
    // entries then replace the default set; they are not added to it.
    configuration.appSubMenus.push_back({"ORG.example.editor", {menuEntry({"File", "New"}), entry(Kind::hideApp)}, std::nullopt});
    ConfigManager::shared().save(configuration);
    EXPECT_EQ(ids(resolveApp(editor)), (std::vector<QString>{"menu:File›New", "hideApp"}));

    // A hidden application cannot be hidden again, so Hide becomes unavailable at index 1, while
    // its menu command is still offered.
    editor.isHidden = true;
    EXPECT_EQ(ids(resolveApp(editor)), (std::vector<QString>{"menu:File›New", "unavailable:1"}));
}

// The file manager is an application like any other here: quitting it
// closes its folder windows. No identifier is kept from quitting, not even
// the former platform's file manager's.
TEST_F(PieSubActionResolverAppTest, TheFileManagerQuitsLikeAnyAppAndAnAppWithoutAnIdentifierGetsNothingAtOnce) {
    desktop.workspace->defaults[ApplicationRole::fileManager] = "org.example.Files";
    PieConfiguration configuration = ConfigManager::shared().configuration();
    for (const QString id : {"org.example.Files", "com.apple.finder"}) {
        auto files = desktop.workspace->launch(id, frontPid, "Files");
        configuration.appSubMenus.push_back({id, {entry(Kind::quitApp)}, std::nullopt});
        ConfigManager::shared().save(configuration);
        const auto actions = resolveApp(files);
        EXPECT_EQ(ids(actions), (std::vector<QString>{"quitApp"})) << id.toStdString();
        EXPECT_EQ(actions.at(0).title, "Quit Files");
    }

    // It has a process but no identifier to look up a command set by. The empty answer arrives
    // inside the call itself, which is why no queue is drained before the check.
    RunningApplication anonymous;
    anonymous.processIdentifier = 9;
    std::optional<std::vector<PieSubAction>> result;
    PieSubActionResolver::resolve(anonymous, [&](std::vector<PieSubAction> list) { result = std::move(list); });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->empty());
}

TEST_F(PieSubActionResolverAppTest, TargetIsTheRegularFrontApplicationElseThePreviouslyActiveOne) {
    desktop.workspace->ownIdentifier = "org.example.Quillet";
    desktop.workspace->launch("org.example.Quillet", 1, "Quillet");
    desktop.workspace->launch("org.example.Editor", frontPid, "Editor");
    desktop.workspace->activate(1);
    // Observation starts with Quillet itself in front. The editor is running but has never been
    // active, and launching alone does not make it a target.
    RunningAppsActivationHistory::startObservingIfNeeded();
    EXPECT_EQ(PieSubActionResolver::targetApp(), std::nullopt);

    desktop.workspace->activate(frontPid);
    ASSERT_TRUE(PieSubActionResolver::targetApp());
    EXPECT_EQ(PieSubActionResolver::targetApp()->processIdentifier, frontPid);

    auto& viewer = desktop.workspace->launch("org.example.Viewer", 8, "Viewer");
    desktop.workspace->activate(8);
    // Activated while regular and changed only afterwards, so it is both in front and the latest
    // in use, yet the target falls back to the editor. It is passed over again once Quillet comes
    // to the front.
    viewer.isRegular = false;
    EXPECT_EQ(PieSubActionResolver::targetApp()->processIdentifier, frontPid);
    desktop.workspace->activate(1);
    EXPECT_EQ(PieSubActionResolver::targetApp()->processIdentifier, frontPid);
    EXPECT_EQ(RunningApplications::lastUsed("org.example.Viewer"), std::nullopt);

    // Of two processes of the application, the one whose window was used last.
    desktop.workspace->launch("org.example.Editor", 43, "Editor");
    // The window added first counts as the one used last, so process 43 wins although only 42 was
    // ever activated. The history settles which application is meant, the window stack which of
    // its processes.
    desktop.windowStack->addWindow(430, 43);
    desktop.windowStack->addWindow(420, frontPid);
    EXPECT_EQ(PieSubActionResolver::targetApp()->processIdentifier, 43);
}

}  // namespace
}  // namespace quillet
