/*
 * Checks that a slider, a numeric field and the accessibility interface of one row agree on a
 * single value. The model holds a factor such as 1.25 while the field and a screen reader deal in
 * percent, here 125. Input from any of the three goes through the row's binding into the harness's
 * variable, and the binding then refreshes the row so the other parts follow. Tests call build()
 * first, which also waits for an active window because several of them depend on keyboard focus.
 */
#include "views/appearance/SteppedSliderRow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>

#include "support/Eventually.h"
#include "views/appearance/SteppedNumericField.h"
#include "views/appearance/SteppedSlider.h"
#include "views/design/DSLabel.h"

namespace quillet {
namespace {

// A percent row over 0.5 … 2 in steps of 0.05 (the Scale row), on a plain
// variable; the window re-reads the row after every write, as the panel does.
struct RowHarness {
    // Call this once per harness: a widget takes only one layout, so a second row needs a second
    // harness.
    SteppedSliderRow* build(std::optional<QString> unit = QStringLiteral("%")) {
        auto* layout = new QVBoxLayout(&window);
        SteppedSliderRow::Inputs inputs{
            QStringLiteral("Scale"),
            QStringLiteral("arrow.up.left.and.arrow.down.right"),
            Binding<double>{[this] { return value; },
                            [this](const double& v) {
                                value = v;
                                ++writes;
                                // The pointer is still null while the row is being constructed, so
                                // a write at that stage skips the refresh.
                                if (row) row->refresh();
                            }},
            [] { return ValueRange{0.5, 2}; },
            [] { return 0.05; },
            SteppedValueConverter::percent(),
            std::move(unit),
        };
        row = new SteppedSliderRow(std::move(inputs));
        other = new QLineEdit;
        // Adding the widgets to the layout makes the window their parent, and it deletes them; the
        // harness's pointers own nothing.
        layout->addWidget(row);
        layout->addWidget(other);
        window.resize(330, 120);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing::otherProcessGuardMs));
        return row;
    }

    QWidget window;
    SteppedSliderRow* row = nullptr;
    QLineEdit* other = nullptr;
    double value = 1.0;
    int writes = 0;
};

// The harness is a base class of its own so that a test can also create a second one beside the
// fixture.
struct SteppedSliderRowFixture : ::testing::Test, RowHarness {};

TEST_F(SteppedSliderRowFixture, TheValueBoxIsAsWideWithOrWithoutAUnit) {
    build();
    ASSERT_TRUE(row->unitLabel());
    EXPECT_EQ(row->unitLabel()->text(), "%");
    EXPECT_EQ(row->valueBox()->width(), 82);
    EXPECT_EQ(row->field()->text(), "100");
    EXPECT_EQ(row->field()->accessibleName(), "Scale");
    EXPECT_EQ(row->slider()->accessibleName(), "Scale");

    RowHarness plain;
    plain.build(std::nullopt);
    EXPECT_FALSE(plain.row->unitLabel());
    EXPECT_EQ(plain.row->valueBox()->width(), 82);
}

TEST_F(SteppedSliderRowFixture, TheSliderWritesWholeStepsAndTheFieldFollowsIt) {
    build();
    row->slider()->setFocus();
    QTest::keyClick(row->slider(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(value, 1.05);
    EXPECT_EQ(row->field()->text(), "105");
    QTest::keyClick(row->slider(), Qt::Key_End);
    EXPECT_DOUBLE_EQ(value, 2);
    QTest::keyClick(row->slider(), Qt::Key_Home);
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_EQ(row->field()->text(), "50");
    // Any position in between stores a multiple of the step.
    for (int position : {1234, 5555, 9876}) {
        row->slider()->setValue(position);
        // remainder() measures the distance to the nearest multiple, so a value a hair below a
        // step gives almost 0, where fmod() would give almost 0.05.
        EXPECT_NEAR(std::remainder(value, 0.05), 0, 1e-9) << position;
    }
}

// The knob has thousands of positions; a screen reader hears the number
// beside it, and sets one as if it were typed.
TEST_F(SteppedSliderRowFixture, AScreenReaderHearsAndSetsTheNumberTheFieldShows) {
    build();
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(row->slider());
    ASSERT_TRUE(slider && slider->valueInterface());
    QAccessibleValueInterface* heard = slider->valueInterface();
    // Takes the number in percent, as shown, and hides the harness's own value of the same name,
    // which holds the factor.
    const auto expectHeard = [&](double value, const char* text) {
        EXPECT_DOUBLE_EQ(heard->currentValue().toDouble(), value);
        EXPECT_EQ(slider->text(QAccessible::Value), text);
        EXPECT_EQ(row->field()->text(), text);
    };
    expectHeard(100, "100");
    // The model's bounds and step in percent: 0.5 becomes 50, 2 becomes 200 and 0.05 becomes 5.
    EXPECT_DOUBLE_EQ(heard->minimumValue().toDouble(), 50);
    EXPECT_DOUBLE_EQ(heard->maximumValue().toDouble(), 200);
    EXPECT_DOUBLE_EQ(heard->minimumStepSize().toDouble(), 5);

    row->slider()->setFocus();
    QTest::keyClick(row->slider(), Qt::Key_Right);
    expectHeard(105, "105");
    // 123 percent is 1.23, and the nearest step of 0.05 is 1.25.
    heard->setCurrentValue(123);
    EXPECT_DOUBLE_EQ(value, 1.25);
    expectHeard(125, "125");
    // 1.25 is halfway from 0.5 to 2, and the knob's position for it is 5000.
    EXPECT_EQ(row->slider()->value(), 5000);
}

TEST_F(SteppedSliderRowFixture, ReturnStoresTheTypedNumberAndAWordGoesBack) {
    build();
    SteppedNumericField* field = row->field();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "123");
    EXPECT_DOUBLE_EQ(value, 1.0) << "typing reached the model";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(value, 1.25);
    EXPECT_EQ(field->text(), "125");
    EXPECT_EQ(row->slider()->value(), 5000);

    field->selectAll();
    QTest::keyClicks(field, "12px");
    // Moving the focus away ends the edit without Return. The text is no number, so the field must
    // show the stored 125 again rather than take the leading 12.
    other->setFocus();
    EXPECT_DOUBLE_EQ(value, 1.25);
    EXPECT_EQ(field->text(), "125");
}

TEST_F(SteppedSliderRowFixture, LeavingTheFieldKeepsASliderChangeMadeWhileItHadFocus) {
    build();
    SteppedNumericField* field = row->field();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    // Moves the slider without giving it the focus, so the field stays in the middle of its edit.
    row->slider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The size of a page step is not fixed here; the test only needs the value to have risen.
    const double moved = value;
    EXPECT_GT(moved, 1.0);
    EXPECT_EQ(field->text(), "100") << "a focused field's text changed under the user";
    other->setFocus();
    EXPECT_DOUBLE_EQ(value, moved) << "leaving the field wrote its stale text over the slider";
    // Rounded because a product such as 1.15 * 100 comes out just under 115 in floating point.
    EXPECT_EQ(field->text(), QString::number(std::lround(moved * 100)));
}

}  // namespace
}  // namespace quillet
