/*
 * Device events go in one at a time, and a frame of contacts comes out at each SYN_REPORT. The
 * first test checks the converter alone against hand-written events; the second passes its frames
 * on through the fake touch source to the gesture monitor. The converter keeps the selected slot
 * and each slot's values between events, so feeding order matters.
 */
#include "platform/x11/EvdevContactFrames.h"

#include <gtest/gtest.h>

#include <linux/input.h>

#include "platform/fake/FakeDesktop.h"
#include "services/triggers/TrackpadGestureMonitor.h"
#include "support/EvemuRecording.h"

namespace quillet {
namespace {

using Frame = EvdevContactFrames::Frame;

TEST(EvdevContactFramesTest, SlotsBecomeNormalisedContactsAtEachReport) {
    EvdevContactFrames frames({-100, 100}, {0, 50}, 3);
    struct Event {
        double time;
        std::uint16_t type, code;
        std::int32_t value;
    };
    // Contact events apply to the slot last selected, slot 0 until one is named. What follows the
    // selection of a slot that does not exist must be dropped: written to slot 2 instead, it would
    // give contact 8 the id 3 and move it to (0.75, 1).
    const Event events[]{
        {0.5, EV_ABS, ABS_MT_TRACKING_ID, 7}, {0.5, EV_ABS, ABS_MT_POSITION_X, 0},
        {0.5, EV_ABS, ABS_MT_POSITION_Y, 25}, {0.5, EV_SYN, SYN_REPORT, 0},
        {0.6, EV_ABS, ABS_MT_SLOT, 2},        {0.6, EV_ABS, ABS_MT_TRACKING_ID, 8},
        {0.6, EV_ABS, ABS_MT_POSITION_X, 150}, {0.6, EV_ABS, ABS_MT_DISTANCE, 1},
        // No such slots: the first past the last, and one far beyond.
        {0.6, EV_ABS, ABS_MT_SLOT, 3},        {0.6, EV_ABS, ABS_MT_TRACKING_ID, 3},
        {0.6, EV_ABS, ABS_MT_POSITION_X, 50}, {0.6, EV_ABS, ABS_MT_POSITION_Y, 50},
        {0.6, EV_ABS, ABS_MT_DISTANCE, 1},
        {0.6, EV_ABS, ABS_MT_SLOT, 9},        {0.6, EV_ABS, ABS_MT_TRACKING_ID, 9},
        {0.6, EV_KEY, BTN_TOUCH, 1},          {0.6, EV_SYN, SYN_REPORT, 0},
        {0.7, EV_ABS, ABS_MT_SLOT, 0},        {0.7, EV_ABS, ABS_MT_TRACKING_ID, -1},
        {0.7, EV_ABS, ABS_MT_SLOT, 2},        {0.7, EV_ABS, ABS_MT_DISTANCE, 0},
        {0.7, EV_SYN, SYN_REPORT, 0},
    };
    std::vector<Frame> seen;
    for (const auto& e : events)
        if (auto frame = frames.feed(e.time, e.type, e.code, e.value)) seen.push_back(*frame);
    // A position becomes (value - minimum) / (maximum - minimum): x 0 in -100..100 gives 100 / 200
    // = 0.5, while x 150 is held to 1. Contact 7 sends nothing at 0.6 yet stays in that frame,
    // until tracking id -1 ends it.
    const std::vector<Frame> expected{
        {{{7, TouchContact::touching, 0.5F, 0.5F}}, 0.5},
        {{{7, TouchContact::touching, 0.5F, 0.5F}, {8, TouchContact::hovering, 1.0F, 0.0F}}, 0.6},
        {{{8, TouchContact::touching, 1.0F, 0.0F}}, 0.7},
    };
    EXPECT_EQ(seen, expected);
}

// The whole way from a device's events to the shell: frames of a recorded
// session go through the touch source into the monitor.
TEST(EvdevContactFramesTest, RecordedSessionYieldsItsTapsOnly) {
    const auto recording = testing::EvemuRecording::load("trackpad/taps-and-swipes.evemu");
    ASSERT_FALSE(recording.events.empty());
    const auto axis = [&](std::uint16_t code) {
        const auto& a = recording.axes.at(code);
        return EvdevContactFrames::Axis{a.minimum, a.maximum};
    };
    // Slots are numbered from 0, so a maximum of 4 means 5 slots.
    EvdevContactFrames frames(axis(ABS_MT_POSITION_X), axis(ABS_MT_POSITION_Y),
                              recording.axes.at(ABS_MT_SLOT).maximum + 1);

    FakeDesktop desktop;
    TrackpadGestureMonitor monitor(desktop.touchSource, desktop.scheduler);
    std::vector<int> taps;
    monitor.onTap = [&](int count) { taps.push_back(count); };
    monitor.start({3, 4, 5});
    for (const auto& e : recording.events)
        if (auto frame = frames.feed(e.time, e.type, e.code, e.value))
            desktop.touchSource->sendFrame(1, frame->contacts, frame->timestamp);
    desktop.scheduler->runPending();
    EXPECT_EQ(taps, (std::vector<int>{3, 4, 5}));
}

}  // namespace
}  // namespace quillet
