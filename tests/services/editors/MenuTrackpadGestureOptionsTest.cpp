/*
 * Checks the choices for a menu's trackpad gesture: an entry for off, then taps with 3, 4 and 5
 * fingers, worded in the interface language. A count that another menu uses stays in the list,
 * with that menu's name after a dash.
 */
#include "services/editors/MenuTrackpadGestureOptions.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace quillet {
namespace {

QStringList titles(const std::vector<MenuTrackpadGestureOptions::Option>& options) {
    QStringList result;
    for (const auto& option : options) result << option.title;
    return result;
}

TEST(MenuTrackpadGestureOptionsTest, EachCountNamesTheOtherMenuThatHasIt) {
    const auto options = MenuTrackpadGestureOptions::options({{3, "Main"}}, AppLanguage::english, "Off");
    EXPECT_EQ(titles(options), (QStringList{"Off", "3-finger tap \u2014 Main", "4-finger tap", "5-finger tap"}));
    std::vector<std::int64_t> values;
    for (const auto& option : options) values.push_back(option.value);
    // Off has the value 0, the others their finger count.
    EXPECT_EQ(values, (std::vector<std::int64_t>{0, 3, 4, 5}));
}

TEST(MenuTrackpadGestureOptionsTest, TheCountsHaveTheirOwnWordingInEveryLanguage) {
    EXPECT_EQ(titles(MenuTrackpadGestureOptions::options({{5, "Arbeit"}}, AppLanguage::german, "Aus")),
              (QStringList{"Aus", "Mit 3 Fingern tippen", "Mit 4 Fingern tippen", "Mit 5 Fingern tippen \u2014 Arbeit"}));
    // The off entry keeps index 0 even with an empty title, so index 1 is three fingers and index
    // 2 four.
    EXPECT_EQ(MenuTrackpadGestureOptions::options({}, AppLanguage::indonesian, "")[1].title, "Ketuk 3 jari");
    EXPECT_EQ(MenuTrackpadGestureOptions::options({}, AppLanguage::japanese, "")[2].title, "4本指でタップ");
}

}  // namespace
}  // namespace quillet
