/*
 * Drives the permissions monitor on a fake desktop whose clock the tests advance by hand, so its
 * pace is checked without real waiting. The tests cover polling at two rates, reading on notice
 * where grants can be watched, and asking for a grant before opening its settings page.
 */
#include "services/shell/PermissionsMonitor.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

TEST(PermissionsMonitorTest, PollsFastWhileAGrantIsMissingAndSlowOnceBothAre) {
    FakeDesktop desktop;
    desktop.permissions->accessibilityTrusted = true;
    desktop.permissions->inputMonitoringGranted = true;
    // A temporary is enough: the interval is already settled when the constructor returns, before
    // the clock moves.
    EXPECT_EQ(PermissionsMonitor(desktop.permissions, desktop.scheduler).interval(), 5.0);

    desktop.permissions->inputMonitoringGranted = false;
    PermissionsMonitor monitor(desktop.permissions, desktop.scheduler);
    EXPECT_EQ(monitor.interval(), 1.0);
    int readings = 0;
    QObject::connect(&monitor, &PermissionsMonitor::snapshotChanged, [&] { ++readings; });

    // At 1 s apart, the readings fall at 1, 2 and 3 s.
    desktop.scheduler->advance(3.0);
    EXPECT_EQ(readings, 3);  // unchanged readings are announced too
    desktop.permissions->inputMonitoringGranted = true;
    desktop.scheduler->advance(1.0);
    EXPECT_TRUE(monitor.snapshot().allGranted());
    EXPECT_EQ(monitor.interval(), 5.0);
    readings = 0;
    // The last reading was the one that found both grants, so the next is due 5 s after it: 4.9 s
    // falls just short, and the 0.1 s below completes it.
    desktop.scheduler->advance(4.9);
    EXPECT_EQ(readings, 0);
    desktop.permissions->accessibilityTrusted = false;  // revoked: back to 1 s at the next reading
    desktop.scheduler->advance(0.1);
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(monitor.interval(), 1.0);
    desktop.scheduler->advance(1.0);
    EXPECT_EQ(readings, 2);
}

// At rest nothing is read: the grants are read again when the desktop says
// one may have changed, once for a burst of such notices.
TEST(PermissionsMonitorTest, WatchedGrantsAreReadOnNoticeInsteadOfPolled) {
    FakeDesktop desktop;
    desktop.permissions->watchable = true;
    PermissionsMonitor monitor(desktop.permissions, desktop.scheduler);
    EXPECT_EQ(monitor.interval(), std::nullopt);
    int readings = 0;
    QObject::connect(&monitor, &PermissionsMonitor::snapshotChanged, [&] { ++readings; });
    desktop.scheduler->advance(60);
    EXPECT_EQ(readings, 0);

    desktop.permissions->inputMonitoringGranted = true;
    desktop.permissions->announce();
    desktop.permissions->announce();
    // A notice does not read at once but leaves the reading to the scheduler, so the two made
    // before it runs end in one.
    desktop.scheduler->runPending();
    EXPECT_EQ(readings, 1);
    EXPECT_TRUE(monitor.snapshot().inputMonitoringGranted);
    EXPECT_EQ(monitor.interval(), std::nullopt) << "a change does not start polling";
    desktop.scheduler->advance(60);
    EXPECT_EQ(readings, 1);
}

TEST(PermissionsMonitorTest, RequestsAskFirstAndOpenTheSettingsOnlyWhenStillMissing) {
    FakeDesktop desktop;
    // The request below is static and is handed no desktop, so the fake must be installed first.
    desktop.install();
    PermissionsSnapshot::requestAccessibility();
    EXPECT_EQ(desktop.permissions->accessibilityPrompts, 1);
    // The page opens 0.6 s after the prompt: nothing yet at 0.59 s, one page once the next 0.01 s
    // has passed.
    desktop.scheduler->advance(0.59);
    EXPECT_TRUE(desktop.permissions->openedPages.isEmpty());
    desktop.scheduler->advance(0.01);
    EXPECT_EQ(desktop.permissions->openedPages, QStringList{"Privacy_Accessibility"});

    desktop.permissions->openedPages.clear();
    // With the grant already there the prompt count stays at the 1 left by the first request.
    desktop.permissions->accessibilityTrusted = true;
    PermissionsSnapshot::requestAccessibility();
    desktop.scheduler->advance(0.6);
    EXPECT_EQ(desktop.permissions->accessibilityPrompts, 1);
    EXPECT_TRUE(desktop.permissions->openedPages.isEmpty());
}

}  // namespace
}  // namespace quillet
