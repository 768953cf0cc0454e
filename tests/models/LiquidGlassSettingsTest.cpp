/*
 * Checks how glass settings are read from JSON and written back, with defaults for absent keys and
 * errors for wrong ones.
 */
#include "models/LiquidGlassSettings.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

LiquidGlassSettings decode(const char* text) {
    const auto value = json::parse(text);
    return LiquidGlassSettings::fromJson(value);
}

// A null counts as absent, so it gives regular and 0.07 too. Opacities of 5 and -1 come through as
// they are, so code that uses the value can't rely on a range of 0 to 1.
TEST(LiquidGlassSettingsTest, MissingKeysTakeDefaultsAndNothingIsClamped) {
    struct Case {
        const char* json;
        LiquidGlassSettings expected;
    };
    const Case cases[] = {
        {"{}", {LiquidGlassVariant::regular, 0.07}},
        {R"({"tintOpacity": 0.5})", {LiquidGlassVariant::regular, 0.5}},
        {R"({"variant": "clear"})", {LiquidGlassVariant::clear, 0.07}},
        {R"({"variant": null, "tintOpacity": null})", {LiquidGlassVariant::regular, 0.07}},
        {R"({"tintOpacity": 5})", {LiquidGlassVariant::regular, 5}},
        {R"({"tintOpacity": -1})", {LiquidGlassVariant::regular, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.json), c.expected) << c.json;
}

// Defaults cover absence, not mistakes: a present value of the wrong type or letter case throws.
TEST(LiquidGlassSettingsTest, BadValuesFail) {
    for (const char* bad : {R"({"variant": "Clear"})", R"({"tintOpacity": "0.1"})", "[]", R"({"variant": 1})"})
        EXPECT_THROW(decode(bad), json::DecodeError) << bad;
}

TEST(LiquidGlassSettingsTest, WritesVariantFirst) {
    EXPECT_EQ(json::write(LiquidGlassSettings{LiquidGlassVariant::clear, 0.2}.toJson(), json::Style::Compact),
              R"({"variant":"clear","tintOpacity":0.2})");
}

}  // namespace
}  // namespace quillet
