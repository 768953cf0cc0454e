// Each word of the interface's texts, in every one of its languages, is
// drawn in one font that holds all of its letters: Qt takes each letter from
// the first font in line that has it, and a word whose letters come from two
// fonts is drawn unjoined, in two designs, or with letters missing.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "models/AppLanguage.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/LocalizationTables.h"
#include "support/DefaultSansFont.h"
#include "views/design/DS.h"

namespace quillet {
namespace {

// A run of letters of one script, with the marks and joiners inside it.
struct Word {
    int start = 0;
    int length = 0;
    QChar::Script script = QChar::Script_Unknown;
};

// The character at `index` of `text`, and the index after it.
std::pair<char32_t, int> characterAt(const QString& text, int index) {
    const QChar first = text.at(index);
    if (first.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text.at(index + 1)), index + 2};
    return {first.unicode(), index + 1};
}

bool joinsAWord(char32_t character) {
    return character == 0x200C || character == 0x200D || QChar::isMark(character);
}

std::vector<Word> wordsOf(const QString& text) {
    std::vector<Word> words;
    std::optional<Word> word;
    for (int index = 0, end = 0; index < text.size(); index = end) {
        char32_t character;
        std::tie(character, end) = characterAt(text, index);
        if (QChar::isLetter(character)) {
            const QChar::Script script = QChar::script(character);
            if (word && word->script != script) words.push_back(*std::exchange(word, std::nullopt));
            if (!word) word = Word{index, 0, script};
            word->length = end - word->start;
        } else if (word && joinsAWord(character)) {
            word->length = end - word->start;
        } else if (word) {
            words.push_back(*std::exchange(word, std::nullopt));
        }
    }
    if (word) words.push_back(*word);
    return words;
}

// What is wrong with how `font` draws `text`: each word drawn in more than
// one font or with a letter its font lacks, an Arabic-script word in a font
// without Urdu's heh goal and yeh barree, which a name may hold in whatever
// language the rest is, and a Latin word in another font than `desktopFamily`.
std::vector<std::string> faultsDrawing(const QString& text, const QFont& font, const QString& desktopFamily) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<std::string> faults;
    for (const Word& word : wordsOf(text)) {
        const QString letters = text.mid(word.start, word.length);
        std::set<QString> fonts;
        QRawFont drawnIn;
        for (const QGlyphRun& run : layout.glyphRuns(word.start, word.length)) {
            drawnIn = run.rawFont();
            fonts.insert(drawnIn.familyName() + u' ' + drawnIn.styleName());
        }
        const auto fault = [&](const QString& what) {
            faults.push_back(QStringLiteral("\"%1\" in \"%2\" %3").arg(letters, text, what).toStdString());
        };
        if (fonts.size() != 1) {
            fault(QStringLiteral("is drawn in %1 fonts: %2").arg(fonts.size()).arg(QStringList(fonts.begin(), fonts.end()).join(u", ")));
            continue;
        }
        for (int index = 0, end = 0; index < letters.size(); index = end) {
            char32_t letter;
            std::tie(letter, end) = characterAt(letters, index);
            if (QChar::isLetter(letter) && !drawnIn.supportsCharacter(letter))
                fault(QStringLiteral("has U+%1, which %2 lacks").arg(uint(letter), 4, 16, QLatin1Char('0')).arg(*fonts.begin()));
        }
        if (word.script == QChar::Script_Arabic &&
            !(drawnIn.supportsCharacter(char32_t(0x06C1)) && drawnIn.supportsCharacter(char32_t(0x06D2))))
            fault(QStringLiteral("is drawn in %1, which lacks heh goal or yeh barree").arg(*fonts.begin()));
        if (word.script == QChar::Script_Latin && drawnIn.familyName() != desktopFamily)
            fault(QStringLiteral("is drawn in %1, not in the desktop's %2").arg(*fonts.begin(), desktopFamily));
    }
    return faults;
}

std::vector<QString> textsOf(AppLanguage language) {
    std::vector<QString> texts;
    for (std::size_t key = 0; key < L10nTables::keyCount; ++key)
        texts.push_back(LocalizationStore::text(L10nKey(key), language));
    return texts;
}

// Whether a font is installed that holds every letter the Arabic and Urdu
// texts write: where none is, some word of one of them is split all the same.
bool aFontHoldsAllOfTheArabicScript() {
    std::set<char32_t> letters;
    for (AppLanguage language : {AppLanguage::arabic, AppLanguage::urdu})
        for (const QString& text : textsOf(language))
            for (const Word& word : wordsOf(text)) {
                if (word.script != QChar::Script_Arabic) continue;
                for (int index = word.start, end = 0; index < word.start + word.length; index = end) {
                    char32_t letter;
                    std::tie(letter, end) = characterAt(text, index);
                    if (QChar::isLetter(letter)) letters.insert(letter);
                }
            }
    const QStringList families = QFontDatabase::families(QFontDatabase::Arabic);
    return std::any_of(families.begin(), families.end(), [&](const QString& family) {
        const QRawFont font = QRawFont::fromFont(QFont(family));
        return font.familyName() == family && std::all_of(letters.begin(), letters.end(), [&](char32_t letter) {
                   return font.supportsCharacter(letter);
               });
    });
}

// How the desktop gives its font: as the one its fontconfig puts first among
// the sans-serif fonts (the machine's own, or `defaultSans` in a process of
// its own), or, as KDE's theme does, naming `named` as the application's.
struct Desktop {
    std::string name;
    QString defaultSans;
    QString named;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

class InterfaceFontsTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(InterfaceFontsTest, EachWordIsDrawnInOneFontThatHoldsAllItsLetters) {
    const Desktop& desktop = GetParam();
    for (const QString& family : {desktop.defaultSans, desktop.named})
        if (!family.isEmpty() && !testing::isInstalled(family))
            GTEST_SKIP() << family.toStdString() << " is not installed (scripts/setup installs it)";
    if (!desktop.defaultSans.isEmpty() && !testing::takesDefaultSans(desktop.defaultSans)) {
        QList<std::pair<QString, QString>> variables;
        if (!desktop.named.isEmpty())
            variables.append({QString::fromLatin1(testing::namedDesktopFontVariable), testing::namedAsKde(desktop.named)});
        return testing::rerunThisTest(desktop.defaultSans, {}, variables);
    }
    const QString desktopFamily =
        desktop.named.isEmpty() ? QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family()
                                : desktop.named;
    const bool arabicScriptHeld = aFontHoldsAllOfTheArabicScript();
    const struct {
        const char* name;
        const QFont& font;
    } fonts[] = {
        {"application", QGuiApplication::font()},
        {"body", DS::Typography::body()},
        {"emphasized", DS::Typography::bodyEmphasized()},
        {"title", DS::Typography::screenTitle()},
    };
    bool arabicScriptLeftOut = false;
    for (AppLanguage language :
         {AppLanguage::russian, AppLanguage::english, AppLanguage::chinese, AppLanguage::hindi, AppLanguage::spanish,
          AppLanguage::arabic, AppLanguage::french, AppLanguage::bengali, AppLanguage::portuguese, AppLanguage::urdu,
          AppLanguage::indonesian, AppLanguage::german, AppLanguage::japanese}) {
        SCOPED_TRACE(std::string(rawValueView(language)));
        if ((language == AppLanguage::arabic || language == AppLanguage::urdu) && !arabicScriptHeld) {
            arabicScriptLeftOut = true;
            continue;
        }
        for (const auto& [name, font] : fonts) {
            SCOPED_TRACE(name);
            std::vector<std::string> faults;
            for (const QString& text : textsOf(language)) {
                const std::vector<std::string> found = faultsDrawing(text, font, desktopFamily);
                faults.insert(faults.end(), found.begin(), found.end());
            }
            EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
        }
    }
    if (arabicScriptLeftOut)
        GTEST_SKIP() << "no font installed holds all the letters of Arabic and Urdu, which are left out "
                        "(scripts/setup installs fonts-noto-core)";
}

INSTANTIATE_TEST_SUITE_P(Desktops, InterfaceFontsTest,
                         ::testing::Values(Desktop{"machine", {}, {}}, Desktop{"dejavu", testing::dejaVuSans, {}},
                                           Desktop{"noto", testing::notoSans, {}},
                                           Desktop{"dejavu_named", testing::notoSans, testing::dejaVuSans},
                                           Desktop{"noto_named", testing::dejaVuSans, testing::notoSans}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
