/*
 * Pins the JSON form of the glass settings: defaults for absent keys, errors for values of the
 * wrong kind, and the order of keys when written.
 */
#include "models/GlassSettings.h"
#include "models/json/Json.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

GlassSettings decodeGlass(const char* text) {
    const auto value = json::parse(text);
    return GlassSettings::fromJson(value);
}

TEST(GlassSettingsTest, MissingKeysTakeDefaultsAndNothingIsClamped) {
    struct Case {
        const char* json;
        GlassSettings expected;
    };
    // null counts as missing, so it gives the defaults, regular and 0.07. Numbers such as 5 and -1
    // are kept as read, so code that uses tintOpacity cannot rely on a range.
    const Case cases[] = {
        {"{}", {GlassVariant::regular, 0.07}},
        {R"({"tintOpacity": 0.5})", {GlassVariant::regular, 0.5}},
        {R"({"variant": "clear"})", {GlassVariant::clear, 0.07}},
        {R"({"variant": null, "tintOpacity": null})", {GlassVariant::regular, 0.07}},
        {R"({"tintOpacity": 5})", {GlassVariant::regular, 5}},
        {R"({"tintOpacity": -1})", {GlassVariant::regular, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeGlass(c.json), c.expected) << c.json;
}

TEST(GlassSettingsTest, BadValuesFail) {
    // The variant is matched with its case, and a number in quotes is not converted.
    for (const char* bad : {R"({"variant": "Clear"})", R"({"tintOpacity": "0.1"})", "[]", R"({"variant": 1})"})
        EXPECT_THROW(decodeGlass(bad), json::DecodeError) << bad;
}

TEST(GlassSettingsTest, WritesVariantFirst) {
    // Comparing the written text, not the decoded value, is what makes the order of the keys
    // count.
    EXPECT_EQ(json::write(GlassSettings{GlassVariant::clear, 0.2}.toJson(), json::Style::Compact),
              R"({"variant":"clear","tintOpacity":0.2})");
}

}  // namespace
}  // namespace quillet
