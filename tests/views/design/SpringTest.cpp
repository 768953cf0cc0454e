#include "views/design/Spring.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The peak is what a drawing that grows with a spring leaves room for: it
// must be the largest value the motion takes, at the moment it takes it.
TEST(SpringTest, PeakIsTheLargestValueTheMotionReaches) {
    const Spring springs[] = {{0.25, 0.7, 0}, {0.28, 0.82, 0}, {0.5, 0.3, 0}, {0.3, 1.0, 0}, {0.3, 1.4, 0}};
    for (const Spring& spring : springs) {
        SCOPED_TRACE(::testing::Message() << spring.response << " s, damping " << spring.dampingFraction);
        double largest = 0;
        double largestAt = 0;
        for (double t = 0; t < 3; t += 1e-5) {
            if (spring.value(t) <= largest) continue;
            largest = spring.value(t);
            largestAt = t;
        }
        EXPECT_NEAR(spring.peak(), std::max(1.0, largest), 1e-9);
        if (spring.dampingFraction < 1) {
            EXPECT_NEAR(spring.peakTime(), largestAt, 1e-4);
            EXPECT_DOUBLE_EQ(spring.value(spring.peakTime()), spring.peak());
        }
    }
}

}  // namespace
}  // namespace quillet
