/*
 * Checks the two sources of symbol categories and the property list reader. One source is a folder
 * with two property lists, which are joined into categories or, if either is unusable, replaced as
 * a whole by a built-in set. The other is the shipped JSON catalog, compared with the glyphs the
 * program can draw. The folder tests read fixtures from a directory named by an environment
 * variable, and the failure cases write altered copies into temporary folders.
 */
#include "services/catalogs/SFSymbolCatalog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/catalogs/PropertyList.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {

// QUILLET_TEST_DATA must be set by whoever runs the tests; unset, it reads as empty and the path
// points to the file system's root.
QString fixtureFolder() {
    return qEnvironmentVariable("QUILLET_TEST_DATA") + QStringLiteral("/symbol-categories");
}

// The check is an EXPECT because GoogleTest's ASSERT macros return without a value and so do not
// compile here. If the file does not open, the test is marked failed and goes on with no data.
QByteArray fixture(const char* name) {
    QFile file(QDir(fixtureFolder()).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Adds only the XML declaration and the root element. The body goes in unchecked, so that callers
// can also build lists that are malformed on purpose.
QByteArray plist(const char* body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">") + body +
           "</plist>\n";
}

// Reduces categories to what the fallback test compares, keeping their order.
std::vector<std::pair<QString, qsizetype>> keysAndCounts(const std::vector<SFSymbolCategory>& categories) {
    std::vector<std::pair<QString, qsizetype>> result;
    for (const auto& category : categories) result.emplace_back(category.key, category.symbols.size());
    return result;
}

TEST(SFSymbolCatalogTest, ListsGiveTheCategoriesInTheirListOrderWithSortedSymbols) {
    const std::vector<SFSymbolCategory> expected{
            // "all" is never a category; its symbols count only under their other keys.
            {"whatsnew", "What's New", "sparkles", {"bell", "star.fill"}},
            // Sorted by code point (capitals first); a key named twice files the symbol twice.
            {"communication", "Communication", "message", {"Apple", "bell", "message", "message"}},
            // Without an icon, or with one that is not text, the grid symbol stands in.
            {"keyboardandmouse", "Keyboard & mouse", "square.grid.2x2", {"keyboard"}},
            {"sun_max", "Sun Max", "square.grid.2x2", {"sun.max"}},
    };
    // Key, name, icon and symbols are compared together, and the categories' order counts as well.
    EXPECT_EQ(SFSymbolCatalog::categoriesFrom(fixtureFolder()), expected);
}

TEST(SFSymbolCatalogTest, MissingOrMalformedListsFallBackToTheBuiltInCategories) {
    // The intact lists, so that each case below spoils or omits just what its label says.
    const QByteArray symbols = fixture("symbol_categories.plist");
    const QByteArray categories = fixture("categories.plist");
    struct Case {
        const char* why;
        // Without a value the file is not written at all, which differs from an empty file.
        std::optional<QByteArray> symbolList;
        std::optional<QByteArray> categoryList;
    };
    const Case cases[] = {
            {"no symbol list", std::nullopt, categories},
            {"no category list", symbols, std::nullopt},
            {"category list is a dictionary", symbols, plist("<dict><key>key</key><string>whatsnew</string></dict>")},
            {"category entry is not a dictionary", symbols,
             plist("<array><dict><key>key</key><string>whatsnew</string></dict><string>x</string></array>")},
            {"symbol list is an array", plist("<array><string>bell</string></array>"), categories},
            {"a symbol's keys are not a list", plist("<dict><key>bell</key><string>whatsnew</string></dict>"),
             categories},
            {"a symbol's keys hold a number", plist("<dict><key>bell</key><array><integer>1</integer></array></dict>"),
             categories},
            {"symbol list is not XML", QByteArray("bplist00\x01\x02", 10), categories},
            {"symbol list is cut short", symbols.left(symbols.size() / 2), categories},
            {"only the all category", plist("<dict><key>bell</key><array><string>all</string></array></dict>"),
             categories},
            {"no symbols at all", plist("<dict/>"), categories},
    };
    // The whole built-in set is expected each time: one bad entry discards both lists rather than
    // just that entry, and lists that yield no category count as unusable too.
    const std::vector<std::pair<QString, qsizetype>> fallback{{"general", 12}, {"applications", 12}, {"media", 8}};
    for (const Case& c : cases) {
        // A new folder for each case keeps a list written earlier from standing in for one that
        // should be missing. It is deleted at the end of the round.
        QTemporaryDir folder;
        // A failed ASSERT leaves only this lambda, not the test, but the failure is still
        // recorded.
        auto write = [&](const char* name, const std::optional<QByteArray>& content) {
            if (!content) return;
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*content);
        };
        write("symbol_categories.plist", c.symbolList);
        write("categories.plist", c.categoryList);
        EXPECT_EQ(keysAndCounts(SFSymbolCatalog::categoriesFrom(folder.path())), fallback) << c.why;
    }
}

// The catalog that ships with the program offers each symbol it can draw,
// once, under a category named in the interface language.
TEST(SFSymbolCatalogTest, TheShippedCatalogOffersEverySymbolTheProgramCanDrawOnce) {
    const auto& categories = SFSymbolCatalog::categories();
    // Two calls must give the same object, so callers may keep a reference instead of a copy.
    EXPECT_EQ(&SFSymbolCatalog::categories(), &categories);
    QStringList keys, offered;
    for (const SFSymbolCategory& category : categories) {
        keys << category.key;
        offered << category.symbols;
        EXPECT_TRUE(category.symbols.contains(category.icon)) << category.key.toStdString();
    }
    EXPECT_EQ(keys, QStringList({"general", "applications", "media", "tools", "system", "arrows", "shapes"}));
    offered.sort();
    // One comparison of sorted lists finds a symbol that is missing, one that cannot be drawn and
    // one offered twice. It needs names() to come back sorted.
    EXPECT_EQ(offered, SymbolGlyphs::names());

    const std::pair<AppLanguage, L10nKey> named[] = {{AppLanguage::english, L10nKey::categoryGeneral},
                                                     {AppLanguage::arabic, L10nKey::categoryGeneral}};
    for (const auto& [language, key] : named) {
        const auto inLanguage = SFSymbolCatalog::categories(language);
        // Stops here on a mismatch, since front and back of an empty list are undefined.
        ASSERT_EQ(inLanguage.size(), categories.size());
        EXPECT_EQ(inLanguage.front().name, LocalizationStore::text(key, language));
        // First and last category are sampled to show that names and categories stay in step.
        EXPECT_EQ(inLanguage.back().name, LocalizationStore::text(L10nKey::categoryShapes, language));
        // The language changes names, not the symbols offered.
        EXPECT_EQ(inLanguage.front().symbols, categories.front().symbols);
    }
}

TEST(SFSymbolCatalogTest, ACatalogOfAnotherShapeGivesNoCategories) {
    const char* broken[] = {
            "",
            "{\"key\": \"general\"}",
            "[{\"key\": \"general\", \"icon\": \"star.fill\", \"symbols\": [\"star.fill\", 7]}]",
            "[{\"icon\": \"star.fill\", \"symbols\": [\"star.fill\"]}]",
            "[{\"key\": \"general\", \"icon\": \"star.fill\", \"symbols\": \"star.fill\"}]",
            "[\"general\"]",
            "[{\"key\": \"general\", \"icon\": \"star.fill\", \"symbols\": []}]",
    };
    // A single fault gives no result at all: in the third text the number 7 among the symbols
    // spoils the entry although its other fields are fine. An empty symbol list is refused as
    // well.
    for (const char* text : broken) EXPECT_EQ(SFSymbolCatalog::categoriesFromCatalog(text), std::nullopt) << text;
    const auto one = SFSymbolCatalog::categoriesFromCatalog(
            R"([{"key": "media", "icon": "play.fill", "symbols": ["play.fill", "pause.fill"]}])");
    ASSERT_TRUE(one);
    // The JSON has no name, so "Media" is made from the key. The symbols keep the order of the
    // text: play stays before pause, where sorting would swap them.
    EXPECT_EQ(*one, (std::vector<SFSymbolCategory>{{"media", "Media", "play.fill", {"play.fill", "pause.fill"}}}));
}

TEST(SFSymbolCatalogTest, DisplayNamesOfCategoryKeys) {
    // Underscores separate words, each raised, and empty parts vanish: "__x__" gives X. Elsewhere
    // "and" turns into an ampersand even inside a word, and what follows stays lower case, hence
    // "H & writing". Names such as "Text Formatting" have no separator in their key, so these
    // rules alone cannot produce them.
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
    // The loop includes the empty key, which has to give an empty name.
    for (const auto& [key, name] : cases) EXPECT_EQ(SFSymbolCatalog::displayName(key), name) << key;
}

TEST(PropertyListTest, ReadsNestedValuesOfEveryKind) {
    const auto value = PropertyList::parse(plist(R"(
        <dict>
          <key>list</key>
          <array><string>a &amp; b</string><integer>-7</integer><real>2.5</real><true/><false/>
                 <array/><dict/></array>
          <key>data</key><data>aGk=</data>
          <key>when</key><date>2024-01-02T03:04:05Z</date>
        </dict>)"));
    ASSERT_TRUE(value);
    const QVariantMap map = value->toMap();
    const QVariantList list = map.value("list").toList();
    // The positions below are only valid if all seven elements arrived, the empty containers
    // included.
    ASSERT_EQ(list.size(), 7);
    EXPECT_EQ(list[0], QVariant(QStringLiteral("a & b")));
    EXPECT_EQ(list[1], QVariant(qint64(-7)));
    EXPECT_EQ(list[2], QVariant(2.5));
    EXPECT_EQ(list[3], QVariant(true));
    EXPECT_EQ(list[4], QVariant(false));
    // An empty array and an empty dictionary must keep their kinds, not collapse into an invalid
    // value.
    EXPECT_EQ(list[5].typeId(), QMetaType::QVariantList);
    EXPECT_EQ(list[6].typeId(), QMetaType::QVariantMap);
    // The data element is Base64: "aGk=" decodes to the two bytes of "hi".
    EXPECT_EQ(map.value("data").toByteArray(), "hi");
    // Just the calendar day is checked; the time of day is left open.
    EXPECT_EQ(map.value("when").toDateTime().date(), QDate(2024, 1, 2));
}

TEST(PropertyListTest, RefusesWhatIsNotOneWellFormedValue) {
    // A list must hold exactly one value under its root. In a dictionary each key needs a value
    // and each value a key, while an array may have no keys. Text that is no number, an unknown
    // element and a missing end tag are refused too.
    const QByteArray cases[] = {
            "",
            "<dict/>",  // no plist root
            plist(""),
            plist("<string>a</string><string>b</string>"),
            plist("<dict><key>a</key></dict>"),
            plist("<dict><string>a</string></dict>"),
            plist("<array><key>a</key><string>b</string></array>"),
            plist("<array><integer>seven</integer></array>"),
            plist("<array><unknown/></array>"),
            plist("<array><string>a</string>"),
    };
    for (const QByteArray& text : cases) EXPECT_FALSE(PropertyList::parse(text)) << text.constData();
}

}  // namespace
}  // namespace quillet
