/*
 * Checks the complete configuration: its defaults, its reading and writing, the older file layouts
 * it still accepts, and the operations on its list of menus. The helpers menu and withMenus join
 * JSON text instead of building objects, so a test can pass malformed or outdated members straight
 * to the decoder. Reading is strict about values of the wrong type, but drops or ignores certain
 * outdated or unknown pieces. Later tests build configurations in memory and check how menus share
 * trackpad counts, special kinds and command sets.
 */
#include "models/PieConfiguration.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

PieConfiguration decode(const std::string& text) { return PieConfiguration::fromJson(json::parse(text)); }

// A menu object with the required keys, plus `extra` members (a JSON fragment).
std::string menu(const std::string& extra = "", const char* id = "0F8FAD5B-D9CB-469F-A165-70867728950E") {
    // The extra members come last on purpose. Several tests pass "name" or "items" a second time
    // and rely on the parser letting the later duplicate replace the earlier one.
    return std::string(R"({"id": ")") + id +
           R"(", "name": "M", "hotkey": {"keyCode": 1, "carbonModifiers": 0}, "items": [], "menuRadius": 150,)"
           R"( "animationDuration": 0.2)" + (extra.empty() ? "" : ", " + extra) + "}";
}

std::string withMenus(const std::vector<std::string>& menus, const std::string& extra = "") {
    // Version 3 keeps the repairs meant for older files out of tests that are not about them.
    std::string text = R"({"schemaVersion": 3, "menus": [)";
    for (std::size_t i = 0; i < menus.size(); ++i) text += (i ? "," : "") + menus[i];
    return text + "]" + (extra.empty() ? "" : ", " + extra) + "}";
}

TEST(PieConfigurationTest, DefaultConfigurationRoundTrips) {
    const PieConfiguration config = PieConfiguration::defaultConfig();
    const std::string text = json::write(config.toJson(), json::Style::Pretty);
    // Absent optional values must be left out of the text, not written as null.
    EXPECT_EQ(text.find("null"), std::string::npos);
    const json::Json written = json::parse(text);
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"schemaVersion", "menus", "language", "hapticFeedbackEnabled",
                                              "appSubMenus", "lastModified"}));
    EXPECT_FALSE(written["menus"][1].contains("globalSidebarIconColorHex"));
    EXPECT_FALSE(written["menus"][0]["items"][0].contains("iconColor"));
    // This also compares ids and the floating-point lastModified, so the number has to be written
    // with enough digits to read back exactly.
    EXPECT_EQ(PieConfiguration::fromJson(written), config);

    // Identifiers are new at every read, so two defaults differ.
    EXPECT_NE(PieConfiguration::defaultConfig().menus[0].id, config.menus[0].id);
}

// A configuration is written straight from its records; the text is the one
// its built value writes, and the check against bytes takes only that text.
TEST(PieConfigurationTest, RecordsWriteTheTextOfTheirValue) {
    PieConfiguration config = PieConfiguration::defaultConfig();
    Orbik& main = config.menus.front();
    // The actions differ in the shape of their data, and the texts contain quotes, a line break
    // and a tab, so both writers have to escape them alike.
    const MenuAction actions[] = {MenuAction::openURL("https://example.org/a?b=\"c\""), MenuAction::keystroke(12, 0x100),
                                  MenuAction::systemShortcut(SystemActionKind::lockScreen), MenuAction::snippet("line\ntab\t"),
                                  MenuAction::unassigned()};
    for (const MenuAction& action : actions) {
        OrbikItem item;
        item.title = QStringLiteral("Ünïcödé 😀");
        item.action = action;
        item.iconColor = QStringLiteral("#FFFFFF");
        item.customShortcut = QStringLiteral("Q");
        main.items.push_back(item);
    }
    main.runningAppsExcludedBundleIds = {"org.example.A", "org.example.B"};
    // This fraction has no short decimal form, so any difference in number formatting between the
    // two writers would show.
    main.rotationDegrees = -21.0 / 74.0;
    config.appSubMenus.push_back({"org.example.App", AppSubMenuEntry::automaticBuiltIns(), 15.0});
    // An empty entry list and an absent rotation cover the forms that the set above does not.
    config.appSubMenus.push_back({"org.example.Empty", {}, std::nullopt});

    for (const json::Style style : {json::Style::Pretty, json::Style::Compact}) {
        const std::string text = json::write(config.toJson(), style);
        // The text from the built JSON value is the reference; writeBytes must produce the same
        // bytes without that value, and writesAs must accept exactly them.
        EXPECT_EQ(json::writeBytes(config, style).toStdString(), text);
        EXPECT_TRUE(json::writesAs(config, style, text));
        // One character too many and one too few: a comparison that stops at the end of the
        // shorter text would accept one of these.
        EXPECT_FALSE(json::writesAs(config, style, text + "\n"));
        EXPECT_FALSE(json::writesAs(config, style, text.substr(0, text.size() - 1)));
        // Trying every 97th position spreads the changes over the whole text while keeping the
        // number of comparisons small.
        for (std::size_t at = 0; at < text.size(); at += 97) {
            std::string changed = text;
            // An 'x' becomes 'y', because replacing it with itself would leave the text correct
            // and the check would fail.
            changed[at] = changed[at] == 'x' ? 'y' : 'x';
            EXPECT_FALSE(json::writesAs(config, style, changed)) << "changed at " << at;
        }
    }
}

TEST(PieConfigurationTest, DefaultConfigurationHoldsThreeMenus) {
    const PieConfiguration config = PieConfiguration::defaultConfig();
    EXPECT_EQ(config.schemaVersion, 3);
    EXPECT_EQ(config.language, AppLanguage::english);
    EXPECT_TRUE(config.hapticFeedbackEnabled);
    EXPECT_TRUE(config.appSubMenus.empty());
    EXPECT_GT(config.lastModified, 0);
    // This has to be an ASSERT: the lines below index the menus and must not run if there are
    // fewer.
    ASSERT_EQ(config.menus.size(), 3u);

    const Orbik& main = config.menus[0];
    EXPECT_EQ(main.name, "Main");
    EXPECT_EQ(main.hotkey, (HotkeyConfig{49, 0x1800}));
    EXPECT_EQ(main.globalSidebarIconColorHex, "#007AFF");
    ASSERT_EQ(main.items.size(), 6u);
    EXPECT_EQ(main.items[3].title, "Settings");
    EXPECT_EQ(main.items[3].icon, "gearshape.fill");
    EXPECT_EQ(main.items[3].action, MenuAction::launchApp("com.apple.systempreferences"));
    EXPECT_EQ(main.items[3].color, "#8E8E93");
    EXPECT_EQ(main.items[5].sectorIndex, 5);
    EXPECT_EQ(main.items[5].color, "#FFCC00");

    const Orbik& apps = config.menus[1];
    EXPECT_EQ(apps.name, "Active apps");
    EXPECT_EQ(apps.kind, OrbikKind::runningApps);
    EXPECT_EQ(apps.hotkey, (HotkeyConfig{48, 0x100}));
    EXPECT_EQ(apps.menuRadius, 150);
    EXPECT_EQ(apps.iconDistance, 0.5);
    EXPECT_TRUE(apps.pawDecorationEnabled);

    const Orbik& commands = config.menus[2];
    EXPECT_EQ(commands.name, "App commands");
    EXPECT_EQ(commands.kind, OrbikKind::appCommands);
    EXPECT_EQ(commands.hotkey, (HotkeyConfig{-1, 0}));
    // Half of a 45 degree sector for the eight entries, the same angle the migrator sets.
    EXPECT_EQ(commands.rotationDegrees, -22.5);
    EXPECT_FALSE(commands.pawDecorationEnabled);
    EXPECT_EQ(commands.appCommandsDefaultEntries.size(), 8u);
}

TEST(PieConfigurationTest, StrictWhereTheFileIsWrong) {
    // Each text holds one fault, and the whole file is refused instead of using a default. The
    // language code must match exactly, so "EN" fails. A command set without its bundle identifier
    // is an error, although an unknown entry inside a set is merely dropped. The last text is in
    // the single-menu layout and lacks "animationDuration".
    const char* bad[] = {
        "{}",                                            // no menus, so the single-menu layout needs "items"
        R"({"menus": null})",
        R"({"menus": {}})",
        R"({"menus": [], "language": "xx"})",
        R"({"menus": [], "language": "EN"})",
        R"({"menus": [], "hapticFeedbackEnabled": "yes"})",
        R"({"menus": [], "lastModified": "2024-01-01"})",
        R"({"menus": [], "schemaVersion": "3"})",
        R"({"menus": [], "appSubMenus": [{"entries": []}]})",
        R"({"items": [], "hotkey": {"keyCode": 1, "carbonModifiers": 0}, "menuRadius": 100})",
    };
    for (const char* text : bad) EXPECT_THROW(decode(text), json::DecodeError) << text;
    // A fault inside one menu fails the whole file; the menu is not skipped. This includes a bound
    // application id that is not a string.
    for (const std::string& text : {withMenus({menu(R"("kind": "Standard")")}), withMenus({menu(R"("iconSize": "1")")}),
                                    withMenus({menu(R"("boundAppBundleId": 5)")}), withMenus({R"({"name": "x"})"})})
        EXPECT_THROW(decode(text), json::DecodeError) << text;
}

TEST(PieConfigurationTest, LenientWhereOnlyAPieceIsMissingOrUnknown) {
    const PieConfiguration empty = decode(R"({"menus": [], "future": {"x": 1}, "language": null})");
    EXPECT_TRUE(empty.menus.empty());
    EXPECT_EQ(empty.language, AppLanguage::english);
    EXPECT_TRUE(empty.hapticFeedbackEnabled);
    EXPECT_TRUE(empty.appSubMenus.empty());
    // Without a date the configuration counts as older than any dated one.
    EXPECT_EQ(empty.lastModified, ReferenceDate::distantPast);
    EXPECT_EQ(empty.schemaVersion, 3);

    // The entry of unknown kind is dropped alone, which leaves hideApp in the set.
    const PieConfiguration config = decode(withMenus(
        {menu()}, R"("language": "ja", "lastModified": 1234.5, "appSubMenus": [{"bundleIdentifier": "a",
            "entries": [{"kind": "nope"}, {"kind": "hideApp"}]}])"));
    EXPECT_EQ(config.language, AppLanguage::japanese);
    EXPECT_EQ(config.lastModified, 1234.5);
    ASSERT_EQ(config.appSubMenus.size(), 1u);
    EXPECT_EQ(config.appSubMenus[0].entries.size(), 1u);
    // The text now holds "schemaVersion" twice and the later 7 counts; it comes out as 3 like any
    // other version.
    EXPECT_EQ(decode(withMenus({}, R"("schemaVersion": 7)")).schemaVersion, 3);
}

TEST(PieConfigurationTest, MenusBoundToOneApplicationAreDropped) {
    const auto names = [](const PieConfiguration& c) {
        std::vector<QString> result;
        for (const auto& m : c.menus) result.push_back(m.name);
        return result;
    };
    // Only standard menus are dropped for being bound, whether the kind is written out or left to
    // its default. The runningApps menu stays in spite of its binding, and a null binding counts
    // as none.
    const auto config = decode(withMenus({
        menu(R"("name": "bound", "boundAppBundleId": "com.apple.Safari")"),
        menu(R"("name": "apps", "boundAppBundleId": "com.apple.Safari", "kind": "runningApps")"),
        menu(R"("name": "nullBound", "boundAppBundleId": null)"),
        menu(R"("name": "boundStandard", "boundAppBundleId": "x", "kind": "standard")"),
    }));
    EXPECT_EQ(names(config), (std::vector<QString>{"apps", "nullBound"}));
}

TEST(PieConfigurationTest, OlderGlobalTrackpadGestureMovesIntoAMenu) {
    // Known ids are needed because the older gesture can name its menu by id.
    const char* std1 = "11111111-1111-1111-1111-111111111111";
    const char* std2 = "22222222-2222-2222-2222-222222222222";
    const char* cmds = "33333333-3333-3333-3333-333333333333";
    auto counts = [&](const std::string& gesture, const std::string& firstExtra = "") {
        // The commands menu stands first, so a gesture that simply went to the first menu would
        // show up in position 0.
        const auto config = decode(withMenus({menu(R"("kind": "appCommands")", cmds), menu(firstExtra, std1), menu("", std2)},
                                             R"("trackpadGesture": )" + gesture));
        std::vector<std::int64_t> result;
        for (const auto& m : config.menus) result.push_back(m.trackpadFingerCount);
        return result;
    };
    using V = std::vector<std::int64_t>;
    // Without a menu id the count goes to the first standard menu, here position 1.
    EXPECT_EQ(counts(R"({"fingerCount": 4})"), (V{0, 4, 0}));
    // A menu that already has a count of its own keeps it, and the older gesture is then given up
    // instead of moving on to the next menu.
    EXPECT_EQ(counts(R"({"fingerCount": 4})", R"("trackpadFingerCount": 3)"), (V{0, 3, 0}));
    EXPECT_EQ(counts(R"({"fingerCount": 4, "menuId": ")" + std::string(std2) + "\"}"), (V{0, 0, 4}));
    // An id that names a menu of another kind is not followed; the first standard menu is used
    // instead.
    EXPECT_EQ(counts(R"({"fingerCount": 4, "menuId": ")" + std::string(cmds) + "\"}"), (V{0, 4, 0}));
    EXPECT_EQ(counts(R"({"fingerCount": 4})", R"("trackpadFingerCount": 4)"), (V{0, 4, 0}));
    // A malformed older gesture is ignored where other wrong types throw: a count of 2, a count
    // given as text, a value that is not an object, and an object without a count.
    for (const char* ignored : {R"({"fingerCount": 2})", R"({"fingerCount": "4"})", R"("four")", R"({"menuId": 1})"})
        EXPECT_EQ(counts(ignored), (V{0, 0, 0})) << ignored;
}

TEST(PieConfigurationTest, OlderSingleMenuLayout) {
    // With no "menus" key the top level itself is read as one menu. Its language and trackpad
    // gesture are not taken over, as the checks below show.
    const auto small = decode(R"({"items": [{"title": "a"}, {"title": "b"}], "hotkey": {"keyCode": 49,
        "carbonModifiers": 2048}, "menuRadius": 60, "animationDuration": 0.3, "menuBehavior": "hold",
        "language": "ru", "trackpadGesture": {"fingerCount": 3}})");
    ASSERT_EQ(small.menus.size(), 1u);
    const Orbik& m = small.menus[0];
    EXPECT_EQ(m.name, "Main");
    EXPECT_EQ(m.hotkey, (HotkeyConfig{49, 2048}));
    // The default of 76 does not fit into a radius of 60, so the limit 60 - 22 = 38 applies. A
    // radius of 200 allows 178, and the default stays.
    EXPECT_EQ(m.innerRadius, 38);
    // The distance is fixed at 0.5 in this layout. Deriving it as for a current menu would give
    // (55 - 38) / (60 - 38), about 0.77.
    EXPECT_EQ(m.iconDistance, 0.5);
    EXPECT_EQ(m.animationDuration, 0.3);
    EXPECT_EQ(m.trackpadFingerCount, 0);
    // Item repairs belong to the current layout only.
    EXPECT_EQ(m.items[1].sectorIndex, 0);
    EXPECT_EQ(m.items[1].color, m.items[0].color);
    // Migration still runs on this layout, which is where the sidebar colour comes from.
    EXPECT_EQ(m.globalSidebarIconColorHex, "#007AFF");
    EXPECT_EQ(small.language, AppLanguage::english);
    EXPECT_EQ(small.lastModified, ReferenceDate::distantPast);
    EXPECT_EQ(decode(R"({"items": [], "hotkey": {"keyCode": 1, "carbonModifiers": 0}, "menuRadius": 200,
        "animationDuration": 0.2})").menus[0].innerRadius, 76);
}

TEST(PieConfigurationTest, ItemsInOneColourTakeThePaletteOnlyInAFileOfAnOlderVersion) {
    struct Case {
        const char* version;  // the "schemaVersion" member, or none
        const char* items;
        std::vector<std::string> colours;
    };
    // Three things must hold before colours are replaced: the file is older than version 3 or has
    // no version, there are at least two items, and their colours are written identically. Sectors
    // 8 and 9 take the first two palette colours, since 8 and 9 wrap to 0 and 1 in a palette of
    // eight. Version 7 counts as newer, so its equal colours stay.
    const Case cases[] = {
        {"", R"([{"color": "#FF2D55"}, {"color": "#FF2D55"}, {"color": "#FF2D55"}])",
         {"#007AFF", "#28CD41", "#5AC8FA"}},
        {R"("schemaVersion": 2,)",
         R"([{"sectorIndex": 8, "color": "#111111"}, {"sectorIndex": 9, "color": "#111111"}])",
         {"#007AFF", "#28CD41"}},
        // Colours differing only in case count as two; one item is no ring of one colour.
        {R"("schemaVersion": 2,)", R"([{"color": "#aaaaaa"}, {"color": "#AAAAAA"}])", {"#aaaaaa", "#AAAAAA"}},
        {R"("schemaVersion": 2,)", R"([{"color": "#111111"}])", {"#111111"}},
        {R"("schemaVersion": 3,)", R"([{"color": "#FF2D55"}, {"color": "#FF2D55"}, {"color": "#FF2D55"}])",
         {"#FF2D55", "#FF2D55", "#FF2D55"}},
        {R"("schemaVersion": 7,)", R"([{"color": "#FF2D55"}, {"color": "#FF2D55"}])", {"#FF2D55", "#FF2D55"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + c.items);
        // The items are passed as an extra member and replace the empty "items" array that the
        // helper writes before them.
        const auto config = decode(std::string("{") + c.version + R"("menus": [)" +
                                   menu(std::string(R"("items": )") + c.items) + "]}");
        std::vector<std::string> colours;
        for (const OrbikItem& item : config.menus.at(0).items) colours.push_back(item.color.toStdString());
        EXPECT_EQ(colours, c.colours);
    }
}

TEST(PieConfigurationTest, EnsureSingleMenu) {
    PieConfiguration config;
    Orbik a, apps1, b, apps2;
    a.name = "a";
    b.name = "b";
    apps1.kind = apps2.kind = OrbikKind::runningApps;
    config.menus = {a, apps1, b, apps2};
    // A menu of this kind exists, so the template is not used. The first one stays in place and
    // the later duplicate is removed.
    config.ensureSingleMenu(OrbikKind::runningApps, PieConfiguration::templateRunningAppsMenu());
    EXPECT_EQ(config.menus, (std::vector<Orbik>{a, apps1, b}));
    const Orbik commands = PieConfiguration::templateAppCommandsMenu();
    // No menu of this kind exists, so the given one is appended at the end. It is kept in a
    // variable so that the comparison sees the very same menu, id included.
    config.ensureSingleMenu(OrbikKind::appCommands, commands);
    EXPECT_EQ(config.menus, (std::vector<Orbik>{a, apps1, b, commands}));
}

TEST(PieConfigurationTest, TrackpadTargetsAndAssignment) {
    PieConfiguration config;
    config.menus.resize(4);
    config.menus[0].trackpadFingerCount = 3;
    config.menus[1].trackpadFingerCount = 3;
    config.menus[2].kind = OrbikKind::runningApps;
    config.menus[2].runningAppsMenuEnabled = false;
    config.menus[2].trackpadFingerCount = 4;
    config.menus[3].trackpadFingerCount = 6;
    // Menus 0 and 1 both ask for three fingers and the later one wins. Menu 2 is a disabled
    // running-apps menu, and the 6 of menu 3 is not an accepted count, so neither appears.
    EXPECT_EQ(config.trackpadGestureTargets(), (std::map<std::int64_t, std::size_t>{{3, 1}}));
    config.menus[0].trackpadFingerCount = 4;
    // The later menu claims the count even while it is disabled, so four fingers do not fall back
    // to menu 0.
    EXPECT_EQ(config.trackpadGestureTargets(), (std::map<std::int64_t, std::size_t>{{3, 1}}));  // hidden by menu 2

    auto counts = [&] {
        std::vector<std::int64_t> result;
        for (const auto& m : config.menus) result.push_back(m.trackpadFingerCount);
        return result;
    };
    using V = std::vector<std::int64_t>;
    // Giving a count to one menu takes it away from all others: menus 0 and 2 both held 4 and drop
    // to 0, while menu 1 keeps its 3.
    config.assignTrackpadFingerCount(4, config.menus[3].id);
    EXPECT_EQ(counts(), (V{0, 3, 0, 4}));
    // An unsupported count clears the chosen menu instead of being stored, so its 3 becomes 0 and
    // menu 3 is left alone.
    config.assignTrackpadFingerCount(6, config.menus[1].id);
    EXPECT_EQ(counts(), (V{0, 0, 0, 4}));
    // An id that belongs to no menu changes nothing.
    config.assignTrackpadFingerCount(5, QUuid::createUuid());
    EXPECT_EQ(counts(), (V{0, 0, 0, 4}));
}

TEST(PieConfigurationTest, CommandSetLookups) {
    PieConfiguration config;
    config.appSubMenus = {{"org.gnome.Nautilus", {}, 10.0}, {"com.apple.finder", {}, std::nullopt}};
    // The identifier is matched ignoring case but as a whole, so the prefix "com.apple" finds
    // nothing.
    ASSERT_TRUE(config.appSubMenu("COM.APPLE.FINDER"));
    EXPECT_EQ(config.appSubMenu("COM.APPLE.FINDER")->bundleIdentifier, "com.apple.finder");
    EXPECT_EQ(config.appSubMenu("com.apple"), std::nullopt);

    // With no commands menu in the configuration, the eight built-in entries are returned.
    EXPECT_EQ(config.defaultAppCommands().size(), 8u);
    Orbik commands = PieConfiguration::templateAppCommandsMenu();
    // An existing commands menu is followed even when its list is empty. Only decoding replaces an
    // empty list with the built-in entries, so clearing it in memory really gives no commands.
    commands.appCommandsDefaultEntries.clear();
    config.menus = {commands};
    EXPECT_TRUE(config.defaultAppCommands().empty());
}

}  // namespace
}  // namespace quillet
