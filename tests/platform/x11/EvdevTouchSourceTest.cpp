/*
 * Feeds taps from a uinput touchpad through the kernel to EvdevTouchSource and checks the finger
 * counts TrackpadGestureMonitor reports. The device node must be there and readable before the
 * monitor starts; the taps are then written and the fake scheduler is run until both have arrived.
 */
#include "platform/x11/EvdevTouchSource.h"

#include <gtest/gtest.h>

#include <QFile>

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

#include "platform/fake/FakeDesktop.h"
#include "services/triggers/TrackpadGestureMonitor.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

// A virtual five-finger touchpad made through uinput.
class VirtualTouchpad {
public:
    VirtualTouchpad() {
        libevdev* device = libevdev_new();
        libevdev_set_name(device, "Quillet test touchpad");
        libevdev_enable_property(device, INPUT_PROP_POINTER);
        libevdev_enable_event_code(device, EV_KEY, BTN_TOUCH, nullptr);
        libevdev_enable_event_code(device, EV_KEY, BTN_TOOL_FINGER, nullptr);
        // The fields are value, minimum, maximum, fuzz, flat and resolution: slots 0 to 4 give
        // five fingers.
        const input_absinfo slotAxis{0, 0, 4, 0, 0, 0};
        // At 12 units a millimetre the pad measures about 101 by 57 mm.
        const input_absinfo x{0, 0, 1216, 0, 0, 12};
        const input_absinfo y{0, 0, 680, 0, 0, 12};
        const input_absinfo tracking{0, 0, 65535, 0, 0, 0};
        libevdev_enable_event_code(device, EV_ABS, ABS_X, &x);
        libevdev_enable_event_code(device, EV_ABS, ABS_Y, &y);
        libevdev_enable_event_code(device, EV_ABS, ABS_MT_SLOT, &slotAxis);
        libevdev_enable_event_code(device, EV_ABS, ABS_MT_POSITION_X, &x);
        libevdev_enable_event_code(device, EV_ABS, ABS_MT_POSITION_Y, &y);
        libevdev_enable_event_code(device, EV_ABS, ABS_MT_TRACKING_ID, &tracking);
        // A managed descriptor is opened and closed by libevdev. The null pointer after a failure
        // is what exists() and the destructor go by.
        if (libevdev_uinput_create_from_device(device, LIBEVDEV_UINPUT_OPEN_MANAGED, &uinput_) != 0) uinput_ = nullptr;
        libevdev_free(device);
    }
    ~VirtualTouchpad() {
        if (uinput_) libevdev_uinput_destroy(uinput_);
    }

    bool exists() const { return uinput_ != nullptr; }
    QString node() const { return QString::fromUtf8(libevdev_uinput_get_devnode(uinput_)); }

    void tap(int fingers) {
        for (int i = 0; i < fingers; ++i) {
            write(EV_ABS, ABS_MT_SLOT, i);
            // Each contact needs a new tracking id, so the counter runs on between taps: four
            // fingers take 1 to 4, the next three 5 to 7.
            write(EV_ABS, ABS_MT_TRACKING_ID, ++tracking_);
            write(EV_ABS, ABS_MT_POSITION_X, 300 + 150 * i);
            write(EV_ABS, ABS_MT_POSITION_Y, 300);
        }
        // The report ends the frame, so the fingers land together; a second one lifts them
        // together, -1 freeing each slot.
        write(EV_SYN, SYN_REPORT, 0);
        for (int i = 0; i < fingers; ++i) {
            write(EV_ABS, ABS_MT_SLOT, i);
            write(EV_ABS, ABS_MT_TRACKING_ID, -1);
        }
        write(EV_SYN, SYN_REPORT, 0);
    }

private:
    void write(unsigned type, unsigned code, int value) { libevdev_uinput_write_event(uinput_, type, code, value); }

    libevdev_uinput* uinput_ = nullptr;
    int tracking_ = 0;
};

TEST(EvdevTouchSourceTest, TapsOnAVirtualTouchpadReachTheMonitor) {
    if (::access("/dev/uinput", W_OK) != 0) GTEST_SKIP() << "needs a writable /dev/uinput";
    VirtualTouchpad touchpad;
    ASSERT_TRUE(touchpad.exists());
    // The node can appear, or become readable, some time after the device is made.
    ASSERT_TRUE(
        testing::eventually([&] { return ::access(QFile::encodeName(touchpad.node()).constData(), R_OK) == 0; }));

    FakeDesktop desktop;
    desktop.touchSource = nullptr;
    TrackpadGestureMonitor monitor(std::make_shared<EvdevTouchSource>(), desktop.scheduler);
    std::vector<int> taps;
    monitor.onTap = [&](int count) { taps.push_back(count); };
    monitor.start({3, 4});

    touchpad.tap(4);
    touchpad.tap(3);
    EXPECT_TRUE(testing::eventually(
        [&] {
            desktop.scheduler->runPending();
            return taps.size() >= 2;
        }));
    EXPECT_EQ(taps, (std::vector<int>{4, 3}));
}

}  // namespace
}  // namespace quillet
