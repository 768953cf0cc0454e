/*
 * Checks the shipped symbol catalog against the glyphs the program can draw, and the parser and
 * naming rules behind it. The catalog is read as JSON into categories, whose names depend on the
 * interface language while their symbols do not. Faulty JSON gives no categories at all. The last
 * tests cover the words made from category keys and from symbol identifiers.
 */
#include "services/catalogs/SymbolCatalog.h"

#include <gtest/gtest.h>

#include "services/l10n/LocalizationStore.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

// The catalog that ships with the program offers each symbol it can draw,
// once, under a category named in the interface language.
TEST(SymbolCatalogTest, TheShippedCatalogOffersEverySymbolTheProgramCanDrawOnce) {
    const auto& categories = SymbolCatalog::categories();
    // The same object has to come back on each call, which makes it fit to be held by reference.
    EXPECT_EQ(&SymbolCatalog::categories(), &categories);
    QStringList keys, offered;
    for (const SymbolCategory& category : categories) {
        keys << category.key;
        offered << category.symbols;
        EXPECT_TRUE(category.symbols.contains(category.icon)) << category.key.toStdString();
    }
    EXPECT_EQ(keys, QStringList({"general", "applications", "media", "tools", "system", "arrows", "shapes"}));
    offered.sort();
    // After sorting, a missing, surplus or repeated symbol each makes the lists differ, provided
    // that names() is sorted itself.
    EXPECT_EQ(offered, SymbolGlyphs::names());

    const std::pair<AppLanguage, L10nKey> named[] = {{AppLanguage::english, L10nKey::categoryGeneral},
                                                     {AppLanguage::arabic, L10nKey::categoryGeneral}};
    for (const auto& [language, key] : named) {
        const auto inLanguage = SymbolCatalog::categories(language);
        // The calls to front and back below need a list that is not empty, so a wrong size ends
        // the test.
        ASSERT_EQ(inLanguage.size(), categories.size());
        EXPECT_EQ(inLanguage.front().name, LocalizationStore::text(key, language));
        EXPECT_EQ(inLanguage.back().name, LocalizationStore::text(L10nKey::categoryShapes, language));
        // Translation must not alter which symbols a category holds.
        EXPECT_EQ(inLanguage.front().symbols, categories.front().symbols);
    }
}

TEST(SymbolCatalogTest, ACatalogOfAnotherShapeGivesNoCategories) {
    const char* broken[] = {
            "",
            "{\"key\": \"general\"}",
            "[{\"key\": \"general\", \"icon\": \"star.fill\", \"symbols\": [\"star.fill\", 7]}]",
            "[{\"icon\": \"star.fill\", \"symbols\": [\"star.fill\"]}]",
            "[{\"key\": \"general\", \"icon\": \"star.fill\", \"symbols\": \"star.fill\"}]",
            "[\"general\"]",
            "[{\"key\": \"general\", \"icon\": \"star.fill\", \"symbols\": []}]",
    };
    // Parsing is all or nothing: one symbol of the wrong type, a missing key or an empty symbol
    // list rejects the whole text.
    for (const char* text : broken) EXPECT_EQ(SymbolCatalog::categoriesFromCatalog(text), std::nullopt) << text;
    const auto one = SymbolCatalog::categoriesFromCatalog(
            R"([{"key": "media", "icon": "play.fill", "symbols": ["play.fill", "pause.fill"]}])");
    ASSERT_TRUE(one);
    // The name "Media" comes from the key, and the symbols stay in the order written, not sorted.
    EXPECT_EQ(*one, (std::vector<SymbolCategory>{{"media", "Media", "play.fill", {"play.fill", "pause.fill"}}}));
}

TEST(SymbolCatalogTest, DisplayNamesOfCategoryKeys) {
    // "handwriting" shows how literally "and" is taken: h, and, writing becomes "H & writing".
    // With underscores, empty parts are dropped, so "a__b" gives two words with one space.
    const std::pair<const char*, const char*> cases[] = {
            {"whatsnew", "What's New"},
            {"objectsandtools", "Objects & Tools"},
            {"cameraandphotos", "Camera & Photos"},
            {"privacyandsecurity", "Privacy & Security"},
            {"textformatting", "Text Formatting"},
            {"communication", "Communication"},
            {"sun_max", "Sun Max"},
            {"keyboardandmouse", "Keyboard & mouse"},
            {"handwriting", "H & writing"},
            {"__x__", "X"},
            {"a__b", "A B"},
            {"", ""},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(SymbolCatalog::displayName(key), name) << key;
}

TEST(SymbolCatalogTest, ASymbolReadsAsTheWordsOfItsIdentifier) {
    // Dots become single spaces and empty parts disappear, so ".odd..name." reads as two words.
    // Letter case and digits stay as they are.
    const std::pair<const char*, const char*> cases[] = {
            {"ant.fill", "ant fill"},
            {"macwindow.badge.plus", "macwindow badge plus"},
            {"square.grid.2x2", "square grid 2x2"},
            {"airplane", "airplane"},
            {".odd..name.", "odd name"},
    };
    for (const auto& [symbol, name] : cases) EXPECT_EQ(SymbolCatalog::readableName(symbol), name) << symbol;
}

}  // namespace
}  // namespace quillet
