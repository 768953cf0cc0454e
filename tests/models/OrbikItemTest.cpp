/*
 * Decodes single items from short JSON texts and checks the resulting fields, then the text those
 * items are written back to. decodeItem runs the parser and OrbikItem::fromJson together, so a
 * test sees either a finished item or a DecodeError. The remaining tests call the static helpers
 * directly for shortcut cleaning, palette lookup and sector sorting, and the tests share no state.
 */
#include "models/OrbikItem.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

OrbikItem decodeItem(const char* text) {
    const auto value = json::parse(text);
    return OrbikItem::fromJson(value);
}

TEST(OrbikItemTest, EmptyObjectTakesDefaultsWithAFreshId) {
    const OrbikItem a = decodeItem("{}");
    EXPECT_FALSE(a.id.isNull());
    EXPECT_EQ(a.title, "");
    EXPECT_EQ(a.icon, "");
    EXPECT_EQ(a.action, MenuAction::unassigned());
    EXPECT_EQ(a.color, "#007AFF");
    EXPECT_EQ(a.iconColor, std::nullopt);
    EXPECT_EQ(a.sectorIndex, 0);
    EXPECT_EQ(a.customShortcut, std::nullopt);
    // An item read without an id gets a new one at each decoding, so the same text gives two
    // different ids.
    EXPECT_NE(decodeItem("{}").id, a.id);
    // An explicit null is treated like a missing key and leaves the default in place.
    EXPECT_EQ(decodeItem(R"({"title": null, "action": null})").title, "");
}

TEST(OrbikItemTest, WrongTypesFailTheItem) {
    // A key with a value of the wrong type fails the whole item instead of falling back to its
    // default. The last entry is an array, because the item itself must be an object.
    for (const char* bad : {R"({"title": 5})", R"({"id": "not-a-uuid"})", R"({"action": "launchApp"})",
                            R"({"action": {"launchApp": {}}})", R"({"sectorIndex": "2"})", R"({"customShortcut": 1})",
                            R"({"iconColor": false})", "[]"})
        EXPECT_THROW(decodeItem(bad), json::DecodeError) << bad;
}

TEST(OrbikItemTest, WritesKeysInFieldOrderAndLeavesOutAbsentOptionals) {
    OrbikItem item;
    // The id is written in upper case and without the braces that the QUuid text form has here.
    item.id = QUuid("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    item.title = "Term";
    item.icon = "terminal";
    item.action = MenuAction::launchApp("org.gnome.Terminal");
    item.sectorIndex = 3;
    EXPECT_EQ(json::write(item.toJson(), json::Style::Compact),
              R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","title":"Term","icon":"terminal",)"
              R"("action":{"launchApp":{"bundleIdentifier":"org.gnome.Terminal"}},"color":"#007AFF","sectorIndex":3})");

    item.iconColor = "#FFFFFF";
    item.customShortcut = "Q";
    const auto written = item.toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "title", "icon", "action", "color", "iconColor", "sectorIndex",
                                              "customShortcut"}));
    EXPECT_EQ(OrbikItem::fromJson(written), item);
}

TEST(OrbikItemTest, CustomShortcutIsCleanedOnDecoding) {
    // Decoding applies the same cleaning as normalizedCustomShortcut, so an unusable string
    // becomes absent, while a number in this key throws.
    EXPECT_EQ(decodeItem(R"({"customShortcut": " q "})").customShortcut, "Q");
    EXPECT_EQ(decodeItem(R"({"customShortcut": "7"})").customShortcut, "7");
    EXPECT_EQ(decodeItem(R"({"customShortcut": "!"})").customShortcut, std::nullopt);
}

TEST(OrbikItemTest, NormalizedCustomShortcut) {
    struct Case {
        std::optional<QString> input;
        std::optional<QString> expected;
    };
    // Exactly one ASCII letter or digit must remain after trimming: " q\n" gives "Q", but "ab" is
    // refused, not cut to its first letter.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {QString(" q\n"), "Q"},
        {QString("7"), "7"},
        {QString("Z"), "Z"},
        {QString(""), std::nullopt},
        {QString("  "), std::nullopt},
        {QString("ab"), std::nullopt},
        {QString("?"), std::nullopt},
        {QString::fromUtf8("é"), std::nullopt},
        {QString::fromUtf8("e\u0301"), std::nullopt},  // a letter with a combining mark
        {QString::fromUtf8("ß"), std::nullopt},        // upper-cases to two letters
        {QString::fromUtf8("٣"), std::nullopt},        // a digit, but not an ASCII one
        {QString::fromUtf8("😀"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrbikItem::normalizedCustomShortcut(c.input), c.expected) << c.input.value_or("<none>").toStdString();
}

TEST(OrbikItemTest, PaletteWrapsByPosition) {
    EXPECT_EQ(OrbikItem::sectorPalette()[0], "#007AFF");
    EXPECT_EQ(OrbikItem::sectorPalette()[7], "#FF9500");
    // With eight colours, 9 wraps to index 1 and -1 to index 7. The % operator alone would give -1
    // for the second.
    EXPECT_EQ(OrbikItem::sectorPaletteColor(9), "#28CD41");
    EXPECT_EQ(OrbikItem::sectorPaletteColor(-1), "#FF9500");
}

TEST(OrbikItemTest, ItemsTakeSectorOrderStably) {
    const auto itemAt = [](std::int64_t sectorIndex, QString title) {
        OrbikItem item;
        item.title = std::move(title);
        item.sectorIndex = sectorIndex;
        return item;
    };
    // Two items share sector 1, so the result shows that b1 stays ahead of b2 as in the input.
    const std::vector<OrbikItem> items{itemAt(3, "d"), itemAt(1, "b1"), itemAt(1, "b2"), itemAt(0, "a")};
    std::vector<QString> titles;
    for (const auto& item : OrbikItem::sortedBySector(items)) titles.push_back(item.title);
    EXPECT_EQ(titles, (std::vector<QString>{"a", "b1", "b2", "d"}));
}

}  // namespace
}  // namespace quillet
