#pragma once

#include <gtest/gtest.h>

#include <QPointF>

namespace quillet::testing {

// Both coordinates of `actual` within `tolerance` of `expected`.
inline void expectNear(QPointF actual, QPointF expected, double tolerance) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

}  // namespace quillet::testing
