/*
 * Checks the display names, raw strings and JSON decoding of system actions, and the subset that
 * appStoreCases offers. Raw strings convert both ways and must match exactly, while an unknown one
 * gives nullopt from fromRaw and an exception from decode.
 */
#include "models/SystemActionKind.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SystemActionKindTest, NamesInEnglishAndRussianOnly) {
    using K = SystemActionKind;
    // Languages other than Russian fall back to the English name.
    for (auto language : {AppLanguage::english, AppLanguage::german, AppLanguage::japanese})
        EXPECT_EQ(SystemActionKinds::displayName(K::displaySleep, language), "Put Display to Sleep");
    EXPECT_EQ(SystemActionKinds::displayName(K::displaySleep, AppLanguage::russian),
              QString::fromUtf8("Перевести дисплей в сон"));
    EXPECT_EQ(SystemActionKinds::displayName(K::windowOverview, AppLanguage::russian), "Mission Control");
    EXPECT_EQ(SystemActionKinds::displayName(K::lockScreen, AppLanguage::french), "Lock Screen");
}

TEST(SystemActionKindTest, RawValuesAreExact) {
    EXPECT_EQ(fromRaw<SystemActionKind>(std::string_view("quickNote")), SystemActionKind::quickNote);
    // Only the case of the first letter differs, and that is enough to be rejected.
    EXPECT_EQ(fromRaw<SystemActionKind>(std::string_view("QuickNote")), std::nullopt);
    EXPECT_EQ(fromRaw<SystemActionKind>(std::string_view("launchpad")), std::nullopt);
    EXPECT_EQ(toRaw(SystemActionKind::lockScreen), "lockScreen");
    EXPECT_EQ(allCases<SystemActionKind>().size(), 6u);
}

TEST(SystemActionKindTest, DecodingAnUnknownKindFailsWithItsName) {
    try {
        json::decode<SystemActionKind>(json::Json("launchpad"));
        // Reached only if decode returns without throwing, which would otherwise let the test pass
        // unnoticed.
        FAIL();
    } catch (const json::DecodeError& error) {
        // The text says MacOSSystemActionKind, not the C++ type's name, so renaming the type must
        // not change it.
        EXPECT_EQ(error.message(), "Unknown MacOSSystemActionKind: launchpad");
    }
}

TEST(SystemActionKindTest, OfferedKinds) {
    // Comparing vectors checks the order as well as the members.
    EXPECT_EQ(SystemActionKinds::appStoreCases(),
              (std::vector{SystemActionKind::windowOverview, SystemActionKind::startScreenSaver}));
}

}  // namespace
}  // namespace quillet
