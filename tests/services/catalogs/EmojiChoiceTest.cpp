/*
 * Covers the rules between the emoji picker's input and its lists: which character of a typed text
 * is chosen, which category an index shows and how a category's key is written as a title. The
 * input is judged by whole visible characters, so sequences of several code points are neither
 * split nor passed over.
 */
#include "services/catalogs/EmojiChoice.h"

#include <gtest/gtest.h>

#include "services/catalogs/EmojiCatalog.h"

namespace quillet {
namespace {

TEST(EmojiChoiceTest, TheFirstCharacterThatIsNotAsciiIsTakenWhole) {
    struct Case {
        const char* typed;
        std::optional<const char*> chosen;
    };
    // One code point beyond ASCII is enough for its whole character to count. The keycap and the
    // letter with a combining accent therefore qualify although they begin with ASCII, while a
    // line break and plain letters are skipped.
    const Case cases[] = {
            {"abc😀def", "😀"},
            {"😀😃", "😀"},
            {"👋🏽 hi", "👋🏽"},                              // skin tone
            {"x👨‍👩‍👧‍👦", "👨‍👩‍👧‍👦"},          // family of joined people
            {"🇫🇷🇩🇪", "🇫🇷"},                                 // a flag is a pair of letters
            {"1️⃣", "1️⃣"},                                    // a keycap starts with an ASCII digit
            {"#️⃣!", "#️⃣"},
            {"é", "é"},                                        // precomposed
            {"e\u0301", "e\u0301"},                            // letter and combining accent
            {"Москва", "М"},
            {"\r\n😀", "😀"},
            {"hello 123", std::nullopt},
            {"", std::nullopt},
            {"\r\n\t", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto chosen = EmojiChoice::fromInput(QString::fromUtf8(c.typed));
        if (c.chosen) {
            // An empty result also fails here, as it never equals a string.
            EXPECT_EQ(chosen, QString::fromUtf8(*c.chosen)) << c.typed;
        } else {
            EXPECT_FALSE(chosen) << c.typed;
        }
    }
}

TEST(EmojiChoiceTest, AnIndexThatNamesNoCategoryShowsTheFirst) {
    const auto& categories = EmojiCatalog::categories();
    EXPECT_EQ(EmojiChoice::categoryAt(categories, 3).key, "food");
    EXPECT_EQ(EmojiChoice::categoryAt(categories, 8).key, "flags");
    // With nine categories the last index is 8, so 9 is the first one past the end.
    for (int index : {9, 100, -1}) EXPECT_EQ(EmojiChoice::categoryAt(categories, index).key, "smileys") << index;
}

TEST(EmojiChoiceTest, CategoryTitlesRaiseTheFirstLetterOfEachWord) {
    // The other letters are lowered as well: FLAGS becomes Flags.
    EXPECT_EQ(EmojiChoice::categoryTitle("smileys"), "Smileys");
    EXPECT_EQ(EmojiChoice::categoryTitle("FLAGS"), "Flags");
    EXPECT_EQ(EmojiChoice::categoryTitle("two words"), "Two Words");
}

}  // namespace
}  // namespace quillet
