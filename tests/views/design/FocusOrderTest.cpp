#include "views/design/FocusOrder.h"

#include <map>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

namespace quillet {
namespace {

// Buttons named by letter, made in an order unlike the one they are read in.
struct Form {
    QWidget root;
    std::map<QString, QPushButton*> buttons;

    QPushButton* add(const QString& name, QRect geometry, QWidget* parent = nullptr) {
        auto* button = new QPushButton(name, parent ? parent : &root);
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(geometry);
        buttons[name] = button;
        return button;
    }
    QStringList names(const std::vector<QWidget*>& stops) const {
        QStringList read;
        for (QWidget* stop : stops) read << static_cast<QPushButton*>(stop)->text();
        return read;
    }
};

TEST(FocusOrderTest, ReadsRowsTopToBottomAndEachRowFromItsLeadingEdge) {
    Form form;
    form.root.resize(300, 200);
    // Made last row first, right to left.
    form.add("E", {10, 150, 80, 30});
    form.add("D", {200, 80, 80, 30});
    form.add("C", {10, 84, 80, 30});  // a little lower than D, still beside it
    form.add("B", {200, 10, 80, 30});
    form.add("A", {10, 10, 80, 30});
    form.root.show();
    EXPECT_EQ(form.names(FocusOrder::tabStops(&form.root)), (QStringList{"A", "B", "C", "D", "E"}));

    form.root.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(form.names(FocusOrder::tabStops(&form.root)), (QStringList{"B", "A", "D", "C", "E"}));
}

TEST(FocusOrderTest, ReadsATallColumnWholeBeforeWhatStandsBesideIt) {
    Form form;
    form.root.resize(300, 300);
    auto* column = new QWidget(&form.root);
    column->setGeometry(0, 0, 100, 300);
    form.add("B", {10, 200, 80, 30}, column);
    form.add("A", {10, 10, 80, 30}, column);
    // Beside the column, level with neither of its buttons.
    form.add("C", {150, 100, 80, 30});
    form.root.show();
    EXPECT_EQ(form.names(FocusOrder::tabStops(&form.root)), (QStringList{"A", "B", "C"}));
}

TEST(FocusOrderTest, StepsOverWhatTabCannotReachAndGoesRoundAtTheEnds) {
    Form form;
    form.root.resize(300, 300);
    QPushButton* a = form.add("A", {10, 10, 80, 30});
    QPushButton* hidden = form.add("hidden", {10, 50, 80, 30});
    hidden->hide();
    form.add("disabled", {10, 90, 80, 30})->setEnabled(false);
    QPushButton* clickOnly = form.add("click only", {10, 130, 80, 30});
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    QPushButton* b = form.add("B", {10, 170, 80, 30});
    auto* hiddenPart = new QWidget(&form.root);
    hiddenPart->setGeometry(10, 210, 80, 60);
    QPushButton* inHiddenPart = form.add("in a hidden part", {0, 0, 80, 30}, hiddenPart);
    form.add("also in it", {0, 30, 80, 30}, hiddenPart);
    hiddenPart->hide();
    form.root.show();

    EXPECT_EQ(form.names(FocusOrder::tabStops(&form.root)), (QStringList{"A", "B"}));
    EXPECT_EQ(FocusOrder::next(&form.root, a, true), b);
    EXPECT_EQ(FocusOrder::next(&form.root, b, true), a);
    EXPECT_EQ(FocusOrder::next(&form.root, a, false), b);
    // From the root itself: the first, or going back the last.
    EXPECT_EQ(FocusOrder::next(&form.root, &form.root, true), a);
    EXPECT_EQ(FocusOrder::next(&form.root, nullptr, false), b);
    // A control the arrow keys reached, though Tab never stops there, goes
    // on from its own place.
    EXPECT_EQ(FocusOrder::next(&form.root, clickOnly, true), b);
    EXPECT_EQ(FocusOrder::next(&form.root, clickOnly, false), a);
    // The control that has the focus as it, or its part, is hidden: the
    // toolkit asks for the next stop from its place, never the first.
    EXPECT_EQ(FocusOrder::next(&form.root, hidden, true), b);
    EXPECT_EQ(FocusOrder::next(&form.root, hidden, false), a);
    EXPECT_EQ(FocusOrder::next(&form.root, inHiddenPart, true), a);
    EXPECT_EQ(FocusOrder::next(&form.root, inHiddenPart, false), b);
    // The only stop being hidden leaves none to go to.
    b->hide();
    a->hide();
    EXPECT_EQ(FocusOrder::next(&form.root, a, true), nullptr);
}

}  // namespace
}  // namespace quillet
