#include "services/appearance/SteppedValueReading.h"

#include <gtest/gtest.h>

#include "LocaleScope.h"

namespace quillet {
namespace {

// A screen reader hears the numbers of the field, not the model's: a ring's
// radius as its diameter, a fraction as a percent, each bound as far as the
// step lets the value go.
TEST(SteppedValueReadingTest, ReadsTheFieldsNumberWithItsRangeAndStepInTheFieldsUnits) {
    testing::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* row;
        double model;
        SteppedFieldState::Rules rules;
        SteppedValueReading heard;
    };
    const Case cases[] = {
        {"diameter", 180, {{80, 250}, 10, SteppedValueConverter::diameter()}, {360, 160, 500, 20, "360"}},
        // 0.35 lies halfway between two steps and is stored as 0.36.
        {"paw size", 0.5, {{0.35, 0.95}, 0.02, SteppedValueConverter::percent()}, {50, 36, 95, 2, "50"}},
        {"rotation", 22.5, {{-180, 180}, 3.75, SteppedValueConverter::oneDecimal()}, {22.5, -180, 180, 3.75, "22,5"}},
    };
    for (const Case& c : cases) {
        const SteppedValueReading heard = SteppedValueReading::of(c.model, c.rules);
        EXPECT_DOUBLE_EQ(heard.value, c.heard.value) << c.row;
        EXPECT_DOUBLE_EQ(heard.minimum, c.heard.minimum) << c.row;
        EXPECT_DOUBLE_EQ(heard.maximum, c.heard.maximum) << c.row;
        EXPECT_DOUBLE_EQ(heard.step, c.heard.step) << c.row;
        EXPECT_EQ(heard.text, c.heard.text) << c.row;
    }
}

}  // namespace
}  // namespace quillet
