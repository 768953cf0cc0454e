#include "views/design/RovingTabStop.h"

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace quillet {
namespace {

// A column of buttons made one Tab stop by a group made after them, as the
// icon picker's categories are: when the column goes, its buttons go first,
// still in the group, and their last events (the focused one's focus out,
// every one's Destroy) reach the group from QWidget's destructor, when they
// are buttons no more. Treating them as buttons then is undefined behaviour,
// which the sanitized build reports.
TEST(RovingTabStopTest, AColumnGoesAwayWithItsButtonsStillInTheGroup) {
    auto column = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(column.get());
    RovingTabStop::Rows rows;
    for (const char* title : {"Smileys", "Animals", "Food"}) {
        auto* button = new QPushButton(QString::fromLatin1(title));
        layout->addWidget(button);
        rows.push_back({button});
    }
    (new RovingTabStop(0, column.get()))->setRows(rows);
    column->show();
    QApplication::setActiveWindow(column.get());
    rows[1].front()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), rows[1].front());

    column.reset();
}

}  // namespace
}  // namespace quillet
