/*
 * Drives a TriggerRouter with presses, releases, taps and late answers, using fakes for the pie,
 * the app commands, the trackpad, the snippet bubble and the clock. Harness wires these together
 * and lets the pie, the app commands and the activate and execute callbacks write into one log, so
 * a test can check the order of effects across them. The table tests build a fresh Harness per
 * row, arrange it, act, and compare the log or what the fakes recorded. Menus are addressed by
 * their index in config. The router reads config and front through callbacks, so a test may change
 * either after construction and the next trigger sees it.
 */
#include "services/shell/TriggerRouter.h"

#include <gtest/gtest.h>

#include "ShellFakes.h"
#include "models/ModifierMasks.h"
#include "platform/fake/FakeScheduler.h"

namespace quillet {
namespace {

using testing::FakeAppCommands;
using testing::FakePie;
using testing::FakeSnippetPreview;
using testing::FakeTrackpad;

constexpr std::int64_t space = 49, f5 = 96, tab = 48, kKey = 40;
constexpr std::int64_t controlOption = HotkeyMask::control | HotkeyMask::option;

OrbikItem item(const QString& title, MenuAction action) {
    OrbikItem result;
    result.title = title;
    result.action = std::move(action);
    return result;
}

// Only a standard menu gets an item of its own, "A1" for a menu named "A", because a standard menu
// with no items does not show. The other two kinds stay empty here and take their content from
// runningAppsItems or from the app-commands fake when they open.
Orbik menu(const QString& name, HotkeyConfig hotkey, OrbikKind kind = OrbikKind::standard) {
    Orbik result;
    result.name = name;
    result.hotkey = hotkey;
    result.kind = kind;
    if (kind == OrbikKind::standard) result.items = {item(name + "1", MenuAction::launchApp("app.one"))};
    return result;
}

// Sets only the process id and the bundle identifier. The remaining fields keep their defaults,
// and the prefetch test relies on that default counting as a regular application.
RunningApplication app(std::int32_t pid, const char* id) {
    RunningApplication result;
    result.processIdentifier = pid;
    result.bundleIdentifier = QString::fromUtf8(id);
    return result;
}

// The kind is hideApp whatever the title says, so two commands built here differ by title alone,
// and that is what the comparisons and the log tell apart.
PieSubAction appCommand(const QString& title) {
    PieSubAction action;
    action.title = title;
    action.kind = PieSubAction::Kind::hideApp();
    return action;
}

// Menus by index: 0 "A" on Control-Option-Space, 1 "B" on F5 alone, 2 "Fn" on
// the bare Fn key, 3 the running-apps menu on Command-Tab, 4 the app-commands
// menu on K alone, 5 "T" without hotkey on a three-finger tap, 6 "A2" sharing
// A's keys with a four-finger tap, 7 "None" without any trigger.
struct Harness {
    Harness() {
        // The position in this list is the index the tests pass to press, release and open. A new
        // menu belongs at the end, since inserting one earlier would shift the numbers used
        // throughout the tests.
        config.menus = {menu("A", {space, controlOption}),
                        menu("B", {f5, 0}),
                        menu("Fn", {HotkeyConfig::fnKeyCode, 0}),
                        menu("Active", {tab, HotkeyMask::command}, OrbikKind::runningApps),
                        menu("Commands", {kKey, 0}, OrbikKind::appCommands),
                        menu("T", {-1, 0}),
                        menu("A2", {space, controlOption}),
                        menu("None", {-1, 0})};
        // Must be set before setupTrackpadGesture runs at the end of this constructor, which hands
        // the set {3, 4} to the trackpad. The trackpad test expects exactly that first start.
        config.menus[5].trackpadFingerCount = 3;
        config.menus[6].trackpadFingerCount = 4;

        // One list for both fakes and the callbacks below, so that a sequence such as "hide",
        // "activate 42" proves the pie closed before the focus went back. Separate logs would lose
        // that order.
        pie.log = &log;
        appCommands.log = &log;
        appCommands.target = editor;
        appCommands.known = {appCommand("Hide")};

        TriggerRouter::Environment env;
        env.scheduler = scheduler;
        // The return type is spelled out because a lambda would otherwise return a copy. The
        // reference lets a test edit config afterwards and have the router see the edit.
        env.configuration = [this]() -> const PieConfiguration& { return config; };
        // Read at the moment of the call, so a test can let another application take the front
        // while the pie is open.
        env.frontmostApplication = [this] { return front; };
        env.ownAppId = [] { return std::optional<QString>("quillet"); };
        env.activate = [this](const RunningApplication& app) { log << QStringLiteral("activate %1").arg(app.processIdentifier); };
        env.execute = [this](const OrbikItem& chosen, std::optional<std::int32_t> pid) {
            // Logs the process id the router passes along, which shows whether it chose the
            // remembered application or the one in front now. An absent id is written as "none".
            log << QStringLiteral("execute %1 %2").arg(chosen.title, pid ? QString::number(*pid) : QStringLiteral("none"));
        };
        env.runningAppsItems = [](const Orbik&) { return std::vector<OrbikItem>{item("Terminal", MenuAction::launchApp("t"))}; };
        env.snippetCaption = [] { return QStringLiteral("Snippet"); };
        // Built here and not in the initializer list, because the environment it takes is only
        // complete at this point.
        router.emplace(pie, appCommands, trackpad, snippets, env);
        router->setupTrackpadGesture(config);
    }

    // Takes a list because several menus can share one combination; choosing among the indices is
    // left to the router.
    void press(std::vector<std::uint32_t> indices) { router->handleHotkeyPressed(indices); }
    void release(std::vector<std::uint32_t> indices) { router->handleHotkeyReleased(indices); }
    // Opens menu `index` through its own trigger and lets its key go once.
    void open(std::uint32_t index) {
        if (index == 5 || index == 6) router->handleTrackpadGesture(index == 5 ? 3 : 4);
        else press({index});
        pie.ignoreUntilKeyUp = false;
        log.clear();
    }

    // Declared before front, which copies it: members are initialized in the order they are
    // declared.
    RunningApplication editor = app(42, "org.editor");
    std::optional<RunningApplication> front = editor;
    PieConfiguration config;
    // Shared with the router's environment, so advancing it from a test runs the work the router
    // has delayed.
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    FakePie pie;
    FakeAppCommands appCommands;
    FakeTrackpad trackpad;
    FakeSnippetPreview snippets;
    QStringList log;
    // Declared last so that it is destroyed first, while the fakes, the log and the configuration
    // it works with still exist. The callbacks hold this object's address, so a Harness must stay
    // where it was built and not be copied or moved.
    std::optional<TriggerRouter> router;
};

// A trigger of the open menu advances it or, for bare Fn and taps, closes it. A trigger of another
// menu only closes what is open: with A open, pressing F5 logs "hide" and "activate 42" and no
// "show", so opening B takes one more press.
TEST(TriggerRouterTest, RoutesEveryTriggerBySituation) {
    using Fixture = Harness;
    struct Case {
        const char* name;
        // May be left empty for a row that starts with the pie hidden.
        std::function<void(Fixture&)> arrange;
        std::function<void(Fixture&)> act;
        QStringList expected;
    };
    // The picked item launches an application because such an action is executed at once. A
    // keystroke or snippet would first log "activate 42" and run only after the clock is advanced,
    // which no row here does.
    const auto highlight = [](Fixture& f) { f.pie.selection = OrbikSelection::item(item("Pick", MenuAction::launchApp("p"))); };
    // In the shared-key rows, press({6, 0}) with both closed shows A, index 0, although 6 comes
    // first in the list; with 6 open, press({0, 6}) advances 6, so an open menu goes before a
    // lower index. In press({5, 7, 99}), menus 5 and 7 have key code -1 and 99 lies beyond the
    // eight menus, so nothing is logged. Rows about a key still held set ignoreUntilKeyUp back to
    // true after open has cleared it.
    const Case cases[] = {
        // A key with modifiers on a standard menu.
        {"modifiers, hidden", {}, [](Fixture& f) { f.press({0}); }, {"show A chord", "watch"}},
        {"modifiers, same open", [](Fixture& f) { f.open(0); }, [](Fixture& f) { f.press({0}); }, {"advance"}},
        {"modifiers, same h.open, key not yet up",
         [](Fixture& f) { f.open(0); f.pie.ignoreUntilKeyUp = true; }, [](Fixture& f) { f.press({0}); }, {}},
        {"modifiers, other open", [](Fixture& f) { f.open(1); }, [](Fixture& f) { f.press({0}); }, {"hide", "activate 42"}},
        {"modifiers, h.release same open", [highlight](Fixture& f) { f.open(0); highlight(f); f.pie.ignoreUntilKeyUp = true; },
         [](Fixture& f) { f.release({0}); }, {}},
        {"modifiers let go", [highlight](Fixture& f) { f.press({0}); highlight(f); f.log.clear(); },
         [](Fixture& f) { f.pie.releaseModifiers(); }, {"hide", "execute Pick 42"}},
        // A key without modifiers.
        {"plain key, hidden", {}, [](Fixture& f) { f.press({1}); }, {"show B chord"}},
        {"plain key, same open", [](Fixture& f) { f.open(1); }, [](Fixture& f) { f.press({1}); }, {"advance"}},
        {"plain key, other open", [](Fixture& f) { f.open(0); }, [](Fixture& f) { f.press({1}); }, {"hide", "activate 42"}},
        {"plain key, h.release same open", [highlight](Fixture& f) { f.open(1); highlight(f); },
         [](Fixture& f) { f.release({1}); }, {"hide", "execute Pick 42"}},
        {"plain key, h.release with nothing highlighted", [](Fixture& f) { f.open(1); },
         [](Fixture& f) { f.release({1}); }, {"hide", "activate 42"}},
        // The bare Fn key.
        {"Fn, hidden", {}, [](Fixture& f) { f.press({2}); }, {"show Fn"}},
        {"Fn, same open", [](Fixture& f) { f.open(2); }, [](Fixture& f) { f.press({2}); }, {"hide", "activate 42"}},
        {"Fn, other open", [](Fixture& f) { f.open(0); }, [](Fixture& f) { f.press({2}); }, {"hide", "activate 42"}},
        {"Fn, h.release same open", [highlight](Fixture& f) { f.open(2); highlight(f); },
         [](Fixture& f) { f.release({2}); }, {"hide", "execute Pick 42"}},
        // The running-apps menu opens with its live items.
        {"running apps, hidden", {}, [](Fixture& f) { f.press({3}); }, {"show Active chord", "watch"}},
        // The app-commands menu opens with the commands known, then takes
        // those resolved.
        {"app commands, hidden", {}, [](Fixture& f) { f.press({4}); }, {"show Commands", "resolve"}},
        {"app commands, answer", [](Fixture& f) { f.press({4}); f.log.clear(); },
         [](Fixture& f) { f.appCommands.answer(0, {appCommand("Quit")}); }, {"update"}},
        {"app commands, same open", [](Fixture& f) { f.open(4); }, [](Fixture& f) { f.press({4}); }, {"advance"}},
        {"app commands, other open", [](Fixture& f) { f.open(0); }, [](Fixture& f) { f.press({4}); }, {"hide", "activate 42"}},
        {"app commands, h.release before the answer", [](Fixture& f) { f.press({4}); f.log.clear(); },
         [](Fixture& f) { f.release({4}); f.appCommands.answer(0, {appCommand("Hide")}); }, {"hide", "activate 42"}},
        {"app commands, h.release once open", [](Fixture& f) { f.open(4); f.pie.selection = OrbikSelection::subAction(appCommand("Hide")); },
         [](Fixture& f) { f.release({4}); }, {"hide", "perform Hide"}},
        // Trackpad taps toggle.
        {"tap, hidden", {}, [](Fixture& f) { f.router->handleTrackpadGesture(3); }, {"show T"}},
        {"tap, same open", [](Fixture& f) { f.open(5); }, [](Fixture& f) { f.router->handleTrackpadGesture(3); }, {"hide", "activate 42"}},
        {"tap, other open", [](Fixture& f) { f.open(0); }, [](Fixture& f) { f.router->handleTrackpadGesture(3); }, {"hide", "activate 42"}},
        {"tap, unassigned count", {}, [](Fixture& f) { f.router->handleTrackpadGesture(5); }, {}},
        // Menus sharing one combination.
        {"shared keys, both closed", {}, [](Fixture& f) { f.press({6, 0}); }, {"show A chord", "watch"}},
        {"shared keys, higher one open", [](Fixture& f) { f.open(6); }, [](Fixture& f) { f.press({0, 6}); }, {"advance"}},
        {"no hotkey or out of range", {}, [](Fixture& f) { f.press({5, 7, 99}); }, {}},
        {"switched-off built-in menu",
         [](Fixture& f) { f.config.menus[3].runningAppsMenuEnabled = false; }, [](Fixture& f) { f.press({3}); }, {}},
        {"switched-off built-in takes no tap",
         [](Fixture& f) { f.config.menus[3].runningAppsMenuEnabled = false; f.config.menus[3].trackpadFingerCount = 5; },
         [](Fixture& f) { f.router->handleTrackpadGesture(5); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness f;
        // Calling an empty std::function throws, so rows without preparation have to be skipped
        // here.
        if (c.arrange) c.arrange(f);
        // Whatever the preparation logged is dropped, leaving only the effects of the action under
        // test.
        f.log.clear();
        c.act(f);
        EXPECT_EQ(f.log, c.expected);
    }
}

TEST(TriggerRouterTest, PressRemembersTheFrontApplicationOnlyWhileHidden) {
    Harness h;
    h.press({1});
    EXPECT_EQ(h.router->previousApp(), h.editor);
    h.front = app(7, "other");
    // Acts out the key going up. With the flag still set, the second press would be ignored as the
    // same press held down, and the check below would pass without the pie ever advancing.
    h.pie.ignoreUntilKeyUp = false;
    h.press({1});  // advancing keeps the application the pie was opened over
    EXPECT_EQ(h.router->previousApp(), h.editor);
}

// Remembering does not depend on the pie appearing: a press that shows nothing keeps the
// application, and so does a pie that closes by itself. It is forgotten when the router hands the
// focus back, as when another menu's key closes the pie or the app-commands key is let go with
// nothing chosen.
TEST(TriggerRouterTest, RemembersTheFrontApplicationUntilTheFocusGoesBack) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> act;
        bool remembered;
    };
    const Case cases[] = {
        {"press that shows nothing", [](Harness& f) { f.config.menus[1].items.clear(); f.press({1}); }, true},
        {"tap while hidden", [](Harness& f) { f.router->handleTrackpadGesture(3); }, true},
        {"pie closed by itself", [](Harness& f) { f.open(1); f.pie.hide(); }, true},
        {"focus given back", [](Harness& f) { f.open(0); f.press({1}); }, false},
        {"app-commands menu without commands", [](Harness& f) { f.appCommands.known.clear(); f.press({4}); }, true},
        {"app-commands key let go before the answer", [](Harness& f) { f.press({4}); f.release({4}); }, false},
        {"bare Fn of the app-commands menu let go before the answer",
         [](Harness& f) {
             // Bare Fn takes a different path in the routing table, where it closes instead of
             // advancing, so its release is checked separately from the K key's.
             f.config.menus[4].hotkey = {HotkeyConfig::fnKeyCode, 0};
             f.press({4});
             f.release({4});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness f;
        c.act(f);
        EXPECT_EQ(f.router->previousApp().has_value(), c.remembered);
        EXPECT_FALSE(f.router->pendingAppCommandsToken());
        // The answer for a pie that closed changes nothing.
        const auto shown = f.pie.shown.size();
        // Replays each answer still outstanding. Rows that never pressed the app-commands key have
        // none, and the loop does nothing for them.
        for (auto& completion : f.appCommands.completions) completion({appCommand("Hide")});
        EXPECT_EQ(f.pie.shown.size(), shown);
        EXPECT_TRUE(f.pie.updates.empty());
    }
}

TEST(TriggerRouterTest, AppCommandsOpenAtOnceAndTakeEveryAnswerOfTheirOwnOpening) {
    Harness f;
    // With modifiers the watch is armed at once, as for any menu.
    f.config.menus[4].hotkey = {kKey, HotkeyMask::command | HotkeyMask::shift};
    f.press({4});
    ASSERT_EQ(f.pie.shown.size(), 1u);
    // The pie opens with the commands already known, under the target's bundle identifier, before
    // any answer has come in.
    EXPECT_EQ(f.pie.shown[0].appCommands, (OrbikAppCommands{"org.editor", {appCommand("Hide")}}));
    EXPECT_TRUE(f.pie.releaseWatch);
    ASSERT_EQ(f.appCommands.requests.size(), 1u);
    EXPECT_EQ(f.appCommands.requests[0], f.editor);
    // What is known without reading menus first, then everything.
    f.appCommands.answer(0, {appCommand("Undo")});
    // The same request may be answered more than once. Each answer goes to the pie as a full list
    // of its own, so the second update holds "Redo" alone and not "Undo" and "Redo" together.
    f.appCommands.answer(0, {appCommand("Redo")});
    EXPECT_EQ(f.pie.updates, (std::vector<std::vector<PieSubAction>>{{appCommand("Undo")}, {appCommand("Redo")}}));

    // An answer for an earlier opening never reaches a later one.
    f.pie.hide();
    // Emptied so that the counts below cover the second opening only.
    f.pie.updates.clear();
    f.press({4});
    // Answer 0 belongs to the first press and answer 1 to the second. Only the second may reach
    // the pie, although both openings show the same menu for the same application.
    f.appCommands.answer(0, {appCommand("Undo")});
    EXPECT_TRUE(f.pie.updates.empty());
    f.appCommands.answer(1, {appCommand("Redo")});
    EXPECT_EQ(f.pie.updates.size(), 1u);
}

TEST(TriggerRouterTest, AppCommandsTakeTheApplicationsRotationAndNeedATarget) {
    Harness h;
    AppSubMenu set;
    // Written in capitals while the target is "org.editor": the command set has to be found
    // without regard to case.
    set.bundleIdentifier = QStringLiteral("ORG.EDITOR");
    set.rotationDegrees = 45;
    h.config.appSubMenus = {set};
    h.press({4});
    ASSERT_EQ(h.pie.shown.size(), 1u);
    EXPECT_EQ(h.pie.shown[0].menu.rotationDegrees, 45);
    EXPECT_FALSE(h.pie.shown[0].chord);
    // The turn of 45 degrees is applied to the menu handed to the pie. The configured menu keeps
    // its 0, or the rotation of one application would carry over to the next.
    EXPECT_EQ(h.config.menus[4].rotationDegrees, 0);

    Harness f;
    // A target with a process id and nothing else cannot be matched to a command set. The press
    // then shows nothing, asks for nothing and remembers no application, even though the editor is
    // in front.
    f.appCommands.target = RunningApplication{9, std::nullopt, std::nullopt};
    f.press({4});
    EXPECT_TRUE(f.pie.shown.empty());
    EXPECT_TRUE(f.appCommands.requests.empty());
    EXPECT_FALSE(f.router->previousApp());
}

// Keystrokes, snippets and unassigned actions wait until the remembered application is active
// again, then run with its id, 42. Launching and opening a URL need no focus, so they run at once
// with the id of the application now in front, 7. With nothing remembered there is nothing to go
// back to, and even a snippet runs at once.
TEST(TriggerRouterTest, KeystrokeAndSnippetGoBackToTheRememberedApplicationFirst) {
    struct Case {
        MenuAction action;
        bool remembered;
        QStringList atOnce;
        QStringList after;
    };
    const Case cases[] = {
        {MenuAction::keystroke(0, EventFlags::command), true, {"hide", "activate 42"}, {"execute X 42"}},
        {MenuAction::snippet("hello"), true, {"hide", "activate 42"}, {"execute X 42"}},
        {MenuAction::unassigned(), true, {"hide", "activate 42"}, {"execute X 42"}},
        {MenuAction::launchApp("app.one"), true, {"hide", "execute X 7"}, {}},
        {MenuAction::openURL("https://example.org"), true, {"hide", "execute X 7"}, {}},
        {MenuAction::snippet("hello"), false, {"hide", "execute X 7"}, {}},
    };
    for (const Case& c : cases) {
        // The index tells the kinds of action apart but not the two snippet rows, which print the
        // same number and differ in whether an application is remembered.
        SCOPED_TRACE(c.action.value.index());
        Harness f;
        // Has to come before the press, which is when the front application is remembered.
        if (!c.remembered) f.front.reset();
        f.press({1});
        // Another application took the front meanwhile; the keystroke still
        // goes to the one the pie was opened over.
        f.front = app(7, "other");
        f.log.clear();
        f.router->itemSelected(item("X", c.action));
        EXPECT_EQ(f.log, c.atOnce);
        // Forgotten at once, while the delayed action is still waiting. The later "execute X 42"
        // shows that the action carries the id with it and does not look it up when it runs.
        EXPECT_FALSE(f.router->previousApp());
        f.log.clear();
        // Stops just short of the delay to show that nothing runs early; the second advance
        // completes it. Rows that ran at once expect an empty log after both.
        f.scheduler->advance(TriggerRouter::restoreDelay - 0.01);
        EXPECT_TRUE(f.log.isEmpty());
        f.scheduler->advance(0.01);
        EXPECT_EQ(f.log, c.after);
    }
}

TEST(TriggerRouterTest, ChosenCommandGoesToTheRunnerWithTheRememberedApplication) {
    Harness h;
    h.open(4);
    h.router->commandSelected(appCommand("Quit"));
    ASSERT_EQ(h.appCommands.performed.size(), 1u);
    EXPECT_EQ(h.appCommands.performed[0].second, h.editor);
    EXPECT_FALSE(h.router->previousApp());
}

TEST(TriggerRouterTest, TrackpadRestartsOnlyWhenTheFingerCountsChange) {
    Harness h;
    // This start comes from the Harness constructor. The second setup with the same counts must
    // not add another.
    ASSERT_EQ(h.trackpad.starts, (std::vector<std::set<int>>{{3, 4}}));
    h.router->setupTrackpadGesture(h.config);
    EXPECT_EQ(h.trackpad.starts.size(), 1u);
    // A count of 0 means no tap, so with both at 0 the set is empty and the trackpad is stopped,
    // not started again with nothing to watch for.
    h.config.menus[5].trackpadFingerCount = 0;
    h.config.menus[6].trackpadFingerCount = 0;
    h.router->setupTrackpadGesture(h.config);
    EXPECT_EQ(h.trackpad.stops, 1);
    ASSERT_TRUE(h.trackpad.onTap);
    // Changed without another setup call, so the tap can only find menu 5 if the callback looks at
    // the current configuration.
    h.config.menus[5].trackpadFingerCount = 5;
    h.trackpad.onTap(5);  // the callback reads the configuration of the moment
    EXPECT_EQ(h.log, QStringList{"show T"});
}

TEST(TriggerRouterTest, SwitchingOffTheOpenBuiltInMenuClosesIt) {
    Harness h;
    h.open(3);
    // The menu is still switched on at this point, so the call must leave the pie open.
    h.router->dismissRunningAppsMenuIfDisabled(h.config);
    EXPECT_TRUE(h.pie.visible);
    h.config.menus[3].runningAppsMenuEnabled = false;
    h.router->dismissRunningAppsMenuIfDisabled(h.config);
    EXPECT_EQ(h.log, (QStringList{"hide", "activate 42"}));

    Harness f;
    f.open(0);
    f.config.menus[0].runningAppsMenuEnabled = false;  // a standard menu ignores the switch
    f.router->dismissRunningAppsMenuIfDisabled(f.config);
    EXPECT_TRUE(f.pie.visible);
}

// The menu counts as able to open when it is switched on and has a hotkey or a finger count;
// either trigger is enough. The application must also be a regular one and not the program itself,
// which ownAppId names as "quillet".
TEST(TriggerRouterTest, PrefetchesOnlyForRegularOtherApplicationsWhenTheMenuCanOpen) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> arrange;
        RunningApplication app;
        bool prefetches;
    };
    const RunningApplication regular = app(5, "org.other");
    RunningApplication accessory = regular;
    accessory.isRegular = false;
    const Case cases[] = {
        {"regular application", {}, regular, true},
        {"this program", {}, app(1, "quillet"), false},
        {"accessory application", {}, accessory, false},
        {"menu switched off", [](Harness& f) { f.config.menus[4].runningAppsMenuEnabled = false; }, regular, false},
        {"no hotkey, no tap", [](Harness& f) { f.config.menus[4].hotkey = {-1, 0}; }, regular, false},
        {"tap only",
         [](Harness& f) { f.config.menus[4].hotkey = {-1, 0}; f.config.menus[4].trackpadFingerCount = 5; },
         regular, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness f;
        if (c.arrange) c.arrange(f);
        f.router->prefetchAppCommands(c.app);
        EXPECT_EQ(f.appCommands.prefetched.size(), c.prefetches ? 1u : 0u);
    }
}

// What a press would open over the new front application is drawn ahead:
// the running applications at once, its commands once they are known, with
// the ring turned as its command set says.
TEST(TriggerRouterTest, ANewFrontApplicationHasTheMenusThatFollowItDrawnAhead) {
    Harness f;
    AppSubMenu set;
    set.bundleIdentifier = "org.other";
    set.rotationDegrees = 30;
    f.config.appSubMenus = {set};
    // The application is passed in while front still holds the editor, so the identifiers checked
    // below show that the argument is used and not the front application callback.
    f.router->frontApplicationChanged(app(5, "org.other"));
    ASSERT_EQ(f.pie.prepared.size(), 1u);
    EXPECT_EQ(f.pie.prepared[0].menu.name, "Active");
    ASSERT_TRUE(f.pie.prepared[0].itemsOverride);
    EXPECT_EQ(f.pie.prepared[0].itemsOverride->at(0).title, "Terminal");

    ASSERT_EQ(f.appCommands.prefetchCompletions.size(), 1u);
    // Stands for the commands becoming known. Only this call adds the second prepared menu; until
    // then just the running-apps menu has been drawn.
    f.appCommands.prefetchCompletions[0]({appCommand("Hide Other")});
    ASSERT_EQ(f.pie.prepared.size(), 2u);
    const FakePie::Shown& commands = f.pie.prepared[1];
    EXPECT_EQ(commands.menu.name, "Commands");
    EXPECT_EQ(commands.menu.rotationDegrees, 30);
    ASSERT_TRUE(commands.appCommands);
    EXPECT_EQ(commands.appCommands->bundleIdentifier, "org.other");
    EXPECT_EQ(commands.appCommands->commands.at(0).title, "Hide Other");

    // A switched-off menu is not drawn.
    Harness off;
    off.config.menus[3].runningAppsMenuEnabled = false;
    off.router->frontApplicationChanged(app(5, "org.other"));
    // Empty because the running-apps menu is off and the commands have not been answered, so the
    // app-commands menu has nothing to draw yet.
    EXPECT_TRUE(off.pie.prepared.empty());
}

// Moving straight from one snippet to another replaces the text without a gap, and moving off the
// items removes it. A bubble still showing must also be gone after the pie has closed, even when
// no hover change reports that the pointer left.
TEST(TriggerRouterTest, SnippetBubbleFollowsThePointer) {
    Harness h;
    h.router->hoverChanged(item("S", MenuAction::snippet("first")));
    EXPECT_EQ(h.snippets.shownText, "first");
    EXPECT_EQ(h.snippets.shownCaption, "Snippet");
    h.router->hoverChanged(item("S2", MenuAction::snippet("second")));
    EXPECT_EQ(h.snippets.shownText, "second");
    h.router->hoverChanged(std::nullopt);
    EXPECT_FALSE(h.snippets.shownText);
    h.router->hoverChanged(item("S", MenuAction::snippet("first")));
    h.open(1);
    h.pie.hide();
    EXPECT_FALSE(h.snippets.shownText);
}

}  // namespace
}  // namespace quillet
