#include "views/design/FocusRing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace quillet {
namespace {

struct RingFixture : ::testing::Test {
    void SetUp() override {
        FocusRing::install();
        window.resize(300, 200);
        button->setGeometry(20, 20, 100, 32);
        field->setGeometry(20, 80, 100, 32);
        own->setGeometry(20, 140, 100, 32);
        for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(field), own})
            control->setFocusPolicy(Qt::StrongFocus);
        FocusRing::setDrawsOwnFocus(own);
        window.show();
        QApplication::setActiveWindow(&window);
        button->setFocus(Qt::TabFocusReason);
    }

    QWidget* ring() const { return window.findChild<QWidget*>(QStringLiteral("quilletFocusRing")); }
    bool ringAround(QWidget* control) const {
        QWidget* shown = ring();
        return shown && shown->isVisible() && shown->geometry().contains(control->geometry()) &&
               !shown->geometry().contains(control->geometry().adjusted(-8, -8, 8, 8));
    }

    QWidget window;
    QPushButton* button = new QPushButton("Button", &window);
    QLineEdit* field = new QLineEdit(&window);
    QWidget* own = new QPushButton("Draws its own", &window);
};

TEST_F(RingFixture, ShowsAroundTheFocusedControlOnceTheKeyboardIsUsedAndGoesAfterAClick) {
    // Focused, but nobody used the keyboard yet.
    EXPECT_FALSE(ring() && ring()->isVisible());
    QTest::keyClick(button, Qt::Key_Shift);
    EXPECT_TRUE(FocusRing::keyboardUsed(button));
    EXPECT_TRUE(ringAround(button));

    // It follows the focus, and the control when it moves.
    button->move(40, 30);
    EXPECT_TRUE(ringAround(button));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(250, 180));
    EXPECT_FALSE(FocusRing::keyboardUsed(button));
    EXPECT_FALSE(ring()->isVisible());
}

TEST_F(RingFixture, LeavesControlsThatShowTheirFocusThemselves) {
    QTest::keyClick(button, Qt::Key_Shift);
    ASSERT_TRUE(ringAround(button));
    // A text field's frame and caret say where typing goes.
    field->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ring()->isVisible());
    own->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ring()->isVisible());
    button->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(ringAround(button));
}

// A container that holds the whole control leaves its ring whole, past the
// container's edge (a button at the end of a row); one that cuts the control
// (a list scrolled until it is partly out of view) cuts the ring with it.
TEST_F(RingFixture, IsCutOnlyWhereAContainerCutsTheControl) {
    auto* row = new QWidget(&window);
    row->setGeometry(20, 20, 200, 32);
    button->setParent(row);
    button->show();
    row->show();
    const auto inWindow = [&] { return QRect(button->mapTo(&window, QPoint()), button->size()); };
    button->setGeometry(100, 0, 100, 32);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Shift);
    ASSERT_TRUE(ring() && ring()->isVisible());
    EXPECT_TRUE(ring()->geometry().contains(inWindow().adjusted(-3, -3, 3, 3))) << "cut at the row's edge";

    button->move(150, 0);
    ASSERT_TRUE(ring()->isVisible());
    EXPECT_EQ(ring()->geometry().right(), row->geometry().right()) << "drawn past where the row cuts the button";
}

}  // namespace
}  // namespace quillet
