#include "services/settings/SidebarListArea.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SidebarListAreaTest, FollowsTheContentBetweenAFloorAndTheRoomAboveTheBars) {
    struct Case {
        double offered;
        double measured;
        double height;
    };
    const Case cases[] = {
        {150, 0, 48},     // 150 − 149 leaves less than the floor
        {150, 300, 48},   // content never pushes below the floor
        {600, 0, 451},    // not measured yet: all the room there is
        {600, 300, 300},  // short content: the list shrinks to it
        {600, 800, 451},  // long content: capped, and it scrolls
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidebarListArea::height(c.offered, c.measured), c.height)
            << "offered " << c.offered << ", measured " << c.measured;
    }
}

}  // namespace
}  // namespace quillet
