/*
 * Checks the conversions between a model value and the number a field shows: percent, diameter,
 * whole number and one decimal. Each turns a model value into text, and modelFromInput goes the
 * other way. They differ in how they drop decimals, which the cases pin down.
 */
#include "services/appearance/SteppedValueConverter.h"

#include <gtest/gtest.h>

#include "LocaleScope.h"
#include "services/appearance/SteppedNumber.h"

namespace quillet {
namespace {

struct Shown {
    double value;
    const char* text;
};

void expectShown(const SteppedValueConverter& converter, std::initializer_list<Shown> cases) {
    for (const Shown& c : cases) EXPECT_EQ(converter.textFromModel(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(SteppedValueConverterTest, ShowsWholeNumbersWithoutGroupingOrANegativeZero) {
    testing::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // Percent rounds, a half going up: 0.125 is 12.5 and shows 13. In binary 1.15 times 100 falls
    // just short of 115, so cutting off would show 114.
    expectShown(SteppedValueConverter::percent(), {{0.8, "80"}, {0.05, "5"}, {0.125, "13"}, {0.23, "23"},
                                                   {-0.004, "0"}, {1.15, "115"}, {12.5, "1250"}});
    // The radius is doubled and then cut, not rounded: 152.9 gives 305.8 and shows 305.
    expectShown(SteppedValueConverter::diameter(), {{150, "300"}, {152.9, "305"}, {-0.2, "0"}});
    // Cut towards zero, so -12.7 shows -12; 1e20 does not fit a 64-bit integer and must still come
    // out in full.
    expectShown(SteppedValueConverter::wholeNumber(),
                {{76.9, "76"}, {-0.5, "0"}, {-12.7, "-12"}, {1e20, "100000000000000000000"}});
    EXPECT_DOUBLE_EQ(SteppedValueConverter::percent().modelFromInput(123), 1.23);
    EXPECT_DOUBLE_EQ(SteppedValueConverter::diameter().modelFromInput(305), 152.5);
}

TEST(SteppedValueConverterTest, ShowsOneDecimalWithTheLocalesMarkAndReadsItBack) {
    const SteppedValueConverter oneDecimal = SteppedValueConverter::oneDecimal();
    {
        testing::LocaleScope c(QLocale::c());
        // The exact half 0.25 goes down to 0.2 here, unlike the percent's half.
        expectShown(oneDecimal, {{22.5, "22.5"}, {-180, "-180.0"}, {-0.04, "0.0"}, {0.25, "0.2"}, {4.2857, "4.3"}});
    }
    testing::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    expectShown(oneDecimal, {{22.5, "22,5"}, {-180, "-180,0"}, {-0.04, "0,0"}});
    // The text is "-22,5" in this locale, so the parser has to accept the comma that the converter
    // writes.
    EXPECT_EQ(SteppedNumber::parse(oneDecimal.textFromModel(-22.5)), -22.5);
}

}  // namespace
}  // namespace quillet
