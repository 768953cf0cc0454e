/*
 * Plays the part of the row around a numeric text field: the fixture owns the model value, hands
 * it to the field with each event and stores whatever submit or loseFocus returns. The field
 * decides which text to show and whether typed text becomes a new value. Focus and typing settle
 * whose number wins, so the order of show, gainFocus, edit and modelChanged is what the tests
 * vary, under a C and a German locale.
 */
#include "services/appearance/SteppedFieldState.h"

#include <gtest/gtest.h>

#include "LocaleScope.h"

namespace quillet {
namespace {

// A percent field over 0.5 … 2 in steps of 0.05, as the Scale row.
struct SteppedFieldStateTest : ::testing::TestWithParam<QLocale> {
    testing::LocaleScope locale{GetParam()};
    const SteppedFieldState::Rules rules{{0.5, 2}, 0.05, SteppedValueConverter::percent()};
    SteppedFieldState field;
    double model = 1.0;

    // An empty optional means the field has nothing to write, so the model keeps its value.
    void store(std::optional<double> value) {
        if (value) model = *value;
    }
};

TEST_P(SteppedFieldStateTest, ReturnStoresWhatWasTypedSnappedAndClampedAndShowsIt) {
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
    };
    // Typed 123 is 1.23 in the model, or 24.6 steps of 0.05; that rounds to 25 steps and stores
    // 1.25. Typed 10 is 0.1 and is raised to the lower bound 0.5.
    const Case cases[] = {
        {"123", 1.25, "125"}, {" 102,0 ", 1.0, "100"}, {"103", 1.05, "105"}, {"10", 0.5, "50"}, {"250", 2, "200"},
        {"12px", 1.0, "100"}, {"", 1.0, "100"}, {"nan", 1.0, "100"},  // not a number: back to the model's text
    };
    for (const Case& c : cases) {
        // One field serves all the cases, so the model goes back to 1.0 first; rejected text is
        // then expected to show 100.
        model = 1.0;
        field.show(model, rules);
        field.gainFocus(model, rules);
        field.edit(QString::fromUtf8(c.typed));
        store(field.submit(model, rules));
        EXPECT_DOUBLE_EQ(model, c.stored) << c.typed;
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_TRUE(field.isFocused());
        // Return leaves the field focused, so losing focus is a second chance to write, and it
        // must not move the model.
        store(field.loseFocus(model, rules));
        EXPECT_DOUBLE_EQ(model, c.stored) << "leaving after Return wrote again";
    }
}

TEST_P(SteppedFieldStateTest, TheTextFollowsTheModelOnlyWhileNotFocused) {
    field.show(model, rules);
    EXPECT_EQ(field.text(), "100");
    field.modelChanged(1.5, rules);
    EXPECT_EQ(field.text(), "150");
    field.edit("77");  // typed before focus arrived
    field.gainFocus(1.5, rules);
    EXPECT_EQ(field.text(), "150") << "gaining focus shows the model's text";
    field.modelChanged(0.75, rules);
    EXPECT_EQ(field.text(), "150") << "the text of a focused field is the user's";
}

TEST_P(SteppedFieldStateTest, LeavingWithoutTypingKeepsASliderChangeMadeMeanwhile) {
    field.show(model, rules);
    field.gainFocus(model, rules);
    model = 1.5;  // the row's slider moves while the field has focus
    field.modelChanged(model, rules);
    EXPECT_FALSE(field.loseFocus(model, rules)) << "the stale text was written over the slider's value";
    EXPECT_EQ(field.text(), "150");

    // Return without typing writes nothing either.
    field.gainFocus(model, rules);
    // No modelChanged call here: submit has to take the 75 from the model it is handed.
    model = 0.75;
    EXPECT_FALSE(field.submit(model, rules));
    EXPECT_EQ(field.text(), "75");
}

TEST_P(SteppedFieldStateTest, LeavingAfterTypingStoresWhatWasTypedOverASliderChange) {
    field.show(model, rules);
    field.gainFocus(model, rules);
    field.edit("60");
    // Once something was typed the slider loses: 60 becomes 0.6, exactly 12 steps, and replaces
    // 1.5.
    model = 1.5;
    field.modelChanged(model, rules);
    store(field.loseFocus(model, rules));
    EXPECT_DOUBLE_EQ(model, 0.6);
    EXPECT_EQ(field.text(), "60");
    EXPECT_FALSE(field.isFocused());
}

// GoogleTest wants plain letters and digits in parameter names, so de_DE becomes deDE.
INSTANTIATE_TEST_SUITE_P(Locales, SteppedFieldStateTest,
                         ::testing::Values(QLocale::c(), QLocale(QLocale::German, QLocale::Germany)),
                         [](const auto& info) { return info.param.name().replace(u'_', QString()).toStdString(); });

}  // namespace
}  // namespace quillet
