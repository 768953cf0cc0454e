/*
 * Overlaps holds on one TriggerSuspension and checks that its signal fires just twice: with true
 * when the first hold is taken, and with false when the last one goes.
 */
#include "services/triggers/TriggerSuspension.h"

#include <optional>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(TriggerSuspensionTest, AnnouncesOnlyTheFirstHoldAndTheLastRelease) {
    TriggerSuspension suspension;
    QSignalSpy changes(&suspension, &TriggerSuspension::suspendedChanged);

    std::optional<TriggerSuspension::Hold> first(std::in_place, suspension);
    TriggerSuspension::Hold second(suspension);
    // A moved hold is still one holder.
    TriggerSuspension::Hold moved(std::move(second));
    EXPECT_FALSE(second.isHolding());
    second.release();
    EXPECT_TRUE(suspension.isSuspended());

    first.reset();
    EXPECT_TRUE(suspension.isSuspended());
    // Assigning an empty hold gives up the one moved still had, which is the last, so the
    // suspension ends here.
    moved = TriggerSuspension::Hold();
    EXPECT_FALSE(suspension.isSuspended());

    ASSERT_EQ(changes.count(), 2);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(changes.at(1).at(0).toBool());
}

}  // namespace
}  // namespace quillet
