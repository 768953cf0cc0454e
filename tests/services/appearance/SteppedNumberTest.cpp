#include "services/appearance/SteppedNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "LocaleScope.h"

namespace quillet {
namespace {

// Every reading and stepping rule must come out the same whatever the
// desktop's locale: a German one writes the decimal comma.
class SteppedNumberTest : public ::testing::TestWithParam<QLocale> {
protected:
    testing::LocaleScope locale{GetParam()};
};

TEST_P(SteppedNumberTest, ReadsTypedTextAsOneNumberWithEitherDecimalMark) {
    struct Case {
        const char16_t* typed;
        std::optional<double> read;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {u" 1,5 ", 1.5},         {u"1.5", 1.5},
        {u"\t-2,25\t", -2.25},   {u"+7", 7},
        {u"300", 300},           {u"1e2", 100},
        {u",5", 0.5},            {u"\u00A012\u2009", 12},  // no-break and thin spaces are blanks too
        {u"1e999", infinity},    {u"-inf", -infinity},
        {u"", std::nullopt},     {u"   ", std::nullopt},
        {u"12px", std::nullopt}, {u"nan", std::nullopt},
        {u"NaN", std::nullopt},  {u"1,5,0", std::nullopt},
        {u"1 000", std::nullopt}, {u"12\n", std::nullopt},
        {u"\u0661\u0662", std::nullopt},  // Arabic-Indic digits
        {u"-", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = SteppedNumber::parse(QString::fromUtf16(c.typed));
        EXPECT_EQ(read, c.read) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST_P(SteppedNumberTest, SnapsToMultiplesOfTheStepFromZeroThenClamps) {
    struct Case {
        double value;
        ValueRange range;
        double step;
        double stored;
    };
    const Case cases[] = {
        {1.02, {0.5, 2}, 0.05, 1.0},       // 20.4 steps
        {1.03, {0.5, 2}, 0.05, 1.05},      // 20.6 steps
        {-0.025, {-1, 1}, 0.05, -0.05},    // a half goes away from zero
        {0.35, {0.35, 0.95}, 0.02, 0.36},  // 17.5 steps: the lower bound itself is off the grid
        {0.34, {0.35, 0.95}, 0.02, 0.35},  // below the range: the bound
        {0.96, {0.35, 0.95}, 0.02, 0.95},
        {155, {80, 250}, 10, 160},
        {7.3, {0, 10}, 0, 7.3},  // no step: no snapping
        {std::numeric_limits<double>::infinity(), {0, 0.7}, 0.01, 0.7},
        {std::numeric_limits<double>::quiet_NaN(), {0.1, 0.6}, 0.01, 0.1},  // never stored as not-a-number
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SteppedNumber::stepped(c.value, c.range, c.step), c.stored) << c.value << " step " << c.step;
}

TEST_P(SteppedNumberTest, NeverLeavesANegativeZero) {
    const auto typed = SteppedNumber::parse(u"-0");
    ASSERT_TRUE(typed);
    EXPECT_FALSE(std::signbit(SteppedNumber::stepped(*typed, {-180, 180}, 5)));
    EXPECT_FALSE(std::signbit(SteppedNumber::snapped(-0.4, 1)));
}

INSTANTIATE_TEST_SUITE_P(Locales, SteppedNumberTest,
                         ::testing::Values(QLocale::c(), QLocale(QLocale::German, QLocale::Germany)),
                         [](const auto& info) { return info.param.name().replace(u'_', QString()).toStdString(); });

}  // namespace
}  // namespace quillet
