/*
 * Checks how texts are looked up by key and language, when a store announces a change of language,
 * and how format() puts arguments into a text. A store holds a current language that its text(key)
 * follows, while the static text(key, language) needs no store. Formatting is static as well and
 * independent of any language.
 */
#include "services/l10n/LocalizationStore.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Reads the one shared store, so it holds only while no earlier test in the same process has
// switched its language.
TEST(LocalizationStoreTest, SharedStoreStartsInEnglish) {
    EXPECT_EQ(LocalizationStore::shared().language(), AppLanguage::english);
    EXPECT_EQ(LocalizationStore::shared().text(L10nKey::settingsWindowTitle), QStringLiteral("Quillet — Settings"));
}

TEST(LocalizationStoreTest, TextsFollowTheLanguage) {
    LocalizationStore store(AppLanguage::russian);
    EXPECT_EQ(store.text(L10nKey::settingsWindowTitle), QStringLiteral("Quillet — Настройки"));
    store.setLanguage(AppLanguage::chinese);
    EXPECT_EQ(store.text(L10nKey::sectionGeneral), QStringLiteral("通用"));
    EXPECT_EQ(store.text(L10nKey::appCommandsFootnote),
              LocalizationStore::text(L10nKey::appCommandsFootnote, AppLanguage::chinese));
    EXPECT_EQ(LocalizationStore::text(L10nKey::delete_, AppLanguage::english), QStringLiteral("Delete"));
}

TEST(LocalizationStoreTest, AnnouncesOnlyRealChanges) {
    LocalizationStore store(AppLanguage::english);
    QSignalSpy spy(&store, &LocalizationStore::languageChanged);
    store.setLanguage(AppLanguage::german);
    // Setting the current language again must stay silent: three calls, two signals.
    store.setLanguage(AppLanguage::german);
    store.setLanguage(AppLanguage::english);
    // Stops here on a wrong count, since the lines below index into the recorded signals.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<AppLanguage>(), AppLanguage::german);
    EXPECT_EQ(spy.at(1).at(0).value<AppLanguage>(), AppLanguage::english);
    EXPECT_EQ(store.language(), AppLanguage::english);
}

TEST(LocalizationStoreTest, FormatFillsTheFirstPlaceholderWhateverItsKind) {
    EXPECT_EQ(LocalizationStore::format("Settings were saved to %@.", "/tmp/a%@b.json"),
              "Settings were saved to /tmp/a%@b.json.");
    EXPECT_EQ(LocalizationStore::format("Команд: %lld", "3"), "Команд: 3");
    EXPECT_EQ(LocalizationStore::format("%d-finger tap", "4"), "4-finger tap");
    EXPECT_EQ(LocalizationStore::format("No placeholder", "x"), "No placeholder");
}

TEST(LocalizationStoreTest, FormatFillsSeveralPlaceholdersInOrderAndNeverInsideAnArgument) {
    // The "%d" inside the first argument must survive. Refilling from the start of the text each
    // time would put "2" there and give "1002 done, 3 of %lld".
    EXPECT_EQ(LocalizationStore::format("%@, %lld of %lld", QStringList{"100%d done", "2", "3"}), "100%d done, 2 of 3");
    // With too few arguments the remaining placeholders stay as written.
    EXPECT_EQ(LocalizationStore::format("%@ and %@", QStringList{"one"}), "one and %@");
}

}  // namespace
}  // namespace quillet
