#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace quillet::testing {

// Clicks where a user would: the child of `root` under `point` gets it, and
// there must be one.
inline void clickChildAt(QWidget& root, QPoint point) {
    QWidget* target = root.childAt(point);
    ASSERT_TRUE(target) << "nothing under the point";
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&root, point));
}

}  // namespace quillet::testing
