/*
 * Decodes whole menus from JSON and checks defaults, clamping, repairs, error reports and the
 * written form, then the operations that work on finished menus. Most tests go through
 * decodeOrbik, which lays a few extra members over a minimal valid menu, so each case shows only
 * what it changes. Decoding is where values are brought into range: a field assigned directly on
 * an Orbik afterwards keeps whatever it was given. The last tests cover copying the look between
 * menus, choosing a template menu and snapping a rotation.
 */
#include "models/Orbik.h"
#include "models/json/Json.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The six required keys; `extra` members are added to (or replace) them.
json::Json menuJson(const json::Json& extra = json::Json::object()) {
    json::Json menu = json::parse(R"({"id": "0F8FAD5B-D9CB-469F-A165-70867728950E", "name": "Main",
        "hotkey": {"keyCode": 49, "carbonModifiers": 6144}, "items": [], "menuRadius": 150,
        "animationDuration": 0.2})");
    // Assigning by key replaces a required member or adds a new one, so a case can override
    // "menuRadius" without repeating the other five keys.
    for (auto it = extra.begin(); it != extra.end(); ++it) menu[it.key()] = it.value();
    return menu;
}

Orbik decodeOrbik(const char* extra) { return Orbik::fromJson(menuJson(json::parse(extra))); }

TEST(OrbikTest, RequiredKeysOnlyGiveTheDefaults) {
    const Orbik menu = decodeOrbik("{}");
    EXPECT_EQ(menu.kind, OrbikKind::standard);
    EXPECT_TRUE(menu.runningAppsExcludedBundleIds.empty());
    EXPECT_TRUE(menu.runningAppsMenuEnabled);
    EXPECT_EQ(menu.trackpadFingerCount, 0);
    EXPECT_EQ(menu.innerRadius, 76);
    // The missing distance is derived as (55 - innerRadius) / (menuRadius - innerRadius), here (55
    // - 76) / (150 - 76) = -21 / 74.
    EXPECT_DOUBLE_EQ(menu.iconDistance, -21.0 / 74.0);  // kept negative, never clamped
    EXPECT_EQ(menu.iconSize, 42);
    EXPECT_EQ(menu.appearanceScale, 1);
    EXPECT_EQ(menu.rotationDegrees, 0);
    EXPECT_EQ(menu.liquidGlass, GlassSettings{});
    EXPECT_TRUE(menu.pawDecorationEnabled);
    EXPECT_EQ(menu.pawSizeScale, 0.8);
    EXPECT_EQ(menu.pawRadialInset, 0.5);
    EXPECT_EQ(menu.centerCatScale, 0.75);
    EXPECT_EQ(menu.centerAppIconScale, 0.4);
    EXPECT_TRUE(menu.appCommandsDefaultEntries.empty());
    EXPECT_EQ(menu.shortcutDigitSizeScale, 0.23);
    EXPECT_EQ(menu.shortcutDigitInsetLeftScale, 0.29);
    EXPECT_EQ(menu.shortcutDigitInsetRightScale, 0.35);
    EXPECT_EQ(menu.shortcutDigitOpacity, 0.29);
    EXPECT_EQ(menu.shortcutDigitColorHex, "#FFFFFF");
    EXPECT_EQ(menu.globalSidebarIconColorHex, std::nullopt);
}

TEST(OrbikTest, MissingRequiredKeysWrongTypesAndBadKindsFail) {
    for (const char* key : {"id", "name", "hotkey", "items", "menuRadius", "animationDuration"}) {
        // A fresh menu for each key makes sure that only this one key can cause the failure.
        json::Json menu = menuJson();
        menu[key] = nullptr;  // null counts as missing
        EXPECT_THROW(Orbik::fromJson(menu), json::DecodeError) << key;
        menu.erase(key);
        EXPECT_THROW(Orbik::fromJson(menu), json::DecodeError) << key;
    }
    // Kind names must match exactly, including case, and a fraction such as 3.5 is refused for an
    // integer field, not rounded. A fault in a nested hotkey, item or glass object fails the whole
    // menu.
    for (const char* bad : {R"({"kind": "Standard"})", R"({"kind": "pinned"})", R"({"iconSize": "42"})",
                            R"({"runningAppsMenuEnabled": 1})", R"({"hotkey": {"keyCode": 1}})",
                            R"({"items": [{"title": 5}]})", R"({"liquidGlass": {"variant": "Clear"}})",
                            R"({"trackpadFingerCount": 3.5})", R"({"appCommandsDefaultEntries": {}})",
                            R"({"globalSidebarIconColorHex": 0})"})
        EXPECT_THROW(decodeOrbik(bad), json::DecodeError) << bad;
}

TEST(OrbikTest, UnknownKeysAreIgnoredAndErrorsNameTheirPlace) {
    EXPECT_NO_THROW(decodeOrbik(R"({"menuBehavior": "hold", "future": [1, 2]})"));
    try {
        // The first item is valid, so the reported path has to carry the index of the second one.
        decodeOrbik(R"({"items": [{}, {"title": 5}]})");
        FAIL();
    } catch (const json::DecodeError& error) {
        EXPECT_EQ(error.path(), "items[1].title");
    }
}

TEST(OrbikTest, InnerRadiusIsClampedBeforeTheIconDistanceIsDerived) {
    struct Case {
        const char* extra;
        double inner;
        double distance;
    };
    // The inner radius is held between 12 and menuRadius - 22: radius 150 allows 128, and radius
    // 98 allows exactly the default 76. For radius 30 the upper limit would be 8, so the floor of
    // 12 wins and the distance is (55 - 12) / (30 - 12) = 43 / 18. With a radius of 12 or less
    // there is no room outside the inner circle and the distance is 1, which avoids dividing by
    // zero. An explicit iconDistance is taken as given.
    const Case cases[] = {
        {R"({"menuRadius": 30})", 12, 43.0 / 18.0},
        {R"({"menuRadius": 30, "innerRadius": 0})", 12, 43.0 / 18.0},
        {R"({"menuRadius": 30, "innerRadius": 200})", 12, 43.0 / 18.0},
        {R"({"menuRadius": 12})", 12, 1},
        {R"({"menuRadius": 5})", 12, 1},
        {R"({"menuRadius": 150, "innerRadius": 140})", 128, (55.0 - 128) / 22},
        {R"({"menuRadius": 150, "innerRadius": 90, "iconDistance": 3})", 90, 3},
        {R"({"menuRadius": 98})", 76, (55.0 - 76) / 22},
    };
    for (const auto& c : cases) {
        const Orbik menu = decodeOrbik(c.extra);
        EXPECT_EQ(menu.innerRadius, c.inner) << c.extra;
        EXPECT_DOUBLE_EQ(menu.iconDistance, c.distance) << c.extra;
        // Only the inner radius is adjusted; even a menuRadius of 5 is kept as read.
        EXPECT_EQ(menu.menuRadius, json::parse(c.extra)["menuRadius"].get<double>()) << "stored unchanged";
    }
}

TEST(OrbikTest, AppearanceNumbersAreClamped) {
    struct Case {
        const char* extra;
        // A pointer to member lets one table check a different double field in each row.
        double Orbik::*field;
        double expected;
    };
    // Each scale has its own limits, while iconSize and rotationDegrees pass through unchanged.
    // The shortcutDigitCornerInsetScale key has no field of its own: it fills the left and right
    // insets where their keys are missing, so 0.5 with a left value of 0.2 gives 0.2 and 0.5. The
    // limit applies to the inherited value too, which turns 2 into 0.9 on both sides.
    const Case cases[] = {
        {R"({"appearanceScale": 3})", &Orbik::appearanceScale, 2},
        {R"({"appearanceScale": 0.1})", &Orbik::appearanceScale, 0.5},
        {R"({"pawRadialInset": 0})", &Orbik::pawRadialInset, 0.05},
        {R"({"pawSizeScale": 1})", &Orbik::pawSizeScale, 0.95},
        {R"({"centerCatScale": 0})", &Orbik::centerCatScale, 0.45},
        {R"({"centerAppIconScale": 0.9})", &Orbik::centerAppIconScale, 0.7},
        {R"({"shortcutDigitSizeScale": 0})", &Orbik::shortcutDigitSizeScale, 0.1},
        {R"({"shortcutDigitOpacity": 0})", &Orbik::shortcutDigitOpacity, 0.1},
        {R"({"iconSize": 500})", &Orbik::iconSize, 500},
        {R"({"rotationDegrees": 400})", &Orbik::rotationDegrees, 400},
        {R"({"shortcutDigitCornerInsetScale": 0.5})", &Orbik::shortcutDigitInsetLeftScale, 0.5},
        {R"({"shortcutDigitCornerInsetScale": 0.5})", &Orbik::shortcutDigitInsetRightScale, 0.5},
        {R"({"shortcutDigitCornerInsetScale": 0.5, "shortcutDigitInsetLeftScale": 0.2})",
         &Orbik::shortcutDigitInsetLeftScale, 0.2},
        {R"({"shortcutDigitCornerInsetScale": 0.5, "shortcutDigitInsetLeftScale": 0.2})",
         &Orbik::shortcutDigitInsetRightScale, 0.5},
        {R"({"shortcutDigitCornerInsetScale": 2})", &Orbik::shortcutDigitInsetLeftScale, 0.9},
        {R"({"shortcutDigitCornerInsetScale": 2})", &Orbik::shortcutDigitInsetRightScale, 0.9},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeOrbik(c.extra).*c.field, c.expected) << c.extra;
}

TEST(OrbikTest, ItemPositionsAreRepairedAndColoursKept) {
    auto positionsAndColours = [](const char* items) {
        std::vector<std::pair<std::int64_t, QString>> result;
        // Looping over a member of the returned menu keeps that temporary alive until the loop
        // ends. The joined string is needed only while decodeOrbik runs.
        for (const auto& item : decodeOrbik((std::string(R"({"items": )") + items + "}").c_str()).items)
            result.emplace_back(item.sectorIndex, item.color);
        return result;
    };
    using V = std::vector<std::pair<std::int64_t, QString>>;
    // Positions are renumbered by list order only when all of them are zero, as they are when the
    // key is missing. The colours stay as read, even when they are equal.
    EXPECT_EQ(positionsAndColours(R"([{}, {}])"), (V{{0, "#007AFF"}, {1, "#007AFF"}}));
    EXPECT_EQ(positionsAndColours(R"([{"color": "#123456"}])"), (V{{0, "#123456"}}));
    EXPECT_EQ(positionsAndColours(R"([{"color": "#FF2D55"}, {"color": "#FF2D55"}, {"color": "#FF2D55"}])"),
              (V{{0, "#FF2D55"}, {1, "#FF2D55"}, {2, "#FF2D55"}}));
    // Positions 0, 0, 2 are not all zero.
    EXPECT_EQ(positionsAndColours(R"([{"color": "#aaaaaa"}, {"color": "#AAAAAA"}, {"sectorIndex": 2, "color": "#aaaaaa"}])"),
              (V{{0, "#aaaaaa"}, {0, "#AAAAAA"}, {2, "#aaaaaa"}}));
}

TEST(OrbikTest, ExclusionsAreDeduplicatedIgnoringCase) {
    const Orbik menu = decodeOrbik(
        R"({"runningAppsExcludedBundleIds": ["com.apple.Safari", "com.apple.Terminal", "COM.APPLE.SAFARI", "", ""]})");
    // The first spelling is kept and the later upper-case one is dropped. The empty string counts
    // as an ordinary entry, so one of the two remains.
    EXPECT_EQ(menu.runningAppsExcludedBundleIds, (std::vector<QString>{"com.apple.Safari", "com.apple.Terminal", ""}));
}

TEST(OrbikTest, DefaultEntriesBelongToTheAppCommandsMenuOnly) {
    // The fragment has no outer braces, so that it can be joined into an object with or without a
    // "kind" member.
    const char* entries = R"("appCommandsDefaultEntries": [{"kind": "quitApp"}, {"kind": "bogus"}])";
    const Orbik standard = decodeOrbik((std::string("{") + entries + "}").c_str());
    EXPECT_TRUE(standard.appCommandsDefaultEntries.empty());
    // The key is still written for other kinds, as an empty array.
    EXPECT_EQ(standard.toJson()["appCommandsDefaultEntries"], json::Json::array());

    const Orbik commands = decodeOrbik((std::string(R"({"kind": "appCommands", )") + entries + "}").c_str());
    ASSERT_EQ(commands.appCommandsDefaultEntries.size(), 1u);  // the bad entry is dropped alone
    EXPECT_EQ(commands.appCommandsDefaultEntries[0].kind, AppSubMenuEntry::Kind::quitApp);

    // A list that is missing, empty or left empty after its bad entries are dropped is replaced by
    // the eight built-in entries. One valid entry, as above, is enough to prevent that.
    for (const char* extra : {R"({"kind": "appCommands"})", R"({"kind": "appCommands", "appCommandsDefaultEntries": []})",
                              R"({"kind": "appCommands", "appCommandsDefaultEntries": [{"kind": "nope"}]})"})
        EXPECT_EQ(decodeOrbik(extra).appCommandsDefaultEntries.size(), 8u) << extra;
}

TEST(OrbikTest, EncodesAllFieldsInOrderAndDecodesToAnEqualMenu) {
    // The older inset key and the null colour are chosen because neither may reappear in the
    // output: the first is written as two separate insets, the second is left out.
    const Orbik menu = decodeOrbik(R"({"shortcutDigitCornerInsetScale": 0.4, "globalSidebarIconColorHex": null,
        "items": [{"title": "A"}, {"title": "B", "customShortcut": "q"}], "kind": "appCommands"})");
    const json::Json written = menu.toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "id", "name", "hotkey", "items", "kind", "runningAppsExcludedBundleIds",
                        "runningAppsMenuEnabled", "trackpadFingerCount", "menuRadius", "innerRadius", "iconDistance",
                        "iconSize", "appearanceScale", "rotationDegrees", "liquidGlass", "animationDuration",
                        "pawDecorationEnabled", "pawSizeScale", "pawRadialInset", "centerCatScale",
                        "centerAppIconScale", "appCommandsDefaultEntries", "shortcutDigitSizeScale",
                        "shortcutDigitInsetLeftScale", "shortcutDigitInsetRightScale", "shortcutDigitOpacity",
                        "shortcutDigitColorHex"}));
    EXPECT_EQ(written["shortcutDigitInsetLeftScale"], 0.4);
    // The items had no ids in the text, but the ones made at decoding are written out, so the
    // second reading gives the same items. The shortcut is already "Q" after the first reading and
    // does not change again.
    EXPECT_EQ(Orbik::fromJson(written), menu);

    Orbik coloured = menu;
    // The colour text is carried through without being checked.
    coloured.globalSidebarIconColorHex = "not a colour";
    EXPECT_EQ(Orbik::fromJson(coloured.toJson()).globalSidebarIconColorHex, "not a colour");
}

TEST(OrbikTest, SharedVisualSettingsCopyTheLookOnly) {
    Orbik source = decodeOrbik(R"({"menuRadius": 100, "innerRadius": 90, "iconDistance": 0.7, "iconSize": 30,
        "appearanceScale": 1.5, "rotationDegrees": 45, "liquidGlass": {"variant": "clear", "tintOpacity": 0.2},
        "animationDuration": 0.5, "pawDecorationEnabled": false, "pawSizeScale": 0.4, "pawRadialInset": 0.3,
        "centerCatScale": 1, "centerAppIconScale": 0.6, "shortcutDigitSizeScale": 0.3,
        "shortcutDigitInsetLeftScale": 0.1, "shortcutDigitInsetRightScale": 0.2, "shortcutDigitOpacity": 0.5,
        "shortcutDigitColorHex": "#000000", "globalSidebarIconColorHex": "#FF0000"})");
    // Decoding had already lowered 90 to 78, so the oversized value has to be assigned directly to
    // reach the copy step.
    source.innerRadius = 95;  // beyond what the source's radius allows
    Orbik target = decodeOrbik(R"({"name": "Other", "kind": "appCommands", "rotationDegrees": -22.5})");
    const Orbik before = target;
    target.applySharedVisualSettings(source);

    // Starting from the old target makes every field not assigned below a check that it was left
    // alone. The source differs in several of them: rotation 45 against -22.5, centerAppIconScale
    // 0.6 against the default 0.4, and a sidebar colour where the target has none.
    Orbik expected = before;
    expected.menuRadius = 100;
    // The copy clamps again instead of taking 95: the radius of 100 allows 100 - 22 = 78.
    expected.innerRadius = 78;
    expected.iconDistance = 0.7;
    expected.iconSize = 30;
    expected.appearanceScale = 1.5;
    expected.liquidGlass = source.liquidGlass;
    expected.animationDuration = 0.5;
    expected.pawDecorationEnabled = false;
    expected.pawSizeScale = 0.4;
    expected.pawRadialInset = 0.3;
    expected.centerCatScale = 1;
    expected.shortcutDigitSizeScale = 0.3;
    expected.shortcutDigitInsetLeftScale = 0.1;
    expected.shortcutDigitInsetRightScale = 0.2;
    expected.shortcutDigitOpacity = 0.5;
    expected.shortcutDigitColorHex = "#000000";
    EXPECT_EQ(target, expected);
}

TEST(OrbikTest, MainTemplateMenu) {
    auto menu = [](const char* name, OrbikKind kind) {
        Orbik m;
        m.name = name;
        m.kind = kind;
        return m;
    };
    const auto first = menu("Work", OrbikKind::standard), main = menu("MAIN", OrbikKind::standard),
               commands = menu("main", OrbikKind::appCommands), apps = menu("Main", OrbikKind::runningApps);
    // The name is compared ignoring case, and a match wins over an earlier menu with another name.
    EXPECT_EQ(Orbik::mainTemplateMenu({first, main}), main);
    // Only standard menus qualify, so the commands menu named "main" is passed over and the first
    // standard menu is used. With no standard menu at all, the result is empty.
    EXPECT_EQ(Orbik::mainTemplateMenu({first, commands}), first);
    EXPECT_EQ(Orbik::mainTemplateMenu({apps, commands}), std::nullopt);
    EXPECT_EQ(Orbik::mainTemplateMenu({menu(" main", OrbikKind::standard), first})->name, " main");
}

TEST(OrbikTest, RotationSnapsToHalfSectors) {
    struct Case {
        double raw;
        std::int64_t sectors;
        double expected;
    };
    // The step is half a sector, 180 / sectors: 30 degrees for 6 and 22.5 for 8. Halfway values
    // move away from zero, so 45 / 30 = 1.5 gives 60 and -45 gives -60. Results lie above -180 and
    // up to 180: 200 lands on 210, which is -150, and -180 becomes 180. With 0 sectors the angle
    // is only wrapped, so 1e18 leaves 280 after whole turns, which is -80. Infinite and NaN input
    // gives 0.
    const Case cases[] = {
        {44.9, 6, 30}, {45, 6, 60},      {-45, 6, -60},     {200, 6, -150}, {-180, 6, 180}, {0, 6, 0},
        {-22.5, 8, -22.5}, {10, 8, 0},   {12, 8, 22.5},     {540, 0, 180},  {-540, 0, 180}, {190, 0, -170},
        {1e18, 0, -80}, {INFINITY, 6, 0}, {NAN, 6, 0}, {NAN, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Orbik::snappedAestheticRotationDegrees(c.raw, c.sectors), c.expected) << c.raw << "/" << c.sectors;
}

}  // namespace
}  // namespace quillet
