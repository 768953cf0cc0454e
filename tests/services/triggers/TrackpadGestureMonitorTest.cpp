/*
 * Drives a trackpad monitor with hand-made touch frames and a scheduler that moves just when a
 * test tells it to. Frames go in through the fake touch source, and a recognised tap comes out
 * through onTap once the scheduler has run, so a test must run it before it reads taps. The same
 * scheduler holds back the restarts that follow a wake or an attachment. Frame times are plain
 * arguments and do not follow the scheduler's clock.
 */
#include "services/triggers/TrackpadGestureMonitor.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/fake/FakeDesktop.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

// Contacts are numbered from 1 and spread evenly, so three fingers sit at 0.2, 0.4 and 0.6, all at
// height 0.5.
std::vector<TouchContact> fingers(int count, std::int32_t state = TouchContact::touching) {
    std::vector<TouchContact> contacts;
    for (int i = 0; i < count; ++i) contacts.push_back({i + 1, state, 0.2F * static_cast<float>(i + 1), 0.5F});
    return contacts;
}

class TrackpadGestureMonitorTest : public ::testing::Test {
protected:
    TrackpadGestureMonitorTest() {
        monitor.onTap = [this](int count) { taps.push_back(count); };
    }

    // The empty frame 0.1 later is the lift that completes the tap; the first frame alone reports
    // nothing.
    void tap(TouchSource::DeviceId device, std::vector<TouchContact> contacts, double at = 10.0) {
        desktop.touchSource->sendFrame(device, contacts, at);
        desktop.touchSource->sendFrame(device, {}, at + 0.1);
    }

    // Must stay above the monitor, which is built from its platform: members are destroyed in
    // reverse order, so the monitor goes first.
    FakeDesktop desktop;
    TrackpadGestureMonitor monitor{desktop.platform()};
    std::vector<int> taps;
};

TEST_F(TrackpadGestureMonitorTest, ReportsTheExactFingerCountOnTheMainQueue) {
    monitor.start({3, 5});
    tap(1, fingers(3));
    EXPECT_TRUE(taps.empty());
    desktop.scheduler->runPending();
    EXPECT_EQ(taps, std::vector<int>{3});

    // Four lies between the served counts 3 and 5 and must not be taken for either, so just the
    // five-finger tap is added.
    tap(1, fingers(4));
    tap(1, fingers(5));
    desktop.scheduler->runPending();
    EXPECT_EQ(taps, (std::vector<int>{3, 5}));
}

TEST_F(TrackpadGestureMonitorTest, HoveringFingersCountAsLifted) {
    monitor.start({3});
    desktop.touchSource->sendFrame(1, fingers(3), 1.0);
    desktop.touchSource->sendFrame(1, fingers(3, TouchContact::hovering), 1.1);
    desktop.scheduler->runPending();
    EXPECT_EQ(taps, std::vector<int>{3});

    tap(1, fingers(4, 2));
    desktop.scheduler->runPending();
    EXPECT_EQ(taps, std::vector<int>{3});
}

TEST_F(TrackpadGestureMonitorTest, EachDeviceHasItsOwnRecognisers) {
    desktop.touchSource->devices = std::vector<TouchSource::DeviceId>{1, 2};
    monitor.start({3});
    // Interleaved frames of two trackpads: neither sees the other's fingers.
    // Taps at once on both are two taps; four fingers on one spoil only its own.
    for (int fingersOnFirst : {3, 4}) {
        // The finger count doubles as the time, which puts the second round (4.0 and 4.1) after
        // the first (3.0 and 3.1).
        const double at = fingersOnFirst;
        desktop.touchSource->sendFrame(1, fingers(fingersOnFirst), at);
        desktop.touchSource->sendFrame(2, fingers(3), at);
        desktop.touchSource->sendFrame(1, {}, at + 0.1);
        desktop.touchSource->sendFrame(2, {}, at + 0.1);
    }
    desktop.scheduler->runPending();
    // Round one gives a 3 from each device; round two gives one from device 2 alone, as four
    // fingers are not served.
    EXPECT_EQ(taps, (std::vector<int>{3, 3, 3}));
}

TEST_F(TrackpadGestureMonitorTest, UnsupportedCountsLeaveItStopped) {
    monitor.start({2, 6});
    EXPECT_TRUE(monitor.fingerCounts().empty());
    EXPECT_TRUE(desktop.touchSource->runningDevices().empty());

    testing::LogCapture log;
    // Four is a count the monitor otherwise accepts, so here the refusal comes from the
    // unavailable source.
    desktop.touchSource->available = false;
    monitor.start({4});
    EXPECT_TRUE(monitor.fingerCounts().empty());
    EXPECT_TRUE(log.contains("quillet.hotkey: touchpads cannot be read, trackpad gesture disabled"));
}

TEST_F(TrackpadGestureMonitorTest, StartsEveryDeviceAndStopReleasesEverything) {
    testing::LogCapture log;
    desktop.touchSource->devices = std::vector<TouchSource::DeviceId>{1, 2};
    // Given in descending order on purpose: the counts come back sorted, in the list and in the
    // log line.
    monitor.start({4, 3});
    EXPECT_EQ(monitor.fingerCounts(), (std::vector<int>{3, 4}));
    EXPECT_EQ(desktop.touchSource->runningDevices(), (std::vector<TouchSource::DeviceId>{1, 2}));
    EXPECT_TRUE(log.contains("quillet.hotkey: trackpad gesture: 3,4-finger tap on 2 device(s)"));

    monitor.stop();
    EXPECT_TRUE(desktop.touchSource->runningDevices().empty());
    EXPECT_FALSE(desktop.touchSource->watchesWake());
    EXPECT_FALSE(desktop.touchSource->watchesAttachments());
    EXPECT_TRUE(monitor.fingerCounts().empty());
}

TEST_F(TrackpadGestureMonitorTest, RestartsDevicesASecondAfterTheLastWakeOrAttachment) {
    monitor.start({3});
    const int starts = desktop.touchSource->startCount();

    // The second wake starts the wait anew. At 1.4 the first wake is more than a second old but
    // the second just 0.9, so nothing restarts; at 1.5 a single restart serves both.
    desktop.touchSource->wake();
    desktop.scheduler->advance(0.5);
    desktop.touchSource->wake();
    desktop.scheduler->advance(0.9);
    EXPECT_EQ(desktop.touchSource->startCount(), starts);
    desktop.scheduler->advance(0.1);
    EXPECT_EQ(desktop.touchSource->startCount(), starts + 1);

    desktop.touchSource->attach(2);
    desktop.scheduler->advance(1.0);
    EXPECT_EQ(desktop.touchSource->runningDevices(), (std::vector<TouchSource::DeviceId>{1, 2}));
    tap(2, fingers(3));
    desktop.scheduler->runPending();
    EXPECT_EQ(taps, std::vector<int>{3});
}

TEST_F(TrackpadGestureMonitorTest, ARestartForgetsATapInProgress) {
    monitor.start({3});
    desktop.touchSource->sendFrame(1, fingers(3), 1.0);
    desktop.touchSource->wake();
    desktop.scheduler->advance(1.0);
    // This lift is stamped 0.2 after the touch, though the scheduler has moved a full second and
    // restarted the devices in between.
    desktop.touchSource->sendFrame(1, {}, 1.2);
    desktop.scheduler->runPending();
    EXPECT_TRUE(taps.empty());
}

TEST_F(TrackpadGestureMonitorTest, AnAttachmentAnnouncedBeforeTheMonitorDiesReachesNoOne) {
    // Held by pointer so that it can die while its restart is still waiting. The fixture's own
    // monitor is never started here, so every running device would be this one's.
    auto doomed = std::make_unique<TrackpadGestureMonitor>(desktop.platform());
    doomed->start({3});
    const int starts = desktop.touchSource->startCount();
    desktop.touchSource->attach(2);
    doomed.reset();
    desktop.scheduler->advance(2.0);
    EXPECT_EQ(desktop.touchSource->startCount(), starts);
    EXPECT_TRUE(desktop.touchSource->runningDevices().empty());
}

TEST_F(TrackpadGestureMonitorTest, FramesInFlightMeetStartAndStopSafely) {
    // The fake hands over a frame it took before the device was stopped, so
    // the counts served change while frames are being read.
    monitor.start({3});
    std::thread reader([this] {
        for (int i = 0; i < 3000; ++i) {
            desktop.touchSource->sendFrame(1, fingers(3), i);
            desktop.touchSource->sendFrame(1, {}, i + 0.1);
        }
    });
    // Each round widens the served counts, narrows them, stops and starts again, and the loop ends
    // with three fingers served.
    for (int i = 0; i < 1000; ++i) {
        monitor.start({3, 4, 5});
        monitor.start({3});
        monitor.stop();
        monitor.start({3});
    }
    // Joined before the queue runs, so that no frame can add a tap while taps is being filled and
    // read.
    reader.join();
    desktop.scheduler->runPending();
    // How many taps arrive depends on thread timing, so just their finger count is checked; three
    // is the one count the reader sends.
    for (int count : taps) EXPECT_EQ(count, 3);
}

TEST_F(TrackpadGestureMonitorTest, NoDeviceListStillFollowsAttachments) {
    // Leaves the optional without a value, which is not the same as an empty list of devices.
    desktop.touchSource->devices.reset();
    monitor.start({3});
    EXPECT_TRUE(desktop.touchSource->runningDevices().empty());
    desktop.touchSource->attach(7);
    desktop.scheduler->advance(1.0);
    EXPECT_EQ(desktop.touchSource->runningDevices(), std::vector<TouchSource::DeviceId>{7});
}

}  // namespace
}  // namespace quillet
