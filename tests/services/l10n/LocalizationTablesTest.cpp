// Rules every language table must keep. Each runs once per language; a table
// left as an empty stub fails NoTableIsAnEmptyStub once instead of every rule.
#include <algorithm>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "models/AppLanguage.h"
#include "services/l10n/AppLanguageDisplay.h"
#include "services/l10n/L10nKey.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/LocalizationTables.h"

namespace quillet {
namespace {

constexpr int keyCount = static_cast<int>(L10nTables::keyCount);

// UTF-8, so that failures print readable texts.
std::string text(int key, AppLanguage language) {
    return LocalizationStore::text(static_cast<L10nKey>(key), language).toStdString();
}

std::string english(int key) {
    return text(key, AppLanguage::english);
}

std::set<int> range(int first, int last) {
    std::set<int> keys;
    for (int key = first; key <= last; ++key) keys.insert(key);
    return keys;
}

std::set<int> unite(std::initializer_list<std::set<int>> parts) {
    std::set<int> keys;
    for (const auto& part : parts) keys.insert(part.begin(), part.end());
    return keys;
}

// Written only in English and Russian: the other eleven languages carry the English text.
const std::set<int> englishInElevenLanguages =
    unite({range(32, 35), {44, 49, 83, 85}, range(87, 91), {93, 97, 99}, range(105, 109),
           {115, 127, 128, 130, 131}, range(133, 156)});
// The texts that tell the user what to do on this desktop, and the names of
// its places and gestures.
const std::set<int> desktopStepKeys{23, 64, 80, 84, 86, 92, 94, 95, 96, 98, 100, 101, 102, 111, 165, 187, 188, 210, 215, 216, 217, 218, 220, 229};
// Written in English, Russian and Chinese: the other ten languages carry the English text.
const std::set<int> englishInTenLanguages{103, 104, 129};
// "URL", "%@" and a name with an ID beside it read the same in every language.
const std::set<int> sameInEveryLanguage{42, 132, 225};
const std::set<int> productNameKeys{11, 84, 86, 91, 92, 94, 95, 106, 165};
const std::set<int> placeholderKeys{113, 130, 132, 134, 150, 157, 170, 189, 192, 193, 197, 198, 199, 200, 201, 209, 214, 225, 226};

bool carriesEnglish(AppLanguage language, int key) {
    switch (language) {
    case AppLanguage::english: return true;
    case AppLanguage::russian: return false;
    case AppLanguage::chinese: return englishInElevenLanguages.contains(key);
    default: return englishInElevenLanguages.contains(key) || englishInTenLanguages.contains(key);
    }
}

// Scripts in which no translated text can coincide with the English one.
bool writesInOtherScript(AppLanguage language) {
    switch (language) {
    case AppLanguage::russian:
    case AppLanguage::chinese:
    case AppLanguage::hindi:
    case AppLanguage::arabic:
    case AppLanguage::bengali:
    case AppLanguage::urdu:
    case AppLanguage::japanese: return true;
    default: return false;
    }
}

bool isEmptyStub(AppLanguage language) {
    for (int key = 0; key < keyCount; ++key)
        if (!text(key, language).empty()) return false;
    return true;
}

// The format directives of a text in order. A '%' that starts no known
// directive is kept with the character after it, so a stray one shows up too.
std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex directive("%(lld|d|@|.?)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), directive); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

std::string nameOf(AppLanguage language) {
    return toRaw(language).toStdString();
}

}  // namespace

void PrintTo(AppLanguage language, std::ostream* out) {
    *out << nameOf(language);
}

namespace {

class EveryTable : public ::testing::TestWithParam<AppLanguage> {
protected:
    void SetUp() override {
        if (isEmptyStub(GetParam())) GTEST_SKIP() << "the " << nameOf(GetParam()) << " table is not written yet";
    }
};

TEST_P(EveryTable, HasATextForEveryKey) {
    for (int key = 0; key < keyCount; ++key) EXPECT_FALSE(text(key, GetParam()).empty()) << "key " << key;
}

TEST_P(EveryTable, KeepsThePlaceholdersOfTheEnglishText) {
    for (int key = 0; key < keyCount; ++key) {
        const auto expected = placeholders(english(key));
        EXPECT_EQ(placeholders(text(key, GetParam())), expected) << "key " << key;
        EXPECT_EQ(!expected.empty(), placeholderKeys.contains(key)) << "key " << key;
    }
}

TEST_P(EveryTable, NamesTheProduct) {
    for (int key : productNameKeys)
        EXPECT_NE(text(key, GetParam()).find("Quillet"), std::string::npos) << "key " << key;
}

TEST_P(EveryTable, WalksThroughNoStepOfTheFormerPlatform) {
    for (int key : desktopStepKeys) {
        const std::string own = text(key, GetParam());
        for (const char* foreign : {"macOS", "Mac", "⌘", "⌥", "Option", "Carbon", "Bartender", "Control Center",
                                    "SF Symbols", "System Preferences", "Privacy & Security", "Mission Control"})
            EXPECT_EQ(own.find(foreign), std::string::npos) << "key " << key << " says " << foreign;
    }
}

TEST_P(EveryTable, CarriesEnglishExactlyWhereItIsNotTranslated) {
    const AppLanguage language = GetParam();
    for (int key = 0; key < keyCount; ++key) {
        const std::string own = text(key, language);
        const std::string source = english(key);
        if (carriesEnglish(language, key) || sameInEveryLanguage.contains(key)) {
            EXPECT_EQ(own, source) << "key " << key;
            continue;
        }
        // A language may spell a word or two as English does ("Menu", "Emoji"),
        // never a longer phrase, and nothing at all in another script.
        const bool phrase = std::count(source.begin(), source.end(), ' ') >= 2;
        if (phrase || writesInOtherScript(language)) {
            EXPECT_NE(own, source) << "key " << key << " is untranslated";
        }
    }
}

// Alt + button belongs to the window manager on most desktops: the hint
// names the Ctrl drag that reaches the ring, and Alt held after the press.
TEST_P(EveryTable, TheRotationHintNamesWhatTurnsTheRing) {
    const std::string hint = text(static_cast<int>(L10nKey::optionDragRotateHint), GetParam());
    EXPECT_NE(hint.find("Ctrl"), std::string::npos) << hint;
    EXPECT_NE(hint.find("Alt"), std::string::npos) << hint;
}

// Reordering is not for the pointer alone: the hint names the keys that
// move a sector.
TEST_P(EveryTable, TheReorderHintNamesTheKeysThatMoveASector) {
    const std::string hint = text(static_cast<int>(L10nKey::dragToReorder), GetParam());
    for (const char* key : {"Alt", "←", "→"}) EXPECT_NE(hint.find(key), std::string::npos) << hint;
}

// The tables of the languages that read right to left.
class RightToLeftTable : public EveryTable {};

// A text of a right-to-left language reads right to left from its first
// letter, as a label lays it out, even where it begins with a Latin name, a
// key or a placeholder; a text carried in English reads left to right.
TEST_P(RightToLeftTable, ATextReadsInTheDirectionOfItsLanguage) {
    for (int n = 0; n < keyCount; ++n) {
        const QString own = LocalizationStore::text(static_cast<L10nKey>(n), GetParam());
        const bool ownScript = std::any_of(own.begin(), own.end(), [](QChar c) {
            return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
        });
        EXPECT_EQ(own.isRightToLeft(), ownScript) << "key " << n << ": " << own.toStdString();
    }
}

// Where a line reads right to left, keys still read as on the keyboard:
// "Alt + ←/→" is not drawn "→/← + Alt". Every run of keys joined by "+", "/"
// or "–" is laid out as a label draws the line, and its keys must stand left
// to right; an arrow between two steps points the way the line reads.
TEST_P(RightToLeftTable, KeysReadAsOnTheKeyboardInARightToLeftLine) {
    static const QString key = QStringLiteral("(?:Ctrl|Alt|Shift|Super|Tab|Space|Esc|Fn|F\\d{1,2}|[A-Z0-9]|[←→↑↓])");
    static const QRegularExpression keyRun("(?<![\\p{L}\\p{N}])" + key + "(?:\\s*[+/–]\\s*" + key +
                                           ")+(?![\\p{L}\\p{N}])");
    static const QRegularExpression oneKey(key);
    int runs = 0;
    for (int n = 0; n < keyCount; ++n) {
        const QString shown = LocalizationStore::text(static_cast<L10nKey>(n), GetParam());
        QTextLayout layout(shown, QApplication::font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(1e6);
        layout.endLayout();
        // Where the glyphs of the character at `at` are drawn.
        const auto middleOf = [&](qsizetype at) {
            QRectF drawn;
            for (const QGlyphRun& glyphs : layout.glyphRuns(int(at), 1)) drawn |= glyphs.boundingRect();
            return drawn.center().x();
        };
        QString outsideKeys = shown;
        for (auto found = keyRun.globalMatch(shown); found.hasNext();) {
            const auto run = found.next();
            ++runs;
            outsideKeys.replace(run.capturedStart(), run.capturedLength(), QString(run.capturedLength(), u' '));
            std::vector<double> order;
            for (auto keys = oneKey.globalMatch(shown, run.capturedStart()); keys.hasNext();) {
                const auto one = keys.next();
                if (one.capturedStart() >= run.capturedEnd()) break;
                order.push_back(middleOf(one.capturedStart()));
            }
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end()))
                << "key " << n << ": " << run.captured().toStdString() << " is drawn in reverse";
        }
        EXPECT_FALSE(outsideKeys.contains(u'→')) << "key " << n << " points back against the line";
    }
    EXPECT_GT(runs, 0) << "no key combination to read";
}

// X11 never sees the Fn key, so the hotkey presets hold none and their note
// names none.
TEST_P(EveryTable, ThePresetsNoteNamesNoFnKey) {
    const std::string note = text(static_cast<int>(L10nKey::commandTabRecordingNote), GetParam());
    EXPECT_EQ(note.find("Fn"), std::string::npos) << note;
    EXPECT_NE(note.find("F1–F12"), std::string::npos) << note;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTable, ::testing::ValuesIn(allCases<AppLanguage>()),
                         [](const auto& info) { return nameOf(info.param); });

std::vector<AppLanguage> rightToLeftLanguages() {
    std::vector<AppLanguage> languages;
    for (AppLanguage language : allCases<AppLanguage>())
        if (AppLanguageDisplay::layoutDirection(language) == Qt::RightToLeft) languages.push_back(language);
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftTable, ::testing::ValuesIn(rightToLeftLanguages()),
                         [](const auto& info) { return nameOf(info.param); });

TEST(LocalizationTablesTest, NoTableIsAnEmptyStub) {
    for (AppLanguage language : allCases<AppLanguage>()) EXPECT_FALSE(isEmptyStub(language)) << nameOf(language);
}

TEST(LocalizationTablesTest, RussianRowsWithPlaceholdersNamesAndSymbols) {
    const std::vector<std::pair<int, const char*>> rows{
        {11, "Quillet — Настройки"},
        {23, "Повернуть кольцо: Ctrl + перетаскивание по нему или нажать, а затем зажать Alt — привязка к центру "
             "сектора"},
        {58, "Введите или вставьте эмоджи"},
        {77, "Буква A–Z или цифра 0–9. Пусто — автовыбор по позиции."},
        {80, "Super+Tab: выберите вверху меню (рабочий стол может перехватить Super+Tab раньше записи); ниже "
             "— Tab и F1–F12"},
        {84, "Нужно только для команд из меню других приложений в меню «Команды "
             "приложения»; команды окон работают и без него. «Разрешить» включает "
             "поддержку специальных возможностей рабочего стола, через которую "
             "Quillet читает эти меню; уже открытые приложения, возможно, придётся "
             "перезапустить."},
        {86, "Только для касаний трекпада: Quillet должен иметь право читать тачпад. Добавьте своего "
             "пользователя в группу «input» командой ниже в терминале, затем выйдите из системы и войдите снова."},
        {91, "Добро пожаловать в Quillet"},
        {92, "Горячие клавиши работают сразу. Двум функциям нужно разрешение "
             "рабочего стола: меню «Команды приложения» читает команды из меню "
             "других приложений через специальные возможности (команды окон работают "
             "и без них), а касания трекпада читают тачпад. Quillet просит только "
             "то, чем пользуются ваши меню."},
        {94, "Значок Quillet не виден на панели"},
        {95, "На этом рабочем столе нет области уведомлений, поэтому значку Quillet негде появиться. Quillet "
             "продолжает работать, горячие клавиши действуют; чтобы открыть настройки, снова откройте "
             "Quillet из меню приложений. Чтобы видеть значок, добавьте на панель область уведомлений; в "
             "GNOME её даёт расширение для значков в трее."},
        {106, "Автоматически открывать Quillet после входа в систему."},
        {113, "Касание %d пальцами"},
        {130, "Настройки сохранены в %@."},
        {132, "%@"},
        {134, "Настройки загружены из %@."},
        {150, "Одновременно показывается не больше %lld приложений."},
        {157, "Команды: %@"},
        {165, "Чтобы читать меню приложений, Quillet нужна поддержка специальных возможностей рабочего стола: "
              "включите её в разделе «Параметры» → «Разрешения»."},
        {170, "Команд: %lld"},
    };
    for (const auto& [key, expected] : rows)
        EXPECT_EQ(text(key, AppLanguage::russian), expected) << "key " << key;
}

TEST(LocalizationTablesTest, ChineseTranslatesSomeGeneralSettingsOnly) {
    EXPECT_EQ(text(103, AppLanguage::chinese), "通用");
    EXPECT_EQ(text(105, AppLanguage::chinese), "Open at login");
}

TEST(LocalizationTablesTest, GermanWelcomesInEnglish) {
    if (isEmptyStub(AppLanguage::german)) GTEST_SKIP() << "the de table is not written yet";
    EXPECT_EQ(text(91, AppLanguage::german), "Welcome to Quillet");
    EXPECT_EQ(text(12, AppLanguage::german), "Einstellungen");
}

}  // namespace
}  // namespace quillet
