/*
 * Pins how an application's set of command entries is read and written. A bad element inside
 * entries costs just that element and a log line, while a bad value of the set's own keys fails
 * the whole decoding.
 */
#include "models/AppSubMenu.h"

#include <gtest/gtest.h>

#include "models/json/Json.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

AppSubMenu decodeSubMenu(const char* text) {
    const auto value = json::parse(text);
    return AppSubMenu::fromJson(value);
}

TEST(AppSubMenuTest, BadEntriesAreDroppedOneByOne) {
    // The capture has to exist before the decoding, as the lines are logged while the entries are
    // read.
    testing::LogCapture log;
    const auto set = decodeSubMenu(R"({"bundleIdentifier": "org.gnome.Nautilus", "entries": [
        {"kind": "tileLeft"}, {"kind": "explode"}, {"kind": "menuItem", "menuPath": ["File"]},
        {"kind": "menuItem", "menuPath": ["File", "New Window"]}, 5, {"kind": "quitApp"}]})");
    // Elements 1, 2 and 4 are dropped for an unknown kind, a path of one title and a number in
    // place of an object. Elements 0, 3 and 5 stay in their order.
    ASSERT_EQ(set.entries.size(), 3u);
    EXPECT_EQ(set.entries[0].kind, AppSubMenuEntry::Kind::tileLeft);
    EXPECT_EQ(set.entries[1].kind, AppSubMenuEntry::Kind::menuItem);
    EXPECT_EQ(set.entries[2].kind, AppSubMenuEntry::Kind::quitApp);
    EXPECT_EQ(log.lines().size(), 3);
    // The index in the message counts from zero in the JSON array, not among the entries kept.
    EXPECT_TRUE(log.lines().front().startsWith("quillet.config: dropped command entry: [1]")) << log.lines().front().toStdString();
}

TEST(AppSubMenuTest, KeysAndFailures) {
    // A null entries reads as an empty list, and so does a missing one.
    const auto bare = decodeSubMenu(R"({"bundleIdentifier": "a.b", "entries": null})");
    EXPECT_TRUE(bare.entries.empty());
    EXPECT_EQ(bare.rotationDegrees, std::nullopt);
    // entries is written even when empty, but rotationDegrees only when it has a value.
    EXPECT_EQ(json::write(bare.toJson(), json::Style::Compact), R"({"bundleIdentifier":"a.b","entries":[]})");

    const auto rotated = decodeSubMenu(R"({"bundleIdentifier": "a.b", "rotationDegrees": 12.5})");
    EXPECT_EQ(rotated.rotationDegrees, 12.5);
    EXPECT_EQ(AppSubMenu::fromJson(rotated.toJson()), rotated);

    // An object in place of the entries array is an error, unlike a bad element inside the array.
    for (const char* bad : {R"({})", R"({"bundleIdentifier": 1})", R"({"bundleIdentifier": "a", "entries": {}})",
                            R"({"bundleIdentifier": "a", "rotationDegrees": "12"})"})
        EXPECT_THROW(decodeSubMenu(bad), json::DecodeError) << bad;
}

TEST(AppSubMenuTest, IdIgnoresCase) {
    EXPECT_EQ((AppSubMenu{"Com.Apple.Finder", {}, {}}).id(), (AppSubMenu{"com.apple.finder", {}, {}}).id());
}

}  // namespace
}  // namespace quillet
