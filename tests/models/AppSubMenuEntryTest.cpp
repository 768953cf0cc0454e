/*
 * Pins one command entry: its JSON form, its shortcut and icon, its translated titles and the
 * automatic set. decodeEntry parses a text and passes it to AppSubMenuEntry::fromJson, so the
 * decoding tests cover reading from raw text. Ids are random where none is given, so tests compare
 * them with each other or read them back from the entry.
 */
#include "models/AppSubMenuEntry.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Kind = AppSubMenuEntry::Kind;

AppSubMenuEntry decodeEntry(const char* text) {
    const auto value = json::parse(text);
    return AppSubMenuEntry::fromJson(value);
}

TEST(AppSubMenuEntryTest, DecodesWithDefaultsAndWritesPathAlways) {
    const auto entry = decodeEntry(R"({"kind": "tileLeft"})");
    EXPECT_FALSE(entry.id.isNull());
    // Without an id in the JSON each decoding makes a new one, so the same text read twice gives
    // two different entries.
    EXPECT_NE(decodeEntry(R"({"kind": "tileLeft"})").id, entry.id);
    EXPECT_EQ(entry.kind, Kind::tileLeft);
    EXPECT_TRUE(entry.menuPath.empty());
    const auto written = entry.toJson();
    // The id is read back from the written value and spliced into the expected text, since it
    // differs from run to run. An empty menuPath is still written, while unset optional fields are
    // left out.
    EXPECT_EQ(json::write(written, json::Style::Compact),
              R"({"id":")" + json::decode<QString>(written["id"]).toStdString() + R"(","kind":"tileLeft","menuPath":[]})");
    EXPECT_EQ(AppSubMenuEntry::fromJson(written), entry);

    // The unknown key "x" does not make the decoding fail.
    const auto full = decodeEntry(R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "kind": "menuItem",
        "menuPath": ["File", "New"], "shortcutCharacter": "n", "shortcutModifiers": 1, "icon": "star", "x": 1})");
    EXPECT_EQ(full.menuPath, (std::vector<QString>{"File", "New"}));
    EXPECT_EQ(full.icon, "star");
    EXPECT_EQ(AppSubMenuEntry::fromJson(full.toJson()), full);
}

TEST(AppSubMenuEntryTest, BadEntriesFail) {
    // Kinds are matched with their case, and an id that is present has to be valid, though a
    // missing one is filled in. A menuItem needs at least two titles, so both a missing path and
    // ["File"] are refused.
    for (const char* bad : {R"({})", R"({"kind": "TileLeft"})", R"({"kind": "launchpad"})", R"({"kind": 3})",
                            R"({"kind": "tileLeft", "id": "nope"})", R"({"kind": "tileLeft", "menuPath": "File"})",
                            R"({"kind": "menuItem"})", R"({"kind": "menuItem", "menuPath": ["File"]})"})
        EXPECT_THROW(decodeEntry(bad), json::DecodeError) << bad;
    // Nothing here fails if no exception comes; the loop above already requires one for this same
    // text.
    try {
        decodeEntry(R"({"kind": "menuItem", "menuPath": ["File"]})");
    } catch (const json::DecodeError& error) {
        EXPECT_EQ(error.message(), "menuItem needs a path of at least two titles");
        EXPECT_EQ(error.path(), "menuPath");
    }
}

TEST(AppSubMenuEntryTest, ShortcutAndResolvedIcon) {
    AppSubMenuEntry entry;
    entry.kind = Kind::menuItem;
    entry.menuPath = {"File", "Zap"};
    // Without a character there is no shortcut, and an empty character counts as none.
    EXPECT_EQ(entry.shortcut(), std::nullopt);
    // Neither the title "Zap" nor a shortcut suggests anything, so the generic icon is used.
    EXPECT_EQ(entry.resolvedIcon(), "command");
    entry.shortcutCharacter = "";
    EXPECT_EQ(entry.shortcut(), std::nullopt);
    entry.shortcutCharacter = "n";
    // Unset modifiers read as 0, and the letter is given in upper case.
    EXPECT_EQ(entry.shortcut(), (MenuShortcut{"N", {0}}));
    EXPECT_EQ(entry.resolvedIcon(), "macwindow.badge.plus");  // guessed from ⌘N
    entry.shortcutModifiers = 1;
    EXPECT_EQ(entry.shortcut(), (MenuShortcut{"N", {1}}));
    entry.menuPath = {"File", "Print…"};
    EXPECT_EQ(entry.resolvedIcon(), "printer");

    AppSubMenuEntry quit;
    quit.kind = Kind::quitApp;
    // An empty icon is treated like an unset one and gives way to the kind's own.
    quit.icon = "";
    EXPECT_EQ(quit.resolvedIcon(), "power");
    quit.icon = "star";
    EXPECT_EQ(quit.resolvedIcon(), "star");
}

TEST(AppSubMenuEntryTest, TitlesInEveryLanguage) {
    EXPECT_EQ(AppSubMenuEntry::title(Kind::quitApp, "Safari", AppLanguage::english), "Quit Safari");
    EXPECT_EQ(AppSubMenuEntry::title(Kind::hideApp, "Safari", AppLanguage::english), "Hide Safari");
    // The place of the application's name depends on the language: it follows the verb in English
    // and comes before it in German and Japanese.
    EXPECT_EQ(AppSubMenuEntry::title(Kind::quitApp, "Safari", AppLanguage::german), "Safari beenden");
    EXPECT_EQ(AppSubMenuEntry::title(Kind::quitApp, "Safari", AppLanguage::japanese), QString::fromUtf8("Safari を終了"));
    // The name goes into the pattern as it is, so an empty one leaves the space behind.
    EXPECT_EQ(AppSubMenuEntry::title(Kind::quitApp, "", AppLanguage::english), "Quit ");
    EXPECT_EQ(AppSubMenuEntry::title(Kind::tileLeft, "Safari", AppLanguage::english), "Tile Left");
    EXPECT_EQ(AppSubMenuEntry::title(Kind::closeWindow, "x", AppLanguage::russian), QString::fromUtf8("Закрыть окно"));
    EXPECT_EQ(AppSubMenuEntry::title(Kind::fillScreen, "x", AppLanguage::french), QString::fromUtf8("Remplir l’écran"));
    EXPECT_EQ(AppSubMenuEntry::title(Kind::menuItem, "Safari", AppLanguage::english), "");
    // Going through every kind in every language catches a missing translation, which would show
    // as an empty title. Only menuItem has none.
    for (auto kind : allCases<Kind>())
        for (auto language : allCases<AppLanguage>())
            EXPECT_EQ(AppSubMenuEntry::title(kind, "A", language).isEmpty(), kind == Kind::menuItem);
}

TEST(AppSubMenuEntryTest, AutomaticBuiltInsHaveFixedKindsAndFreshIds) {
    const auto first = AppSubMenuEntry::automaticBuiltIns();
    const auto second = AppSubMenuEntry::automaticBuiltIns();
    std::vector<Kind> kinds;
    for (const auto& e : first) {
        kinds.push_back(e.kind);
        EXPECT_TRUE(e.menuPath.empty() && !e.shortcutCharacter && !e.shortcutModifiers && !e.icon);
    }
    // The order of the kinds is part of what is pinned, not just which ones are in the set.
    EXPECT_EQ(kinds, (std::vector{Kind::tileTop, Kind::toggleFullScreen, Kind::tileRight, Kind::fillScreen,
                                  Kind::tileBottom, Kind::quitApp, Kind::tileLeft, Kind::centerWindow}));
    // The kinds are the same in both lists; they differ because ids are made anew on each call and
    // count in the comparison.
    EXPECT_NE(first, second);
    EXPECT_NE(first[0].id, second[0].id);
}

}  // namespace
}  // namespace quillet
