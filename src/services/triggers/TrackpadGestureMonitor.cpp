/*
 * Feeds each device's contact frames to one tap recognizer per served finger count and reports a
 * recognised tap through onTap. start() publishes the monitor for the static frame callback,
 * starts the devices and then watches for wakes and attachments, which lead to a delayed stop and
 * start of the devices. Frames come in on another thread, so recognizers and counts are shared
 * under lock_. The tap report and the delayed restart hold a weak reference to lifetime_ and do
 * nothing once the monitor is gone.
 */
#include "services/triggers/TrackpadGestureMonitor.h"

#include <algorithm>
#include <atomic>

#include <QStringList>

#include "models/TrackpadGesture.h"
#include "logging/PieLog.h"

namespace quillet {

namespace {
// Frames arrive on another thread; the active monitor only changes while no
// device delivers them, but reads must still see whole values.
std::atomic<TrackpadGestureMonitor*> activeMonitor{nullptr};

constexpr double tapMaxDuration = 0.35;
constexpr float tapMaxMovement = 0.04F;
constexpr double restartDelay = 1.0;

bool isOnSurface(std::int32_t state) { return state >= 3 && state <= 5; }
}  // namespace

TrackpadGestureMonitor::TrackpadGestureMonitor(std::shared_ptr<TouchSource> touchSource,
                                               std::shared_ptr<Scheduler> scheduler)
    : touchSource_(std::move(touchSource)), scheduler_(std::move(scheduler)) {}

TrackpadGestureMonitor::TrackpadGestureMonitor(const Platform& platform)
    : TrackpadGestureMonitor(platform.touchSource, platform.scheduler) {}

TrackpadGestureMonitor::~TrackpadGestureMonitor() { stop(); }

void TrackpadGestureMonitor::start(const std::set<int>& fingerCounts) {
    // Stopping comes first, so a call without a supported count leaves the monitor stopped: {2, 3}
    // serves 3 alone, {2} serves nothing.
    stop();
    std::vector<int> kept;
    for (int count : fingerCounts)
        if (TrackpadGesture::isSupported(count)) kept.push_back(count);
    if (kept.empty()) return;
    if (!touchSource_->isAvailable()) {
        qCCritical(PieLog::hotkey(), "touchpads cannot be read, trackpad gesture disabled");
        return;
    }
    {
        std::lock_guard guard(lock_);
        fingerCounts_ = std::move(kept);
    }
    // Published before a device starts, because the callback drops frames that find no active
    // monitor.
    activeMonitor = this;
    startDevices();
    // Runs even when startDevices() got no device list, so a device attached later can still bring
    // the gesture up through a restart.
    observeDeviceChanges();
}

void TrackpadGestureMonitor::stop() {
    stopDevices();
    restartWorkItem_.cancel();
    restartWorkItem_ = {};
    if (observing_) {
        touchSource_->setWakeHandler(nullptr);
        touchSource_->setDeviceAddedHandler(nullptr);
        observing_ = false;
    }
    {
        std::lock_guard guard(lock_);
        fingerCounts_.clear();
    }
    // Withdraws only itself: if another monitor has started since, activeMonitor points to that
    // one and the exchange leaves it alone.
    TrackpadGestureMonitor* self = this;
    activeMonitor.compare_exchange_strong(self, nullptr);
}

void TrackpadGestureMonitor::contactFrameCallback(TouchSource::DeviceId device,
                                                  const std::vector<TouchContact>& contacts, double timestamp) {
    auto* monitor = activeMonitor.load();
    if (!monitor) return;
    std::vector<TrackpadTapRecognizer::Touch> touches;
    touches.reserve(contacts.size());
    // Contacts in other states are left out, and a frame with none left is still handed on as an
    // empty list, so the recognizers also see that the surface is clear.
    for (const auto& contact : contacts)
        if (isOnSurface(contact.state)) touches.push_back({contact.identifier, contact.x, contact.y});
    monitor->handleFrame(device, touches, timestamp);
}

void TrackpadGestureMonitor::handleFrame(TouchSource::DeviceId device,
                                         const std::vector<TrackpadTapRecognizer::Touch>& touches, double timestamp) {
    std::optional<int> tapped;
    {
        std::lock_guard guard(lock_);
        auto& byCount = recognizers_[device];
        for (int count : fingerCounts_) {
            auto [it, created] = byCount.try_emplace(count);
            if (created) {
                it->second.fingerCount = count;
                it->second.maxDuration = tapMaxDuration;
                it->second.maxMovement = tapMaxMovement;
            }
            // process() stands left of the && so that each recognizer sees the frame even after
            // another has reported a tap. The counts ascend, so if those for 3 and 4 both report
            // on one frame, 3 wins.
            if (it->second.process(touches, timestamp) && !tapped) tapped = count;
        }
    }
    if (!tapped) return;
    // Posted after the lock is released. onTap is first read on the main queue, so the frame
    // thread never touches it.
    scheduler_->post([this, count = *tapped, alive = std::weak_ptr<int>(lifetime_)] {
        if (!alive.lock()) return;
        if (onTap) onTap(count);
    });
}

void TrackpadGestureMonitor::startDevices() {
    auto list = touchSource_->deviceList();
    if (!list) return;
    for (auto device : *list) touchSource_->startDevice(device, &TrackpadGestureMonitor::contactFrameCallback);
    devices_ = list;
    QStringList counts;
    for (int count : fingerCounts_) counts << QString::number(count);
    qCInfo(PieLog::hotkey(), "trackpad gesture: %s-finger tap on %ld device(s)", qPrintable(counts.join(',')),
           static_cast<long>(list->size()));
}

void TrackpadGestureMonitor::stopDevices() {
    if (devices_)
        for (auto device : *devices_) touchSource_->stopDevice(device);
    devices_.reset();
    // Dropping the recognizers discards half-finished taps, so a restart begins with new ones for
    // each device.
    std::lock_guard guard(lock_);
    recognizers_.clear();
}

void TrackpadGestureMonitor::observeDeviceChanges() {
    observing_ = true;
    auto alive = std::weak_ptr<int>(lifetime_);
    touchSource_->setWakeHandler([this, alive] {
        if (alive.lock()) scheduleRestart();
    });
    // Captures the scheduler and not the monitor: the posted task looks up whichever monitor is
    // active when it runs, and does nothing if there is none.
    touchSource_->setDeviceAddedHandler([scheduler = scheduler_] {
        scheduler->post([] {
            if (auto* monitor = activeMonitor.load()) monitor->scheduleRestart();
        });
    });
}

void TrackpadGestureMonitor::scheduleRestart() {
    restartWorkItem_.cancel();
    // Wakes and attachments come in bursts; one restart a second after the
    // last of them is enough.
    restartWorkItem_ = scheduler_->postAfter(restartDelay, [this, alive = std::weak_ptr<int>(lifetime_)] {
        if (!alive.lock()) return;
        // Reading the counts needs no lock here, because they are written only on this same main
        // thread.
        if (fingerCounts_.empty() || !touchSource_->isAvailable()) return;
        stopDevices();
        startDevices();
    });
}

}  // namespace quillet
