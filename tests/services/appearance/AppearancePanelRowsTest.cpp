/*
 * Checks the slider rows of the appearance panel, each of which joins a label, a range, a step, a
 * text converter and a getter and setter on a menu. A typed text is parsed, put on the row's grid,
 * held in its range, written to the menu and then read back as the text shown. Range and step are
 * asked of the menu each time, because some depend on its ring size or item count. The tests of
 * typing, slider ends and setters run in two locales, to show that the decimal sign does not
 * change what is stored.
 */
#include "services/appearance/AppearancePanelRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LocaleScope.h"
#include "services/appearance/SteppedFieldState.h"
#include "services/appearance/SteppedNumber.h"

namespace quillet {
namespace {

// Collects the rows of all groups and returns a copy of the first with this label, since the list
// itself ends with the call. An unknown label fails the test but still returns a row, so callers
// need no check of their own; what they then report concerns the wrong row.
AppearancePanelSliderRow rowFor(L10nKey label) {
    std::vector<AppearancePanelSliderRow> rows = AppearancePanelRows::shape();
    for (auto group : {AppearancePanelRows::pawGroup(), AppearancePanelRows::quickSelectKeys()})
        rows.insert(rows.end(), group.begin(), group.end());
    rows.push_back(AppearancePanelRows::centre(OrbikKind::standard));
    rows.push_back(AppearancePanelRows::centre(OrbikKind::appCommands));
    rows.push_back(AppearancePanelRows::glassTint());
    for (auto& row : rows)
        if (row.label == label) return row;
    ADD_FAILURE() << "no row " << int(label);
    return rows.front();
}

// The items stay at their defaults: only their number matters here, as it sets the rotation step.
Orbik menuWith(double menuRadius, int itemCount) {
    Orbik menu;
    menu.menuRadius = menuRadius;
    for (int i = 0; i < itemCount; ++i) menu.items.push_back(OrbikItem{});
    return menu;
}

// What a row's number field does with a typed text: the same rules the
// field applies, then the row's own setter.
void type(const AppearancePanelSliderRow& row, Orbik& menu, const QString& text) {
    // A text that gives no value writes nothing and the menu keeps what it had. That is why "nan"
    // leaves the digit opacity at 0.29 and an empty text leaves the rotation at 0.
    const SteppedFieldState::Rules rules{row.range(menu), row.step(menu), row.converter};
    if (const auto value = SteppedFieldState::committedValue(text, rules)) row.write(menu, *value);
}

class AppearancePanelRowsTest : public ::testing::TestWithParam<QLocale> {
protected:
    // As a member it is set up before the test body and put back after it, so parsing and showing
    // both happen in the tested locale.
    testing::LocaleScope locale{GetParam()};
};

TEST_P(AppearancePanelRowsTest, ATypedNumberIsStoredOnTheRowsGridAndShownAgain) {
    struct Case {
        L10nKey row;
        const char* typed;
        double stored;
        const char* shown;
        // A ring of 150 with six items serves the cases that do not name their own.
        double menuRadius = 150;
        int items = 6;
    };
    // Values are put on the grid first and into the range second. For the paw size 35 goes to 36,
    // but 34 ends at 35, the lower limit, which is not on the grid itself. The diameter is twice
    // the stored radius: 310 means 155, which halves go up to 160 and shows as 320. With eight
    // items the rotation step is 4.5, so 22.5 stays; with six it is 5, so 22.5 becomes 25.
    const Case cases[] = {
        {L10nKey::scale, "123", 1.25, "125"},
        {L10nKey::scale, "10", 0.5, "50"},
        {L10nKey::scale, "250", 2, "200"},
        {L10nKey::diameter, "305", 150, "300", 250},
        {L10nKey::diameter, "310", 160, "320"},
        {L10nKey::diameter, "100", 80, "160"},
        {L10nKey::diameter, "600", 250, "500"},
        {L10nKey::innerRadius, "59", 58, "58", 80},
        {L10nKey::innerRadius, "5", 12, "12", 80},
        {L10nKey::innerRadius, "40", 12, "12", 30},  // a ring this small leaves the hub only 12
        {L10nKey::distance, "42", 0.4, "40"},
        {L10nKey::distance, "43", 0.45, "45"},
        {L10nKey::icon, "17", 18, "18"},
        {L10nKey::icon, "15", 16, "16"},
        {L10nKey::icon, "50", 48, "48"},
        {L10nKey::rotation, "-0", 0, "0.0"},
        {L10nKey::rotation, "22,5", 22.5, "22.5", 150, 8},
        {L10nKey::rotation, "22.5", 25, "25.0"},
        {L10nKey::rotation, "-200", -180, "-180.0", 150, 7},
        {L10nKey::rotation, "", 0, "0.0"},
        {L10nKey::pawSize, "35", 0.36, "36"},
        {L10nKey::pawSize, "34", 0.35, "35"},
        {L10nKey::pawSize, "0", 0.35, "35"},
        {L10nKey::pawSize, "100", 0.95, "95"},
        {L10nKey::catSize, "45", 0.46, "46"},
        {L10nKey::catSize, "44", 0.45, "45"},
        {L10nKey::catSize, "130", 1.2, "120"},
        {L10nKey::towardCenter, "0", 0.05, "5"},
        {L10nKey::towardCenter, "100", 0.95, "95"},
        {L10nKey::appIconSize, "35", 0.36, "36"},
        {L10nKey::appIconSize, "95", 0.7, "70"},
        {L10nKey::digitSize, "75", 0.6, "60"},
        {L10nKey::digitLeftInset, "3", 0.05, "5"},
        {L10nKey::digitOpacity, "nan", 0.29, "29"},
        {L10nKey::glassTint, "100", 0.7, "70"},
        {L10nKey::glassTint, "0", 0, "0"},
    };
    for (const Case& c : cases) {
        const AppearancePanelSliderRow row = rowFor(c.row);
        Orbik menu = menuWith(c.menuRadius, c.items);
        // The default hub may be too large for the small rings used in some cases, so it is fitted
        // first, as the panel's own rule would do.
        menu.innerRadius = AppearanceRanges::innerRadius(menu.menuRadius).clamped(menu.innerRadius);
        type(row, menu, QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(row.read(menu), c.stored) << int(c.row) << " typed " << c.typed;
        // The text is made from the stored value, not from what was typed, so it shows the
        // rounding and the limits.
        QString shown = row.converter.textFromModel(row.read(menu));
        // German shows a decimal comma. Turning it into a point lets one expected text serve both
        // locales.
        EXPECT_EQ(shown.replace(u',', u'.'), QString::fromUtf8(c.shown)) << int(c.row) << " typed " << c.typed;
    }
}

TEST_P(AppearancePanelRowsTest, SliderEndsStoreTheNearestGridValueInsideTheRange) {
    struct Case {
        L10nKey row;
        double leftEnd;
        double rightEnd;
    };
    const Case cases[] = {
        {L10nKey::pawSize, 0.36, 0.95},      {L10nKey::catSize, 0.46, 1.2},      {L10nKey::towardCenter, 0.05, 0.95},
        {L10nKey::appIconSize, 0.3, 0.7},    {L10nKey::digitSize, 0.1, 0.6},     {L10nKey::glassTint, 0, 0.7},
        {L10nKey::scale, 0.5, 2},            {L10nKey::diameter, 80, 250},       {L10nKey::rotation, -180, 180},
    };
    // Eight items give a rotation step of 4.5, which divides 180 exactly 40 times, so both ends of
    // the rotation are on the grid.
    const Orbik menu = menuWith(150, 8);
    for (const Case& c : cases) {
        const AppearancePanelSliderRow row = rowFor(c.row);
        const ValueRange range = row.range(menu);
        // An end of the range that lies off the grid moves to the nearest grid value if that is
        // inside: the paw size's 0.35 becomes 0.36. At the other end 0.95 stays, since a grid
        // value beyond it would be cut back to the limit.
        EXPECT_DOUBLE_EQ(SteppedNumber::stepped(range.lower, range, row.step(menu)), c.leftEnd) << int(c.row);
        EXPECT_DOUBLE_EQ(SteppedNumber::stepped(range.upper, range, row.step(menu)), c.rightEnd) << int(c.row);
    }
}

TEST_P(AppearancePanelRowsTest, ASmallerRingPullsTheHubInAndALargerOneLeavesIt) {
    const AppearancePanelSliderRow diameter = rowFor(L10nKey::diameter);
    Orbik menu = menuWith(150, 6);
    menu.innerRadius = 120;
    diameter.write(menu, 100);
    // The hub may reach up to 22 less than the ring's radius: 100 allows 78, 150 allows 128 and 60
    // allows 38. It never has to go below 12, which is why a ring of 30 gives 12 and not 8.
    EXPECT_EQ(menu.innerRadius, 78);
    diameter.write(menu, 150);
    // The earlier 120 would fit again, but it is not remembered: growing the ring only widens the
    // range.
    EXPECT_EQ(menu.innerRadius, 78);
    EXPECT_EQ(rowFor(L10nKey::innerRadius).range(menu), (ValueRange{12, 128}));

    // A radius changed elsewhere is caught up with the same rule.
    menu.menuRadius = 60;
    EXPECT_TRUE(AppearancePanelRows::reclampInnerRadius(menu));
    EXPECT_EQ(menu.innerRadius, 38);
    // The result tells whether the hub had to change, so a second call with nothing left to do
    // returns false.
    EXPECT_FALSE(AppearancePanelRows::reclampInnerRadius(menu));
}

TEST_P(AppearancePanelRowsTest, SettersClampExceptTheTintWhichOnlyTheRowsSteppingHolds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        L10nKey row;
        double written;
        double stored;
    };
    // A NaN written directly becomes the lower limit, 0.5 for the scale and 0.1 for the opacity.
    // This differs from a typed "nan", which is dropped before it gets to the setter.
    const Case cases[] = {
        {L10nKey::scale, 3, 2},          {L10nKey::scale, nan, 0.5},       {L10nKey::innerRadius, 200, 128},
        {L10nKey::pawSize, 0.1, 0.35},   {L10nKey::catSize, 5, 1.2},       {L10nKey::digitOpacity, nan, 0.1},
        {L10nKey::digitRightInset, 1, 0.9}, {L10nKey::glassTint, 0.9, 0.9},  // the tint's own setter keeps any value
    };
    for (const Case& c : cases) {
        const AppearancePanelSliderRow row = rowFor(c.row);
        Orbik menu = menuWith(150, 6);
        row.write(menu, c.written);
        EXPECT_DOUBLE_EQ(row.read(menu), c.stored) << int(c.row) << " wrote " << c.written;
    }
    // A tint read from the file shows as it is until the row changes it.
    Orbik menu = menuWith(150, 6);
    menu.liquidGlass.tintOpacity = 0.9;
    // The converter only changes the unit and does not know the row's upper limit of 70.
    EXPECT_EQ(rowFor(L10nKey::glassTint).converter.textFromModel(0.9), "90");
}

TEST(AppearancePanelRowsRotationTest, StepsDivideHalfASectorAndStayAtMostFiveDegrees) {
    struct Case {
        std::size_t items;
        double step;
    };
    // Half a sector, 180 divided by the item count, is cut into the fewest equal parts of at most
    // 5 degrees. Eight items give 22.5, which needs five parts of 4.5; seven give about 25.7,
    // which needs six. For 40 items half a sector is 4.5 already and stays whole. No items count
    // as one: 180 in 36 parts of 5.
    const Case cases[] = {{6, 5}, {8, 4.5}, {7, 180.0 / 7 / 6}, {40, 4.5}, {100, 1.8}, {0, 5}, {1, 5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(AppearancePanelRows::rotationStep(c.items), c.step) << c.items;
}

TEST(AppearancePanelRowsColourTest, TheKeysColourReadsLikeEveryHexStringAndStoresUpperCase) {
    Orbik menu;
    // Letter case and surrounding white space make no difference when reading.
    for (const char* stored : {"#FF8800", "#ff8800", " \n#FF8800\n "}) {
        menu.shortcutDigitColorHex = QString::fromUtf8(stored);
        EXPECT_EQ(AppearancePanelRows::shortcutDigitColor(menu), QColor(0xFF, 0x88, 0x00)) << stored;
    }
    for (const char* unreadable : {"", "#", "zz"}) {
        menu.shortcutDigitColorHex = QString::fromUtf8(unreadable);
        EXPECT_EQ(AppearancePanelRows::shortcutDigitColor(menu), QColor(Qt::white)) << unreadable;
        // White is only what is shown for an unreadable text. Reading must leave the stored text
        // alone, or opening the panel would change the menu.
        EXPECT_EQ(menu.shortcutDigitColorHex, QString::fromUtf8(unreadable)) << "showing a colour stored it";
    }
    AppearancePanelRows::setShortcutDigitColor(menu, QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    // Half of 255 is 127.5, which is cut down to 7F, not rounded up to 80.
    EXPECT_EQ(menu.shortcutDigitColorHex, "#7F7F7F");
    AppearancePanelRows::setShortcutDigitColor(menu, QColor(0xab, 0xcd, 0xef));
    EXPECT_EQ(menu.shortcutDigitColorHex, "#ABCDEF");
    // An invalid colour is stored as white, the same colour that an unreadable text shows.
    AppearancePanelRows::setShortcutDigitColor(menu, QColor());
    EXPECT_EQ(menu.shortcutDigitColorHex, "#FFFFFF");
}

// The German locale has a comma as its decimal sign, the C locale a point. GoogleTest advises
// against underscores in test names, so de_DE becomes deDE.
INSTANTIATE_TEST_SUITE_P(Locales, AppearancePanelRowsTest,
                         ::testing::Values(QLocale::c(), QLocale(QLocale::German, QLocale::Germany)),
                         [](const auto& info) { return info.param.name().replace(u'_', QString()).toStdString(); });

}  // namespace
}  // namespace quillet
