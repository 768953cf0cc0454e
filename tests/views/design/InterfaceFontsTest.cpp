// Each word of the interface's texts, in every one of its languages, is
// drawn in one font that holds all of its letters, however the desktop gives
// its font.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>

#include "models/AppLanguage.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/LocalizationTables.h"
#include "support/DefaultSansFont.h"
#include "support/WordFonts.h"
#include "views/design/DS.h"

namespace quillet {
namespace {

using testing::characterAt;
using testing::faultsDrawing;
using testing::Word;
using testing::wordsOf;

// Casts each number from 0 to keyCount - 1 to a key, which relies on the keys being numbered from
// zero without gaps.
std::vector<QString> textsOf(AppLanguage language) {
    std::vector<QString> texts;
    for (std::size_t key = 0; key < L10nTables::keyCount; ++key)
        texts.push_back(LocalizationStore::text(L10nKey(key), language));
    return texts;
}

// Whether a font is installed that holds every letter the Arabic and Urdu
// texts write: where none is, some word of one of them is split all the same.
bool aFontHoldsAllOfTheArabicScript() {
    // A set, as the same letters recur in many texts and need asking of a family just once.
    std::set<char32_t> letters;
    for (AppLanguage language : {AppLanguage::arabic, AppLanguage::urdu})
        for (const QString& text : textsOf(language))
            for (const Word& word : wordsOf(text)) {
                // Words in another script within these texts, such as a Latin name, must not
                // decide whether an Arabic font is complete.
                if (word.script != QChar::Script_Arabic) continue;
                // characterAt() gives the character and the index just past it, and `end` carries
                // that index into the next step. A character beyond the 16-bit range takes two
                // units, so adding one each time could land in the middle of it.
                for (int index = word.start, end = 0; index < word.start + word.length; index = end) {
                    char32_t letter;
                    std::tie(letter, end) = characterAt(text, index);
                    // Combining marks, digits and punctuation are no letters to QChar, so a font
                    // lacking one of them still counts as holding the script.
                    if (QChar::isLetter(letter)) letters.insert(letter);
                }
            }
    const QStringList families = QFontDatabase::families(QFontDatabase::Arabic);
    return std::any_of(families.begin(), families.end(), [&](const QString& family) {
        const QRawFont font = QRawFont::fromFont(QFont(family));
        // Qt may hand back a substitute when it cannot load the family asked for; comparing the
        // names keeps the substitute's letters from being credited to that family.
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

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Desktop's own
// namespace. Failure messages then show the name instead of the raw bytes.
void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

class InterfaceFontsTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(InterfaceFontsTest, EachWordIsDrawnInOneFontThatHoldsAllItsLetters) {
    const Desktop& desktop = GetParam();
    // An empty family asks for nothing to be installed, so the "machine" desktop passes through
    // this loop without a skip.
    for (const QString& family : {desktop.defaultSans, desktop.named})
        if (!family.isEmpty() && !testing::isInstalled(family))
            GTEST_SKIP() << family.toStdString() << " is not installed (scripts/setup installs it)";
    // A process that does not yet take the wanted default hands the test to one started with it.
    // Returning here keeps the checks below from judging the wrong font.
    if (!desktop.defaultSans.isEmpty() && !testing::takesDefaultSans(desktop.defaultSans)) {
        QList<std::pair<QString, QString>> variables;
        if (!desktop.named.isEmpty())
            variables.append({QString::fromLatin1(testing::namedDesktopFontVariable), testing::namedAsKde(desktop.named)});
        return testing::rerunThisTest(desktop.defaultSans, {}, variables);
    }
    // QFontInfo tells the family really used, where the system font itself may carry just an
    // alias.
    const QString desktopFamily =
        desktop.named.isEmpty() ? QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family()
                                : desktop.named;
    const bool arabicScriptHeld = aFontHoldsAllOfTheArabicScript();
    const struct {
        const char* name;
        // A reference bound to a temporary in this braced list keeps it alive as long as the
        // array, so fonts returned by value stay valid through the loops.
        const QFont& font;
    } fonts[] = {
        {"application", QGuiApplication::font()},
        {"menu", QApplication::font("QMenu")},
        {"body", DS::Typography::body()},
        {"emphasized", DS::Typography::bodyEmphasized()},
        {"title", DS::Typography::screenTitle()},
    };
    // GTEST_SKIP() returns from the test at once, so the gap is noted here and reported after the
    // other languages have been checked.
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
            // The message is built on failure alone, so front() is not called on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
        }
    }
    // A failure recorded above still counts: GoogleTest reports a test that both failed and
    // skipped as failed.
    if (arabicScriptLeftOut)
        GTEST_SKIP() << "no font installed holds all the letters of Arabic and Urdu, which are left out "
                        "(scripts/setup installs fonts-noto-core)";
}

// Both named desktops pair the named font with the other one as default, so a word that falls back
// to the default shows up as a fault. GoogleTest puts the names into the test names, which allows
// letters, digits and underscores but no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Desktops, InterfaceFontsTest,
                         ::testing::Values(Desktop{"machine", {}, {}}, Desktop{"dejavu", testing::dejaVuSans, {}},
                                           Desktop{"noto", testing::notoSans, {}},
                                           Desktop{"dejavu_named", testing::notoSans, testing::dejaVuSans},
                                           Desktop{"noto_named", testing::dejaVuSans, testing::notoSans}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
