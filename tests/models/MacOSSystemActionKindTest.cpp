/*
 * Checks the names, raw strings and decoding of system action kinds, and which of them are
 * offered. Raw strings are what JSON holds, so they must match exactly, while display names depend
 * on the language.
 */
#include "models/MacOSSystemActionKind.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(MacOSSystemActionKindTest, NamesInEnglishAndRussianOnly) {
    using K = MacOSSystemActionKind;
    // German and Japanese stand for the languages that have no names of their own here and get the
    // English text.
    for (auto language : {AppLanguage::english, AppLanguage::german, AppLanguage::japanese})
        EXPECT_EQ(SystemActionKinds::displayName(K::displaySleep, language), "Put Display to Sleep");
    EXPECT_EQ(SystemActionKinds::displayName(K::displaySleep, AppLanguage::russian),
              QString::fromUtf8("Перевести дисплей в сон"));
    EXPECT_EQ(SystemActionKinds::displayName(K::missionControl, AppLanguage::russian), "Mission Control");
    EXPECT_EQ(SystemActionKinds::displayName(K::lockScreen, AppLanguage::french), "Lock Screen");
}

TEST(MacOSSystemActionKindTest, RawValuesAreExact) {
    EXPECT_EQ(fromRaw<MacOSSystemActionKind>(std::string_view("quickNote")), MacOSSystemActionKind::quickNote);
    // Matching is by case, and an unknown name gives nullopt where decode throws.
    EXPECT_EQ(fromRaw<MacOSSystemActionKind>(std::string_view("QuickNote")), std::nullopt);
    EXPECT_EQ(fromRaw<MacOSSystemActionKind>(std::string_view("launchpad")), std::nullopt);
    EXPECT_EQ(toRaw(MacOSSystemActionKind::lockScreen), "lockScreen");
    EXPECT_EQ(allCases<MacOSSystemActionKind>().size(), 6u);
}

TEST(MacOSSystemActionKindTest, DecodingAnUnknownKindFailsWithItsName) {
    try {
        // The message repeats the rejected string, so the cause can be read from the error alone.
        json::decode<MacOSSystemActionKind>(json::Json("launchpad"));
        FAIL();
    } catch (const json::DecodeError& error) {
        EXPECT_EQ(error.message(), "Unknown MacOSSystemActionKind: launchpad");
    }
}

TEST(MacOSSystemActionKindTest, OfferedKinds) {
    EXPECT_EQ(SystemActionKinds::appStoreCases(),
              (std::vector{MacOSSystemActionKind::missionControl, MacOSSystemActionKind::startScreenSaver}));
}

}  // namespace
}  // namespace quillet
