#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "models/TrackpadTapRecognizer.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/TouchSource.h"

namespace quillet {

// Recognises three-, four- and five-finger taps on every multitouch device,
// follows devices attached later and restarts the devices after a wake.
// Contact frames arrive on the touch source's own thread; everything else,
// and the report, runs on the main thread.
class TrackpadGestureMonitor final {
public:
    TrackpadGestureMonitor(std::shared_ptr<TouchSource> touchSource, std::shared_ptr<Scheduler> scheduler);
    // With the touch source and main queue of `platform`.
    explicit TrackpadGestureMonitor(const Platform& platform);
    ~TrackpadGestureMonitor();
    TrackpadGestureMonitor(const TrackpadGestureMonitor&) = delete;
    TrackpadGestureMonitor& operator=(const TrackpadGestureMonitor&) = delete;

    // Called on the main queue with the finger count of a recognised tap.
    std::function<void(int fingerCount)> onTap;

    // Serves the given counts that are 3, 4 or 5; stops when none is.
    void start(const std::set<int>& fingerCounts);
    void stop();

    // The counts served, ascending; empty while stopped.
    const std::vector<int>& fingerCounts() const { return fingerCounts_; }

private:
    static void contactFrameCallback(TouchSource::DeviceId device, const std::vector<TouchContact>& contacts,
                                     double timestamp);
    void startDevices();
    void stopDevices();
    void observeDeviceChanges();
    void scheduleRestart();
    void handleFrame(TouchSource::DeviceId device, const std::vector<TrackpadTapRecognizer::Touch>& touches,
                     double timestamp);

    std::shared_ptr<TouchSource> touchSource_;
    std::shared_ptr<Scheduler> scheduler_;
    // Written on the main thread under lock_: a frame taken before its device
    // stopped may still be on its way and read the counts.
    std::vector<int> fingerCounts_;
    std::optional<std::vector<TouchSource::DeviceId>> devices_;
    std::map<TouchSource::DeviceId, std::map<int, TrackpadTapRecognizer>> recognizers_;
    // Guards recognizers_ and fingerCounts_.
    std::mutex lock_;
    bool observing_ = false;
    ScheduledTask restartWorkItem_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace quillet
