/*
 * Guards the built-in emoji lists against damage from editing: wrong counts, a changed order, lost
 * joiners and unexpected repeats. The tests walk the same categories and measure each entry by
 * grapheme, the unit a reader sees as one character, because an emoji may consist of several code
 * points. The flags get a closer look, since their order follows from their region codes.
 */
#include "services/catalogs/EmojiCatalog.h"

#include <map>

#include <gtest/gtest.h>

#include <QSet>
#include <QTextBoundaryFinder>

namespace quillet {
namespace {

// The finder starts at position 0 and returns -1 once past the end, so each boundary it reports
// closes one character; empty text gives 0.
int graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

// These 26 code points stand for the letters A to Z, and two in a row form a region's flag.
bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

TEST(EmojiCatalogTest, NineListsWithTheirCounts) {
    // Compared as an ordered list, so moving a category fails the test just as a changed count
    // does.
    const std::vector<std::pair<QString, qsizetype>> expected{
            {"smileys", 119}, {"gestures", 143}, {"animals", 199}, {"food", 133},  {"activities", 104},
            {"travel", 131},  {"objects", 193},  {"symbols", 281}, {"flags", 266},
    };
    std::vector<std::pair<QString, qsizetype>> actual;
    qsizetype total = 0;
    for (const auto& category : EmojiCatalog::categories()) {
        actual.emplace_back(category.key, category.emojis.size());
        total += category.emojis.size();
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(total, 1569);
}

TEST(EmojiCatalogTest, EveryEntryAndIconIsExactlyOneCharacter) {
    // Sequences that lost their joiners would read as two emoji here.
    for (const auto& category : EmojiCatalog::categories()) {
        EXPECT_EQ(graphemeCount(category.icon), 1) << category.key.toStdString();
        // The category's icon has to be one of its own emoji.
        EXPECT_TRUE(category.emojis.contains(category.icon)) << category.key.toStdString();
        for (const QString& emoji : category.emojis)
            EXPECT_EQ(graphemeCount(emoji), 1) << category.key.toStdString() << ": " << emoji.toStdString();
    }
}

TEST(EmojiCatalogTest, JoinedSequencesKeepTheirJoiners) {
    const char* joined[] = {"😵‍💫", "🐻‍❄️", "🐕‍🦺", "🐈‍⬛", "🍋‍🟩", "❤️‍🔥", "❤️‍🩹", "🏳️‍🌈", "🏳️‍⚧️", "🏴‍☠️"};
    QSet<QString> all;
    for (const auto& category : EmojiCatalog::categories())
        for (const QString& emoji : category.emojis) all.insert(emoji);
    for (const char* emoji : joined) {
        const QString text = QString::fromUtf8(emoji);
        // Checks the literals above first: had they lost their zero width joiner, the lookup below
        // would be looking for the wrong text.
        EXPECT_TRUE(text.contains(QChar(0x200D)));
        EXPECT_TRUE(all.contains(text)) << emoji;
    }
}

TEST(EmojiCatalogTest, FlagsAreEightFlagsThenEveryRegionInCodeOrder) {
    const auto& flags = EmojiCatalog::categories().back();
    ASSERT_EQ(flags.key, "flags");
    // Eight flags that are not regions plus 258 regions; the slices below rely on this split.
    ASSERT_EQ(flags.emojis.size(), 266);
    EXPECT_EQ(flags.emojis.mid(0, 8).join(""), QString::fromUtf8("🏁🚩🎌🏴🏳️🏳️‍🌈🏳️‍⚧️🏴‍☠️"));
    QStringList regions;
    for (const QString& flag : flags.emojis.mid(8)) {
        const auto scalars = flag.toUcs4();
        ASSERT_EQ(scalars.size(), 2) << flag.toStdString();
        ASSERT_TRUE(isRegionalIndicator(scalars[0]) && isRegionalIndicator(scalars[1])) << flag.toStdString();
        // The distance from the first indicator gives the letter: 0x1F1EB is 5 further on, which
        // makes F.
        regions << QString(QChar(u'A' + (scalars[0] - 0x1F1E6))) + QChar(u'A' + (scalars[1] - 0x1F1E6));
    }
    EXPECT_EQ(regions.front(), "AC");
    EXPECT_EQ(regions.back(), "ZW");
    QStringList sorted = regions;
    sorted.sort();
    EXPECT_EQ(regions, sorted);
    // A sorted list may still hold neighbours that are equal, so the distinct codes are counted
    // too.
    EXPECT_EQ(QSet<QString>(regions.begin(), regions.end()).size(), 258);
}

TEST(EmojiCatalogTest, RepeatsWithinAListStandAsGiven) {
    // The number of surplus entries per list; a list not named here must have no repeats.
    const std::map<QString, qsizetype> repeats{{"food", 1}, {"activities", 1}, {"objects", 5}};
    for (const auto& category : EmojiCatalog::categories()) {
        const QSet<QString> distinct(category.emojis.begin(), category.emojis.end());
        const auto found = repeats.find(category.key);
        // Size minus distinct entries counts each extra copy, so an emoji standing three times
        // would add 2.
        EXPECT_EQ(category.emojis.size() - distinct.size(), found == repeats.end() ? 0 : found->second)
                << category.key.toStdString();
    }
}

}  // namespace
}  // namespace quillet
