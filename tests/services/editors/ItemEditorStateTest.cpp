/*
 * Drives ItemEditorState through its setters and checks both sides of an edit: the fields the
 * editor shows and the item that ends up stored. The fixture holds one optional item, which the
 * state reaches through a reading and a writing callback, so a test can replace or delete it
 * behind the state's back. Installed applications, the language and the offered system actions are
 * read from fixture members at the moment of the call, so a test may change them after the state
 * is built. Favicon requests are merely queued, and a test plays the network by calling a queued
 * completion as late as it likes.
 */
#include "services/editors/ItemEditorState.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "services/l10n/LocalizationStore.h"

namespace quillet {
namespace {

using ActionType = ItemEditorState::ActionType;

// One item held where a menu would hold it, with the outside services faked:
// installed applications by identifier, favicon fetches kept until answered.
struct ItemEditorStateTest : ::testing::Test {
    // The entry stays in the vector after its completion has run, so a test can deliver the same
    // answer twice.
    struct Fetch {
        QString domain;
        std::function<void(const QString&)> completion;
    };

    // Store the item before calling this, because the identifier is fixed here. With nothing
    // stored the state gets a fresh identifier that matches no item. The callbacks capture the
    // fixture, so the state must not outlive it.
    ItemEditorState makeState() {
        const QUuid id = stored ? stored->id : QUuid::createUuid();
        // Like a menu: the item is found by its identifier.
        ItemEditorState::ItemAccess access{
            [this, id]() -> std::optional<OrbikItem> {
                // To the state, an item replaced by one with another identifier looks the same as
                // a deleted one.
                if (!stored || stored->id != id) return std::nullopt;
                return stored;
            },
            [this](const OrbikItem& item) {
                // A write for an item that is gone or replaced is dropped before the counter, so
                // the count covers just those writes that reached storage.
                if (!stored || stored->id != item.id) return;
                stored = item;
                ++writes;
            }};
        ItemEditorState::Environment environment;
        // An identifier absent from the map counts as not installed, which is how a test makes an
        // application unknown.
        environment.installedAppName = [this](const QString& id) -> std::optional<QString> {
            const auto found = installed.find(id);
            if (found == installed.end()) return std::nullopt;
            return found->second;
        };
        // Nothing is answered here, so a completion cannot run inside the setter that asked for
        // the icon.
        environment.fetchFavicon = [this](const QString& domain, std::function<void(const QString&)> completion) {
            fetches.push_back({domain, std::move(completion)});
        };
        environment.language = [this] { return language; };
        // Predictable in place of random: star, or circle when star is to be avoided. If the
        // symbol in use is passed in, two draws in a row differ.
        environment.randomUnassignedSymbol = [](const QSet<QString>& avoiding) {
            return avoiding.contains("star") ? QStringLiteral("circle") : QStringLiteral("star");
        };
        environment.offeredSystemActions = [this] { return SystemActionKinds::offeredCases(overview, screenSaver); };
        return ItemEditorState(id, access, environment);
    }

    // The defaults matter to the expectations: Item is the name shown for an application that is
    // not installed, star is the symbol the fake draws first, and #FF9500 is the colour expected
    // in the fields.
    OrbikItem item(MenuAction action, QString title = QStringLiteral("Item"), QString icon = QStringLiteral("star")) {
        OrbikItem result;
        result.title = std::move(title);
        result.icon = std::move(icon);
        result.action = std::move(action);
        result.color = QStringLiteral("#FF9500");
        return result;
    }

    std::optional<OrbikItem> stored;
    std::map<QString, QString> installed;
    std::vector<Fetch> fetches;
    AppLanguage language = AppLanguage::english;
    // Whether the desktop has an overview of all windows, and xdg-screensaver.
    bool overview = true;
    bool screenSaver = true;
    // Lives as long as the fixture, so a test that loops over cases and writes in them has to
    // reset it by hand.
    int writes = 0;
};

// Each expectation starts from default Fields and fills in just the members its kind uses.
// Comparing the Fields as a whole then also catches a value that leaks into a member belonging to
// another kind.
TEST_F(ItemEditorStateTest, EachActionFillsItsOwnFieldsAndLeavesTheOthersEmpty) {
    installed["org.gnome.Terminal"] = "Terminal";
    struct Case {
        MenuAction action;
        ItemEditorState::Fields expected;
    };
    const auto fields = [](std::optional<ActionType> type, auto&& fill) {
        ItemEditorState::Fields f;
        f.actionType = type;
        fill(f);
        // Set after fill, so the cases share these two values: the same colour once parsed and
        // once as the stored text.
        f.iconColorValue = QColor(0xFF, 0x95, 0x00);
        f.sectorColorHex = "#FF9500";
        return f;
    };
    // The application that is not installed takes its shown name from the item's title, Item, and
    // leaves appInstalled at its default. An unassigned action has no kind, so actionType is
    // nullopt.
    const Case cases[] = {
        {MenuAction::launchApp("org.gnome.Terminal"),
         fields(ActionType::launchApp, [](auto& f) {
             f.appId = "org.gnome.Terminal";
             f.selectedAppName = "Terminal";
             f.appInstalled = true;
         })},
        {MenuAction::launchApp("com.apple.Gone"),
         fields(ActionType::launchApp, [](auto& f) { f.appId = "com.apple.Gone"; f.selectedAppName = "Item"; })},
        {MenuAction::openURL("example.com/a b"), fields(ActionType::openURL, [](auto& f) { f.urlString = "example.com/a b"; })},
        {MenuAction::keystroke(17, 0x100000),
         fields(ActionType::keystroke, [](auto& f) { f.keystrokeKeyCode = 17; f.keystrokeModifiers = 0x100000; })},
        {MenuAction::systemShortcut(SystemActionKind::lockScreen),
         fields(ActionType::systemShortcut, [](auto& f) { f.systemKind = SystemActionKind::lockScreen; })},
        {MenuAction::snippet("hello\tthere"), fields(ActionType::snippet, [](auto& f) { f.snippetText = "hello\tthere"; })},
        {MenuAction::unassigned(), fields(std::nullopt, [](auto&) {})},
    };
    for (const auto& c : cases) {
        stored = item(c.action);
        const ItemEditorState state = makeState();
        // The index of the action's alternative tells which case failed.
        EXPECT_EQ(state.fields(), c.expected) << c.action.value.index();
        EXPECT_EQ(writes, 0);
    }
}

// A control that reports the value it already shows must not count as an edit. If the switch ran
// anyway, the unassigned item would trade star for circle, and the URL item could ask for the icon
// of x.org.
TEST_F(ItemEditorStateTest, ChoosingTheKindAlreadySetChangesNothing) {
    for (const auto& action : {MenuAction::snippet("a"), MenuAction::unassigned(), MenuAction::openURL("x.org")}) {
        stored = item(action);
        ItemEditorState state = makeState();
        const OrbikItem before = *stored;
        state.setActionType(state.fields().actionType);
        EXPECT_EQ(*stored, before);
        EXPECT_EQ(writes, 0);
        EXPECT_TRUE(fetches.empty());
    }
}

TEST_F(ItemEditorStateTest, SwitchingKindsAndBackRestoresWhatWasEntered) {
    stored = item(MenuAction::snippet("remember me"));
    ItemEditorState state = makeState();
    // The stored snippet is overwritten by an empty URL here, so the text that comes back below
    // must have been remembered by the state and not read from the item.
    state.setActionType(ActionType::openURL);
    EXPECT_EQ(stored->action, MenuAction::openURL(""));
    state.setActionType(ActionType::snippet);
    EXPECT_EQ(stored->action, MenuAction::snippet("remember me"));
    EXPECT_EQ(state.fields().snippetText, "remember me");
    // Switching to the URL kind over a URL already entered fetches nothing.
    EXPECT_TRUE(fetches.empty());
}

// The symbol goes from star to circle and back to star. The second draw can yield star only if
// star is not among the symbols to avoid, so a symbol used earlier is free again once the item no
// longer shows it.
TEST_F(ItemEditorStateTest, EachSwitchToUnassignedDrawsAnotherSymbolAndKeepsTheTitle) {
    stored = item(MenuAction::snippet("x"), "Kept", "star");
    ItemEditorState state = makeState();
    state.setActionType(std::nullopt);
    EXPECT_EQ(stored->action, MenuAction::unassigned());
    EXPECT_EQ(stored->icon, "circle");
    // The detour through a snippet is needed, because choosing the unassigned kind while it is
    // already set changes nothing.
    state.setActionType(ActionType::snippet);
    state.setActionType(std::nullopt);
    EXPECT_EQ(stored->icon, "star");
    EXPECT_EQ(stored->title, "Kept");
}

TEST_F(ItemEditorStateTest, LaunchingWithoutAnApplicationStoresAnEmptyOneAndLeavesTitleAndIcon) {
    stored = item(MenuAction::unassigned(), "Title", "bolt");
    ItemEditorState state = makeState();
    // Picking the kind is stored at once with an empty identifier. The title and icon wait until
    // chooseApplication supplies an application.
    state.setActionType(ActionType::launchApp);
    EXPECT_EQ(stored->action, MenuAction::launchApp(""));
    EXPECT_EQ(stored->title, "Title");
    EXPECT_EQ(stored->icon, "bolt");
}

TEST_F(ItemEditorStateTest, AChosenApplicationNamesTheItemByItsInstalledName) {
    installed["org.gnome.Terminal"] = "Terminal";
    stored = item(MenuAction::unassigned(), "Title", "bolt");
    ItemEditorState state = makeState();
    state.setActionType(ActionType::launchApp);
    // Two names are in play: the item's title takes the installed name, Terminal, while
    // selectedAppName keeps the chooser's wording, GNOME Terminal. The icon is the identifier
    // behind the prefix app:, whether or not the application is installed.
    state.chooseApplication({"org.gnome.Terminal", "GNOME Terminal"});
    EXPECT_EQ(stored->action, MenuAction::launchApp("org.gnome.Terminal"));
    EXPECT_EQ(stored->icon, "app:org.gnome.Terminal");
    EXPECT_EQ(stored->title, "Terminal");
    EXPECT_EQ(state.fields().selectedAppName, "GNOME Terminal");

    // Not installed (a chooser may offer what the workspace does not know):
    // the chooser's name stays.
    state.chooseApplication({"org.example.Portable", "Portable"});
    EXPECT_EQ(stored->title, "Portable");
    EXPECT_EQ(stored->icon, "app:org.example.Portable");
}

TEST_F(ItemEditorStateTest, ASystemActionIsNamedInTheInterfaceLanguageAndOnlyOfferedKindsAreStored) {
    stored = item(MenuAction::systemShortcut(SystemActionKind::lockScreen));
    language = AppLanguage::russian;
    ItemEditorState state = makeState();
    // Unlike the snippet text above, lockScreen does not come back after a switch away. It is not
    // among the offered kinds, so the first offered one, windowOverview, is stored in its place.
    state.setActionType(ActionType::snippet);
    state.setActionType(ActionType::systemShortcut);
    EXPECT_EQ(stored->action, MenuAction::systemShortcut(SystemActionKind::windowOverview));
    EXPECT_EQ(state.fields().systemKind, SystemActionKind::windowOverview);
    EXPECT_EQ(stored->title, "Показать все окна");
    EXPECT_EQ(stored->icon, "square.grid.3x3.fill");
    // Choosing another kind replaces the title and the symbol along with the action, so the three
    // always describe the same kind.
    state.setSystemKind(SystemActionKind::startScreenSaver);
    EXPECT_EQ(stored->action, MenuAction::systemShortcut(SystemActionKind::startScreenSaver));
    EXPECT_EQ(stored->title, "Включить заставку");
    EXPECT_EQ(stored->icon, "sparkles.tv");
}

// The overview is offered where the desktop has one a program can open, the
// screen saver where xdg-screensaver is installed; an item that has either
// keeps it elsewhere, and the choice shows it.
TEST_F(ItemEditorStateTest, SystemActionsAreOfferedOnlyWhereTheDesktopCarriesThemOutAndAnItemKeepsItsOwn) {
    using Kind = SystemActionKind;
    struct Case {
        bool overview;
        bool screenSaver;
        MenuAction action;
        std::vector<Kind> choices;
        Kind chosenOnSwitch;
    };
    // The choices are the offered kinds plus the one the item already has, while a switch away and
    // back stores the first offered kind. Without an overview, an item holding windowOverview
    // still lists it next to startScreenSaver, but the switch stores startScreenSaver. In the last
    // case lockScreen is offered by neither flag and is listed after the offered kind.
    const Case cases[] = {
        {true, true, MenuAction::unassigned(), {Kind::windowOverview, Kind::startScreenSaver}, Kind::windowOverview},
        {false, true, MenuAction::unassigned(), {Kind::startScreenSaver}, Kind::startScreenSaver},
        {true, false, MenuAction::unassigned(), {Kind::windowOverview}, Kind::windowOverview},
        {false, true, MenuAction::systemShortcut(Kind::windowOverview), {Kind::windowOverview, Kind::startScreenSaver},
         Kind::startScreenSaver},
        {true, false, MenuAction::systemShortcut(Kind::startScreenSaver),
         {Kind::windowOverview, Kind::startScreenSaver}, Kind::windowOverview},
        {false, true, MenuAction::systemShortcut(Kind::lockScreen), {Kind::startScreenSaver, Kind::lockScreen},
         Kind::startScreenSaver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.overview << c.screenSaver);
        overview = c.overview;
        screenSaver = c.screenSaver;
        stored = item(c.action);
        ItemEditorState state = makeState();
        // Has to be read before the switches below, which replace the item's own kind with an
        // offered one.
        EXPECT_EQ(state.systemActionChoices(), c.choices);
        EXPECT_EQ(writes, 0) << "opening the editor keeps the stored kind";
        state.setActionType(ActionType::snippet);
        state.setActionType(ActionType::systemShortcut);
        EXPECT_EQ(stored->action, MenuAction::systemShortcut(c.chosenOnSwitch));
        // The counter carries over to the next case, whose check that opening the editor writes
        // nothing needs it at zero.
        writes = 0;
    }
    for (const AppLanguage each : allCases<AppLanguage>())
        EXPECT_EQ(ItemEditorState::systemActionName(Kind::windowOverview, each),
                  LocalizationStore::text(L10nKey::showAllWindows, each));
}

TEST_F(ItemEditorStateTest, TheQuickKeyIsOneLetterOrDigitAndTheLastOneTypedWins) {
    struct Case {
        const char* typed;
        const char* shown;
        std::optional<QString> stored;
    };
    // A field that already shows K holds Kx after another key is typed, and the newer character
    // must win, giving X. Spaces around a usable character are passed over. The letter é is
    // refused like #, and a field left empty is stored as nullopt, not as an empty string.
    const Case cases[] = {
        {"k", "K", "K"}, {"Kx", "X", "X"}, {"7", "7", "7"}, {"#", "", std::nullopt},
        {"", "", std::nullopt}, {" q ", "Q", "Q"}, {"é", "", std::nullopt},
    };
    for (const auto& c : cases) {
        stored = item(MenuAction::unassigned());
        // With a key already set, a stored nullopt shows that unusable input clears the old key
        // and does not merely leave it alone.
        stored->customShortcut = "Z";
        ItemEditorState state = makeState();
        state.setCustomShortcutInput(c.typed);
        EXPECT_EQ(state.fields().customShortcutInput, c.shown) << c.typed;
        EXPECT_EQ(stored->customShortcut, c.stored) << c.typed;
    }
}

TEST_F(ItemEditorStateTest, AURLIsStoredAsTypedAndItsHostsIconFetched) {
    stored = item(MenuAction::openURL(""));
    ItemEditorState state = makeState();
    // The text has no scheme and is stored without one, yet the host is still found: the fetch
    // asks for example.com, without the path or the query.
    state.setUrlString("example.com/docs?q=1");
    EXPECT_EQ(stored->action, MenuAction::openURL("example.com/docs?q=1"));
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0].domain, "example.com");
    fetches[0].completion("/cache/example.com.png");
    EXPECT_EQ(stored->icon, "file:/cache/example.com.png");

    // The count stays at the one fetch made above. Blank text, a scheme with nothing after it and
    // a host with a space in it give no host to ask for.
    for (const char* hostless : {"", "   ", "https://", "http://exa mple.com"}) {
        state.setUrlString(hostless);
        EXPECT_EQ(fetches.size(), 1u) << hostless;
    }
}

// An answer can arrive after any number of later edits. What counts is the item as it is when the
// completion runs, not as it was when the fetch began.
TEST_F(ItemEditorStateTest, ALateFaviconIsWrittenOnlyWhileTheItemStillOpensTheSameHost) {
    stored = item(MenuAction::openURL(""), "Site", "globe");
    ItemEditorState state = makeState();
    state.setUrlString("https://first.example/a");
    state.setUrlString("https://second.example/");
    ASSERT_EQ(fetches.size(), 2u);
    fetches[0].completion("/cache/first.example.png");  // the user moved on
    EXPECT_EQ(stored->icon, "globe");
    fetches[1].completion("/cache/second.example.png");
    EXPECT_EQ(stored->icon, "file:/cache/second.example.png");

    // Another path on the same host still wants that host's icon.
    state.setUrlString("second.example/other");
    // The URL set just before queued a third request, index 2, and its answer now meets an item
    // that holds a snippet.
    state.setActionType(ActionType::snippet);  // no longer a URL
    fetches[2].completion("/cache/second.example.png");
    EXPECT_EQ(stored->action, MenuAction::snippet(""));

    state.setActionType(ActionType::openURL);
    state.setUrlString("third.example");
    const QUuid id = stored->id;
    stored.reset();  // deleted before the icon came
    fetches.back().completion("/cache/third.example.png");
    EXPECT_FALSE(stored);
    // The replacement opens the very host that was asked for, so only the identifier tells it
    // apart from the deleted item. Its icon has to stay at the helper's star.
    OrbikItem replacement = item(MenuAction::openURL("third.example"));
    stored = replacement;  // another item now, with another identifier
    fetches.back().completion("/cache/third.example.png");
    EXPECT_NE(stored->id, id);
    EXPECT_EQ(stored->icon, "star");
}

TEST_F(ItemEditorStateTest, TheIconColourFallsBackFromIconToSectorColourToBlue) {
    struct Case {
        std::optional<QString> iconColor;
        QString color;
        QColor expected;
    };
    // The icon colour is tried first, then the sector colour, then a fixed blue. A doubled # and
    // surrounding white space are tolerated, so ##00FF00 gives pure green. The text zz cannot be
    // read, so #FF2D55 is used, and when neither text can be read the result is 00, 7A, FF.
    const Case cases[] = {
        {std::nullopt, "#FF9500", QColor(0xFF, 0x95, 0x00)},
        {"##00FF00", "#FF9500", QColor(0, 0xFF, 0)},
        {"  #0000FF \n", "#FF9500", QColor(0, 0, 0xFF)},
        {"zz", "#FF2D55", QColor(0xFF, 0x2D, 0x55)},
        {"zz", "not a colour", QColor(0x00, 0x7A, 0xFF)},
    };
    for (const auto& c : cases) {
        OrbikItem probe = item(MenuAction::unassigned());
        probe.iconColor = c.iconColor;
        probe.color = c.color;
        EXPECT_EQ(ItemEditorState::resolvedIconColor(probe), c.expected) << c.color.toStdString();
        stored = probe;
        // The state has to show the same colour as the static function. It is built after the
        // probe is stored, so that it takes on the probe's identifier.
        EXPECT_EQ(makeState().fields().iconColorValue, c.expected);
    }
}

TEST_F(ItemEditorStateTest, ColoursAreStoredOnlyWhenTheUserPicksThem) {
    stored = item(MenuAction::unassigned());
    ItemEditorState state = makeState();
    // Opening the editor resolves a colour to show but does not store it. Otherwise an item
    // without an icon colour of its own would stop following its sector colour.
    EXPECT_EQ(stored->iconColor, std::nullopt);
    // A picked colour is written as # and upper-case hex digits: 0x12, 0xAB, 0xEF becomes #12ABEF.
    state.setIconColor(QColor(0x12, 0xAB, 0xEF));
    EXPECT_EQ(stored->iconColor, "#12ABEF");
    state.setSectorColorHex("#abc");
    EXPECT_EQ(stored->color, "#abc");  // stored as written
}

// The state outlives its item here. It still knows the identifier, but reading yields nothing, so
// the setters have to cope with having no item to change and must not bring it back.
TEST_F(ItemEditorStateTest, EditsOfAnItemThatIsGoneGoNowhere) {
    stored = item(MenuAction::snippet("a"));
    ItemEditorState state = makeState();
    stored.reset();
    state.setSnippetText("b");
    state.setActionType(std::nullopt);
    state.setCustomShortcutInput("k");
    EXPECT_FALSE(stored);
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace quillet
