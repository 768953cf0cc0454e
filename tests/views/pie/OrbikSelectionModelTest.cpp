/*
 * Drives the pie's selection model without a window: a fake desktop supplies clock, haptics and
 * modifier state, and the model reports through callbacks that the fixture records. Tests open a
 * menu through the fixture's open(), then send keys, advance calls or modifier changes and read
 * the highlight or the recorded choices. Time moves only when a test advances the fake scheduler,
 * and work put off to the next turn runs only when the scheduler is told to run it. The release
 * watch tests therefore open, watch and run pending work in that order before they change
 * modifiers.
 */
#include "views/pie/OrbikSelectionModel.h"

#include <gtest/gtest.h>

#include "models/AppCommandsMenuItems.h"
#include "models/ModifierMasks.h"
#include "platform/fake/FakeDesktop.h"
#include "views/pie/PieTestMenus.h"

namespace quillet {
namespace {

using testing::itemAt;
using testing::menuOf;

PieSubAction command(QString id, PieSubAction::Kind kind = PieSubAction::Kind::hideApp(), bool destructive = false) {
    PieSubAction action;
    action.id = id;
    action.title = "Title " + id;
    action.icon = "symbol";
    action.isDestructive = destructive;
    action.kind = std::move(kind);
    return action;
}

// The same text fills both character fields; a test that needs them to differ sets
// charactersIgnoringModifiers afterwards.
PieKeyEvent keyDown(std::int64_t keyCode, QString text = {}, std::uint64_t flags = 0) {
    return {PieKeyEvent::Type::keyDown, keyCode, text, text, flags, false};
}

PieKeyEvent keyUp(std::int64_t keyCode) { return {PieKeyEvent::Type::keyUp, keyCode, {}, {}, 0, false}; }

constexpr std::int64_t spaceKey = 49;
// The same chord is written twice, because a hotkey configuration uses HotkeyMask bits while key
// events and the window system use EventFlags bits.
const HotkeyConfig controlOptionSpace{spaceKey, HotkeyMask::control | HotkeyMask::option};
constexpr std::uint64_t controlOptionFlags = EventFlags::control | EventFlags::option;

// Choices of menu items and of application commands are recorded in separate lists, so a test can
// tell which kind the model reported.
class OrbikSelectionModelTest : public ::testing::Test {
protected:
    OrbikSelectionModelTest() {
        model.onSelect = [this](const OrbikSelection& choice) {
            if (const auto* item = choice.asItem()) chosenItems.push_back(item->title);
            if (const auto* action = choice.asSubAction()) chosenCommands.push_back(action->id);
        };
        model.onDismiss = [this] { ++dismissals; };
        model.isVisible = [this] { return visible; };
    }

    // Prepares an opening from its parts: the items come from the commands if there are any,
    // otherwise from the menu, and are sorted by sector before the model gets them. The command
    // list is passed alongside, since the items made from it carry no action of their own.
    void open(const Orbik& menu, std::optional<HotkeyConfig> chord = std::nullopt,
              std::optional<OrbikAppCommands> commands = std::nullopt) {
        // Chord state and release watch of the previous opening are dropped before model.open
        // receives the new chord.
        model.resetChordAndWatch();
        auto items = OrbikItem::sortedBySector(OrbikSelectionModel::itemsToShow(menu, std::nullopt, commands));
        std::optional<std::vector<PieSubAction>> shown;
        if (commands) shown = commands->commands;
        model.open(menu, std::move(items), std::move(shown), chord);
        visible = true;
    }

    std::optional<int> highlighted() const { return model.highlightState()->highlightedIndex(); }

    FakeDesktop desktop;
    bool haptics = true;
    bool visible = false;
    // Members are initialised in declaration order, so this must stay below desktop. The haptics
    // setting is passed as a function, which lets a test switch it after the model was built.
    OrbikSelectionModel model{desktop.scheduler, desktop.haptics, desktop.pieWindowSystem, [this] { return haptics; }};
    std::vector<QString> chosenItems;
    std::vector<QString> chosenCommands;
    int dismissals = 0;
};

TEST_F(OrbikSelectionModelTest, CommandsBecomeItemsWithStableIdentifiersAndColours) {
    const OrbikAppCommands commands{"org.example.App", {command("a"), command("b"), command("c", {}, true)}};
    const auto items = OrbikSelectionModel::itemsToShow(menuOf(2), std::nullopt, commands);
    ASSERT_EQ(items.size(), 3u);
    // The identifier is derived from application, position and command, so building the items
    // again gives the same one.
    EXPECT_EQ(items[2].id, AppCommandsMenuItems::stableID("org.example.App|2|c"));
    EXPECT_EQ(OrbikSelectionModel::itemsToShow(menuOf(2), std::nullopt, commands)[2].id, items[2].id);
    // A destructive command has its own red, whereas an ordinary one takes the palette colour of
    // its position.
    EXPECT_EQ(items[2].color, "#FF453B");
    EXPECT_EQ(items[1].color, OrbikItem::sectorPalette()[1]);
    EXPECT_EQ(items[1].iconColor, QString("#FFFFFF"));
    EXPECT_EQ(items[1].title, "Title b");
    EXPECT_EQ(items[1].sectorIndex, 1);
    EXPECT_EQ(items[1].action, MenuAction::unassigned());

    // An override takes the place of the menu's own two items; with neither override nor commands
    // those two are shown.
    const std::vector<OrbikItem> override{itemAt(0, "override")};
    EXPECT_EQ(OrbikSelectionModel::itemsToShow(menuOf(2), override, std::nullopt)[0].title, "override");
    EXPECT_EQ(OrbikSelectionModel::itemsToShow(menuOf(2), std::nullopt, std::nullopt).size(), 2u);
}

TEST_F(OrbikSelectionModelTest, RunningAppsOpenOnTheFirstSectorAndStandardMenusOnNone) {
    open(menuOf(3, OrbikKind::runningApps));
    ASSERT_TRUE(model.currentSelection());
    EXPECT_EQ(model.currentSelection()->asItem()->title, "Item 0");

    // Opening again also clears the highlight left by the running applications menu.
    open(menuOf(3));
    EXPECT_EQ(highlighted(), std::nullopt);
    EXPECT_FALSE(model.currentSelection());
    // An index past the three items counts as no selection.
    model.highlightState()->setHighlightedIndex(7);
    EXPECT_FALSE(model.currentSelection());
}

TEST_F(OrbikSelectionModelTest, UnavailableCommandsAreNeverChosen) {
    open(menuOf(0), std::nullopt,
         OrbikAppCommands{"app", {command("ok"), command("gone", PieSubAction::Kind::unavailable())}});
    model.highlightState()->setHighlightedIndex(1);
    EXPECT_FALSE(model.currentSelection());
    // Choosing the unavailable command directly reports nothing either, and the indexes 5 and -1
    // below are ignored, which leaves "ok" as the one recorded choice.
    model.selectDisplayed(1);
    model.highlightState()->setHighlightedIndex(0);
    EXPECT_EQ(model.currentSelection()->asSubAction()->id, "ok");
    model.selectDisplayed(0);
    model.selectDisplayed(5);
    model.selectDisplayed(-1);
    EXPECT_EQ(chosenCommands, (std::vector<QString>{"ok"}));
    EXPECT_TRUE(chosenItems.empty());
}

// Calls at 0, 20, 40 and 60 ms highlight 0, 1, 2 and again 0, with one haptic tick for each.
TEST_F(OrbikSelectionModelTest, AdvanceWrapsTicksAndDropsRepeatsWithin18Milliseconds) {
    open(menuOf(3));
    model.advanceRunningAppsSelection();
    EXPECT_EQ(highlighted(), 0);  // the first call after opening always advances
    desktop.scheduler->advance(0.010);
    model.advanceRunningAppsSelection();
    EXPECT_EQ(highlighted(), 0);
    // This is 20 ms after the last accepted call but only 10 ms after the dropped one, so a
    // dropped repeat must not restart the interval.
    desktop.scheduler->advance(0.010);
    model.advanceRunningAppsSelection();
    EXPECT_EQ(highlighted(), 1);
    desktop.scheduler->advance(0.020);
    model.advanceRunningAppsSelection();
    desktop.scheduler->advance(0.020);
    model.advanceRunningAppsSelection();
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(desktop.haptics->performed.size(), 4u);

    haptics = false;
    desktop.scheduler->advance(0.020);
    model.advanceRunningAppsSelection();
    EXPECT_EQ(desktop.haptics->performed.size(), 4u);
}

TEST_F(OrbikSelectionModelTest, HighlightAdvanceWrapsAndTicksEvenWithOneSector) {
    OrbikHighlightState state(desktop.haptics, 4);
    // Starting at index 4 of 5, one step wraps to 0.
    state.advanceSelection(5, true);
    EXPECT_EQ(state.highlightedIndex(), 0);
    OrbikHighlightState single(desktop.haptics);
    single.advanceSelection(1, true);
    single.advanceSelection(1, true);
    EXPECT_EQ(single.highlightedIndex(), 0);
    // With no sectors there is nothing to advance and no tick, so the total stays at three: one
    // from the first state and two from the single sector.
    single.advanceSelection(0, true);
    EXPECT_EQ(desktop.haptics->performed, std::vector<HapticPattern>(3, HapticPattern::levelChange));
}

TEST_F(OrbikSelectionModelTest, QuickSelectKeysChooseByLabelThenByKeyPosition) {
    Orbik menu = menuOf(7);
    menu.items[0].customShortcut = "A";
    open(menu);
    struct Case {
        PieKeyEvent key;
        std::optional<QString> chosen;
        bool consumed;
    };
    const Case cases[] = {
        {keyDown(20, "3"), "Item 3", true},
        {keyDown(12, "q"), std::nullopt, false},          // only 7 items: no position 10
        {keyDown(0, "a"), "Item 0", true},                // custom label
        {keyDown(29, "0"), "Item 0", true},               // "0" was replaced, the key's place still counts
        {keyDown(19, "\x02", controlOptionFlags), "Item 2", true},  // by place while Control is held
        {keyDown(96, "x"), std::nullopt, false},
        {keyDown(53), std::nullopt, true},                // Escape
    };
    // The recorded items are cleared for each key, while dismissals add up over the whole table,
    // where Escape alone causes one.
    for (const Case& c : cases) {
        chosenItems.clear();
        SCOPED_TRACE(c.key.characters.toStdString());
        EXPECT_EQ(model.handleKeyEvent(c.key), c.consumed);
        EXPECT_EQ(chosenItems.empty() ? std::nullopt : std::optional<QString>(chosenItems.front()), c.chosen);
    }
    EXPECT_EQ(dismissals, 1);

    chosenItems.clear();
    // Key code -1 stands for no place on the keyboard and the typed text is a control character,
    // so only the text without modifiers can match the label "2".
    PieKeyEvent withModifiers = keyDown(-1, "\x02", controlOptionFlags);
    withModifiers.charactersIgnoringModifiers = "2";
    EXPECT_TRUE(model.handleKeyEvent(withModifiers));
    EXPECT_EQ(chosenItems, (std::vector<QString>{"Item 2"}));
}

TEST_F(OrbikSelectionModelTest, ACyrillicKeyChoosesByItsPlace) {
    open(menuOf(12));
    // The letter matches no label, so key code 12 decides: it is position 10, which exists here
    // because the menu has twelve items.
    EXPECT_TRUE(model.handleKeyEvent(keyDown(12, QString::fromUtf8("й"))));
    EXPECT_EQ(chosenItems, (std::vector<QString>{"Item 10"}));
}

// The chord that opened the menu is usually still held, and its key presses must not move the
// highlight until that key has come up once.
TEST_F(OrbikSelectionModelTest, TheTriggerAdvancesOnlyAfterItsKeyWasReleasedOnce) {
    open(menuOf(3), controlOptionSpace);
    EXPECT_TRUE(model.isChordRepeatSuppressed());
    EXPECT_FALSE(model.handleKeyEvent(keyDown(spaceKey, " ", controlOptionFlags)));
    EXPECT_EQ(highlighted(), std::nullopt);

    model.handleKeyEvent(keyUp(spaceKey));
    EXPECT_FALSE(model.isChordRepeatSuppressed());
    // After the release the full chord is still needed: Option is missing here, so the press is
    // neither consumed nor counted.
    EXPECT_FALSE(model.handleKeyEvent(keyDown(spaceKey, " ", EventFlags::control)));
    EXPECT_EQ(highlighted(), std::nullopt);

    // Auto-repeat of a held key does not advance, even with the right modifiers.
    PieKeyEvent repeat = keyDown(spaceKey, " ", controlOptionFlags);
    repeat.isRepeat = true;
    EXPECT_FALSE(model.handleKeyEvent(repeat));
    EXPECT_EQ(highlighted(), std::nullopt);

    for (int press = 0; press < 4; ++press) {
        // The 50 ms between presses keeps them clear of the 18 ms repeat filter.
        desktop.scheduler->advance(0.05);
        EXPECT_TRUE(model.handleKeyEvent(keyDown(spaceKey, " ", controlOptionFlags)));
    }
    EXPECT_EQ(highlighted(), 0);  // 0, 1, 2, wrapped to 0
}

// Even a noted release does not turn a bare Fn trigger into an advance key.
TEST_F(OrbikSelectionModelTest, ABareFnTriggerNeverAdvances) {
    open(menuOf(3), HotkeyConfig{HotkeyConfig::fnKeyCode, 0});
    model.noteChordTriggerKeyReleased();
    EXPECT_FALSE(model.handleKeyEvent(keyDown(HotkeyConfig::fnKeyCode)));
    EXPECT_EQ(highlighted(), std::nullopt);
}

// Adds a counter for the callback that runs when the modifiers of the opening chord are let go.
class ReleaseWatchTest : public OrbikSelectionModelTest {
protected:
    void watch() {
        model.scheduleClickModeModifierChordReleaseDismissal(controlOptionSpace, [this] { ++released; });
    }
    int released = 0;
};

TEST_F(ReleaseWatchTest, ModifiersAlreadyReleasedFireOnceOnTheNextTurn) {
    open(menuOf(3), controlOptionSpace);
    watch();
    // The callback never runs inside the scheduling call itself, only on the scheduler's next
    // turn.
    EXPECT_EQ(released, 0);
    desktop.scheduler->runPending();
    EXPECT_EQ(released, 1);
    desktop.pieWindowSystem->setModifiers(0);
    EXPECT_EQ(released, 1);
}

TEST_F(ReleaseWatchTest, ReleasingAnyRequiredModifierFiresOnce) {
    desktop.pieWindowSystem->setModifiers(controlOptionFlags);
    open(menuOf(3), controlOptionSpace);
    watch();
    desktop.scheduler->runPending();
    // An extra Shift does not matter while Control and Option are both still down. Losing Option
    // fires the callback, and losing Control afterwards does not fire it again.
    desktop.pieWindowSystem->setModifiers(controlOptionFlags | EventFlags::shift);
    EXPECT_EQ(released, 0);
    desktop.pieWindowSystem->setModifiers(EventFlags::control);
    desktop.pieWindowSystem->setModifiers(0);
    EXPECT_EQ(released, 1);
    // The monitor is removed once the watch has fired.
    EXPECT_EQ(desktop.pieWindowSystem->modifierMonitorCount(), 0u);
}

TEST_F(ReleaseWatchTest, AWatchNeverFiresIntoAnotherOpening) {
    desktop.pieWindowSystem->setModifiers(controlOptionFlags);
    open(menuOf(3), controlOptionSpace);
    watch();
    // Closed before the scheduled turn, the watch must not install a monitor.
    model.close();
    visible = false;
    desktop.scheduler->runPending();
    EXPECT_EQ(desktop.pieWindowSystem->modifierMonitorCount(), 0u);

    // Scheduled for one opening, the next opening arrives in the same turn.
    open(menuOf(3), controlOptionSpace);
    watch();
    // The visible flag stays true across this close and reopening, so visibility alone cannot tell
    // the two openings apart. The second one sets no watch, and any count would come from the
    // first.
    model.close();
    open(menuOf(3), controlOptionSpace);
    desktop.scheduler->runPending();
    desktop.pieWindowSystem->setModifiers(0);
    EXPECT_EQ(released, 0);
}

// Without a required modifier there is no release to wait for, so the callback must not run at
// once as it does for modifiers already let go.
TEST_F(ReleaseWatchTest, TriggersWithoutModifiersArmNothing) {
    open(menuOf(3), HotkeyConfig{spaceKey, 0});
    model.scheduleClickModeModifierChordReleaseDismissal(HotkeyConfig{spaceKey, 0}, [this] { ++released; });
    desktop.scheduler->runPending();
    EXPECT_EQ(released, 0);
    EXPECT_EQ(desktop.scheduler->pendingCount(), 0u);
}

}  // namespace
}  // namespace quillet
