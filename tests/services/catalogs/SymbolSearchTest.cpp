/*
 * Checks how a symbol picker's sections come about, either from a search text or from a chosen
 * category. Both paths start from the same small category list and give sections made of a
 * category's name and its symbols, in the list's order.
 */
#include "services/catalogs/SymbolSearch.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Here star.fill stands in two categories, "Star" has a capital, and two category names match
// searches that their symbols do not all match.
const std::vector<SymbolCategory> categories{
        {"a", "General", "star.fill", {"star.fill", "heart.fill", "Star", "bell"}},
        {"b", "Media", "play", {"play.fill", "mic"}},
        {"c", "Stars", "sparkles", {"sparkles", "star.fill"}},
};

std::vector<SymbolSection> search(const char* text) {
    return SymbolSearch::filtered(categories, QString::fromUtf8(text));
}

TEST(SymbolSearchTest, MatchesPartsOfNamesWithoutRegardToCase) {
    // "Stars" keeps star.fill alone: its name matches the text, but sparkles does not.
    const std::vector<SymbolSection> stars{{"General", {"star.fill", "Star"}}, {"Stars", {"star.fill"}}};
    EXPECT_EQ(search("star"), stars);
    EXPECT_EQ(search("STAR"), stars);
    // A part in the middle; a symbol in two categories shows under both.
    const std::vector<SymbolSection> filled{
            {"General", {"star.fill", "heart.fill"}}, {"Media", {"play.fill"}}, {"Stars", {"star.fill"}}};
    EXPECT_EQ(search("fill"), filled);
}

TEST(SymbolSearchTest, EmptyTextKeepsAllAndOtherTextsDropEmptyCategories) {
    EXPECT_EQ(search("").size(), 3u);
    EXPECT_EQ(search("")[0].icons.size(), 4);
    // Category names are not searched, and spaces are a search like any other.
    EXPECT_TRUE(search("media").empty());
    // The text is not trimmed: no symbol contains a space, so neither search finds one.
    EXPECT_TRUE(search(" ").empty());
    EXPECT_TRUE(search("star ").empty());
}

TEST(SymbolSearchTest, BrowsingShowsOneCategoryOrAllOfThem) {
    EXPECT_EQ(SymbolSearch::browsed(categories, 1), (std::vector<SymbolSection>{{"Media", {"play.fill", "mic"}}}));
    // No index, one past the last category and a negative one all mean browsing everything.
    for (const std::optional<int> index : {std::optional<int>(), std::optional<int>(3), std::optional<int>(-1)})
        EXPECT_EQ(SymbolSearch::browsed(categories, index).size(), 3u) << index.value_or(99);
}

}  // namespace
}  // namespace quillet
