/*
 * Pins the order and number of the languages, and that a code is read only in its exact spelling,
 * both by fromRaw and by the JSON decoder.
 */
#include "models/AppLanguage.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(AppLanguageTest, CodesInOrder) {
    const auto cases = allCases<AppLanguage>();
    ASSERT_EQ(cases.size(), 13u);
    EXPECT_EQ(cases.front(), AppLanguage::russian);
    EXPECT_EQ(cases[1], AppLanguage::english);
    EXPECT_EQ(cases.back(), AppLanguage::japanese);
    EXPECT_EQ(toRaw(AppLanguage::urdu), "ur");
}

TEST(AppLanguageTest, DecodingIsExact) {
    EXPECT_EQ(json::decode<AppLanguage>(json::Json("de")), AppLanguage::german);
    // "DE" differs from a valid code in case alone and "it" belongs to no language; fromRaw
    // answers nullopt where the decoder throws.
    for (const char* bad : {"DE", "it", ""}) {
        EXPECT_THROW(json::decode<AppLanguage>(json::Json(bad)), json::DecodeError) << bad;
        EXPECT_EQ(fromRaw<AppLanguage>(std::string_view(bad)), std::nullopt);
    }
    EXPECT_THROW(json::decode<AppLanguage>(json::Json(1)), json::DecodeError);
    EXPECT_EQ(json::encode(AppLanguage::japanese), "ja");
}

}  // namespace
}  // namespace quillet
