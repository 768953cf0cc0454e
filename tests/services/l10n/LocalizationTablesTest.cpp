// Rules every language table must keep. Each runs once per language; a table
// left as an empty stub fails NoTableIsAnEmptyStub once instead of every rule.
#include <algorithm>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/AppLanguage.h"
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
    unite({range(32, 35), {44, 49}, range(83, 102), range(106, 110), {116, 128, 129, 131, 132},
           range(134, 157)});
// Written in English, Russian and Chinese: the other ten languages carry the English text.
const std::set<int> englishInTenLanguages{103, 104, 105, 130};
// "URL", "SF Symbols" and "%@" read the same in every language.
const std::set<int> sameInEveryLanguage{42, 64, 133};
const std::set<int> productNameKeys{11, 84, 86, 91, 92, 94, 95, 96, 107, 166};
const std::set<int> placeholderKeys{114, 131, 133, 135, 151, 158, 171};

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

INSTANTIATE_TEST_SUITE_P(Languages, EveryTable, ::testing::ValuesIn(allCases<AppLanguage>()),
                         [](const auto& info) { return nameOf(info.param); });

TEST(LocalizationTablesTest, NoTableIsAnEmptyStub) {
    for (AppLanguage language : allCases<AppLanguage>()) EXPECT_FALSE(isEmptyStub(language)) << nameOf(language);
}

TEST(LocalizationTablesTest, RussianRowsWithPlaceholdersNamesAndSymbols) {
    const std::vector<std::pair<int, const char*>> rows{
        {11, "Quillet — Настройки"},
        {23, "Alt + перетаскивание по кольцу — привязка к центру сектора"},
        {58, "Вставьте эмоджи (⌃⌘Space)"},
        {77, "Буква A–Z или цифра 0–9. Пусто — автовыбор по позиции."},
        {80, "⌘Tab и др.: сверху меню (при записи система перехватывает ⌘Tab); ниже — Fn и F1–F12"},
        {84, "Нажмите «Разрешить». В системном окне — «Открыть системные настройки» и включите переключатель у "
             "Quillet с котом. Запись без кота — старая, удалите её кнопкой «−»."},
        {86, "Так же: «Разрешить», затем включите переключатель у Quillet с котом. После этого приложение "
             "перезапустится само."},
        {91, "Добро пожаловать в Quillet"},
        {92, "Два системных запроса. В каждом нажмите «Открыть системные настройки» и включите Quillet с иконкой "
             "кота — это текущее приложение. Старые Quillet без кота можно удалить минусом."},
        {94, "Значок Quillet не виден в строке меню"},
        {95, "Значок попал под вырез экрана: в строке меню не хватило места. Закройте часть значков или используйте "
             "Ice / Bartender. Настройки всегда доступны: откройте Quillet из папки «Программы» ещё раз."},
        {96, "macOS не разрешает Quillet показывать значок. Откройте «Системные настройки → Строка меню» и включите "
             "Quillet в списке «Разрешить в строке меню». Если Quillet там нет — нажмите «Сбросить Пункт "
             "управления…» внизу той же панели и перезапустите Quillet."},
        {107, "Автоматически открывать Quillet после входа в учётную запись macOS."},
        {114, "Касание %d пальцами"},
        {131, "Настройки сохранены в %@."},
        {133, "%@"},
        {135, "Настройки загружены из %@."},
        {151, "Одновременно показывается не больше %lld приложений."},
        {158, "Команды: %@"},
        {166, "Чтобы читать меню приложений, включите Quillet в «Универсальном доступе»."},
        {171, "Команд: %lld"},
    };
    for (const auto& [key, expected] : rows)
        EXPECT_EQ(text(key, AppLanguage::russian), expected) << "key " << key;
}

TEST(LocalizationTablesTest, ChineseTranslatesSomeGeneralSettingsOnly) {
    EXPECT_EQ(text(104, AppLanguage::chinese), "通用");
    EXPECT_EQ(text(106, AppLanguage::chinese), "Open at login");
}

TEST(LocalizationTablesTest, GermanWelcomesInEnglish) {
    if (isEmptyStub(AppLanguage::german)) GTEST_SKIP() << "the de table is not written yet";
    EXPECT_EQ(text(91, AppLanguage::german), "Welcome to Quillet");
    EXPECT_EQ(text(12, AppLanguage::german), "Einstellungen");
}

}  // namespace
}  // namespace quillet
