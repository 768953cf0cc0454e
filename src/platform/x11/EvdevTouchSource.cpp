/*
 * Finds trackpads among the event nodes of a folder and reads the started ones on a single thread.
 * deviceList() hands out the ids that startDevice() accepts; a started device sits in running_,
 * where the reader polls its descriptor, drains its events through libevdev into
 * EvdevContactFrames and passes finished frames to its callback. The callbacks therefore run on
 * the reader thread, with mutex_ held. An eventfd wakes the poll when running_ changes or the
 * source is destroyed. New nodes and the end of a sleep are noticed apart from this, by a folder
 * watcher and a timer that need a Qt event loop.
 */
#include "platform/x11/EvdevTouchSource.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/x11/EvdevContactFrames.h"
#include "platform/x11/InputEventNodes.h"
#include "logging/PieLog.h"

namespace quillet {

namespace {

// How often the clocks are compared to notice that the machine slept.
constexpr int wakeCheckMilliseconds = 5000;
// Sleeping for less than this is not told apart from a busy system.
constexpr double minimumSleepSeconds = 2.0;

// Owns a descriptor and the libevdev state built on it. A negative fd means the node could not be
// opened; an open fd with a null evdev means that it is no usable input device, a difference
// probe() relies on.
struct EvdevHandle {
    int fd = -1;
    libevdev* evdev = nullptr;

    explicit EvdevHandle(const QString& path) {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 && libevdev_new_from_fd(fd, &evdev) < 0) evdev = nullptr;
    }
    ~EvdevHandle() {
        // libevdev_free() leaves the descriptor open, so it is closed separately.
        if (evdev) libevdev_free(evdev);
        if (fd >= 0) ::close(fd);
    }
    EvdevHandle(const EvdevHandle&) = delete;
    EvdevHandle& operator=(const EvdevHandle&) = delete;
};

// A surface the pointer is driven from with several fingers: touchscreens
// (direct devices) are left to the desktop.
bool isTouchpad(libevdev* evdev) {
    return libevdev_has_event_code(evdev, EV_ABS, ABS_MT_SLOT) &&
           libevdev_has_event_code(evdev, EV_ABS, ABS_MT_TRACKING_ID) &&
           libevdev_has_event_code(evdev, EV_ABS, ABS_MT_POSITION_X) &&
           libevdev_has_event_code(evdev, EV_ABS, ABS_MT_POSITION_Y) &&
           !libevdev_has_property(evdev, INPUT_PROP_DIRECT);
}

EvdevContactFrames::Axis axis(libevdev* evdev, unsigned code) {
    const auto* info = libevdev_get_abs_info(evdev, code);
    // A missing axis becomes the range 0 to 0, for which EvdevContactFrames reports position 0.
    return info ? EvdevContactFrames::Axis{info->minimum, info->maximum} : EvdevContactFrames::Axis{};
}

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

struct EvdevTouchSource::Device {
    DeviceId id;
    QString path;
    std::unique_ptr<EvdevHandle> handle;
    EvdevContactFrames frames;
    FrameCallback callback;
};

EvdevTouchSource::EvdevTouchSource(QString directory) : directory_(std::move(directory)) {}

EvdevTouchSource::~EvdevTouchSource() {
    if (reader_.joinable()) {
        // Set before the poke, so that the woken reader sees it and leaves its loop. The
        // descriptor is closed only after the join, since the reader polls it until then.
        quit_ = true;
        poke();
        reader_.join();
    }
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

QStringList EvdevTouchSource::eventNodes() const {
    QStringList nodes;
    // Device nodes are not regular files: QDir lists them only with the System filter.
    for (const auto& name : inputEventNodeNames(directory_, QDir::System | QDir::Files))
        nodes << QDir(directory_).filePath(name);
    return nodes;
}

EvdevTouchSource::Probe EvdevTouchSource::probe(const QString& path) {
    EvdevHandle handle(path);
    if (handle.fd < 0) return Probe::unreadable;
    return handle.evdev && isTouchpad(handle.evdev) ? Probe::touchpad : Probe::other;
}

// The folder must be listable and enterable. No event nodes at all counts as available, since a
// trackpad may still be plugged in; nodes of which none is readable mean that permission is
// lacking.
bool EvdevTouchSource::isAvailable() const {
    if (::access(QFile::encodeName(directory_).constData(), R_OK | X_OK) != 0) return false;
    const auto nodes = eventNodes();
    if (nodes.isEmpty()) return true;
    for (const auto& node : nodes)
        if (::access(QFile::encodeName(node).constData(), R_OK) == 0) return true;
    return false;
}

std::optional<std::vector<TouchSource::DeviceId>> EvdevTouchSource::deviceList() {
    if (::access(QFile::encodeName(directory_).constData(), R_OK | X_OK) != 0) return std::nullopt;
    // Only ids of the latest listing can be started, and numbers are not used again: if one call
    // gives 1 and 2, the next gives 3 and 4 for the same two trackpads. Devices already running
    // keep their old id.
    listed_.clear();
    std::vector<DeviceId> devices;
    for (const auto& node : eventNodes()) {
        if (probe(node) != Probe::touchpad) continue;
        listed_[nextId_] = node;
        devices.push_back(nextId_++);
    }
    return devices;
}

void EvdevTouchSource::startDevice(DeviceId id, FrameCallback callback) {
    auto listed = listed_.find(id);
    if (listed == listed_.end()) return;
    auto handle = std::make_unique<EvdevHandle>(listed->second);
    // Checked again, because another device may have taken the node's name since it was listed.
    if (!handle->evdev || !isTouchpad(handle->evdev)) {
        qCWarning(PieLog::hotkey(), "trackpad %s cannot be read: %s", qPrintable(listed->second),
                  std::strerror(errno));
        return;
    }
    auto* evdev = handle->evdev;
    // The kernel announces a slot only when it changes, so the current one has to be asked for, or
    // the first events could land in the wrong slot.
    EvdevContactFrames frames(axis(evdev, ABS_MT_POSITION_X), axis(evdev, ABS_MT_POSITION_Y),
                              libevdev_get_num_slots(evdev), libevdev_get_current_slot(evdev));
    // A finger resting still sends no new tracking id; without this it would be missing from the
    // frames.
    for (int slot = 0; slot < libevdev_get_num_slots(evdev); ++slot)
        frames.seedSlot(slot, {libevdev_get_slot_value(evdev, static_cast<unsigned>(slot), ABS_MT_TRACKING_ID),
                               libevdev_get_slot_value(evdev, static_cast<unsigned>(slot), ABS_MT_POSITION_X),
                               libevdev_get_slot_value(evdev, static_cast<unsigned>(slot), ABS_MT_POSITION_Y),
                               libevdev_get_slot_value(evdev, static_cast<unsigned>(slot), ABS_MT_DISTANCE)});
    {
        std::lock_guard lock(mutex_);
        running_[id] = std::make_unique<Device>(
            Device{id, listed->second, std::move(handle), std::move(frames), std::move(callback)});
    }
    // The reader comes first, since poke() does nothing until the eventfd exists. The poke makes a
    // reader already waiting add the new descriptor to its poll.
    ensureReader();
    poke();
}

void EvdevTouchSource::stopDevice(DeviceId id) {
    // Declared outside the lock's scope, so the device is closed after the poke and without
    // holding up the reader. Taking the lock waits for a delivery in progress to finish.
    std::unique_ptr<Device> stopped;
    {
        std::lock_guard lock(mutex_);
        auto it = running_.find(id);
        if (it == running_.end()) return;
        stopped = std::move(it->second);
        running_.erase(it);
    }
    poke();
}

void EvdevTouchSource::ensureReader() {
    if (reader_.joinable()) return;
    // Made before the thread starts, which reads wakeFd_ without a lock.
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    reader_ = std::thread([this] { readerLoop(); });
}

// The eventfd adds up what is written, so several pokes before the reader's next read are one
// wake-up. A write refused because the counter is full loses nothing: the descriptor is readable
// already.
void EvdevTouchSource::poke() const {
    if (wakeFd_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
}

void EvdevTouchSource::readerLoop() {
    while (!quit_) {
        // Entry 0 is the eventfd, so the device ids[i] belongs to fds[i + 1].
        std::vector<pollfd> fds{{wakeFd_, POLLIN, 0}};
        std::vector<DeviceId> ids;
        {
            // Held only while the list is copied: kept during the poll, it would block
            // startDevice() and stopDevice() until a finger moved.
            std::lock_guard lock(mutex_);
            for (const auto& [id, device] : running_) {
                fds.push_back({device->handle->fd, POLLIN, 0});
                ids.push_back(id);
            }
        }
        // An interrupted poll leaves the revents at zero, so the round does nothing and the next
        // one starts over.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
            qCCritical(PieLog::hotkey(), "reading trackpads failed: %s", std::strerror(errno));
            return;
        }
        // Reading resets the counter; otherwise each later poll would return at once.
        if (fds[0].revents) {
            std::uint64_t count = 0;
            [[maybe_unused]] auto read = ::read(wakeFd_, &count, sizeof count);
        }
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Errors and hang-ups count too: drain() then meets the read error and removes the
            // device.
            if (!fds[i + 1].revents) continue;
            auto it = running_.find(ids[i]);
            // Stopped (and its descriptor possibly reused) since the poll began.
            if (it == running_.end() || it->second->handle->fd != fds[i + 1].fd) continue;
            drain(*it->second);
        }
    }
}

// Reads until nothing is left. Called with mutex_ held, which is not recursive, so a frame
// callback must not call startDevice() or stopDevice().
void EvdevTouchSource::drain(Device& device) {
    auto* evdev = device.handle->evdev;
    unsigned flags = LIBEVDEV_READ_FLAG_NORMAL;
    for (;;) {
        input_event event{};
        const int rc = libevdev_next_event(evdev, flags, &event);
        // -EAGAIN means an empty queue in normal mode, but only the end of the replay in sync
        // mode.
        if (rc == -EAGAIN) {
            if (flags == LIBEVDEV_READ_FLAG_NORMAL) return;
            // The replay of dropped events is over; back to the live stream.
            flags = LIBEVDEV_READ_FLAG_NORMAL;
            continue;
        }
        if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            // The kernel dropped events; libevdev replays the device's state.
            flags = LIBEVDEV_READ_FLAG_SYNC;
        } else if (rc != LIBEVDEV_READ_STATUS_SUCCESS) {
            qCWarning(PieLog::hotkey(), "trackpad %s went away: %s", qPrintable(device.path), std::strerror(-rc));
            // This destroys `device`, so nothing may touch it afterwards.
            running_.erase(device.id);
            return;
        }
        const double time =
            static_cast<double>(event.input_event_sec) + static_cast<double>(event.input_event_usec) / 1e6;
        // Replayed events take this path as well and correct the slots. The SYN_DROPPED that
        // announces them is ignored by feed().
        if (auto frame = device.frames.feed(time, event.type, event.code, event.value))
            device.callback(device.id, frame->contacts, frame->timestamp);
    }
}

bool EvdevTouchSource::setDeviceAddedHandler(std::function<void()> handler) {
    deviceAdded_ = std::move(handler);
    // An empty handler ends the watching; a new one on a running watcher only takes the old one's
    // place.
    if (!deviceAdded_) {
        watcher_.reset();
        return true;
    }
    if (watcher_) return true;
    watcher_ = std::make_unique<QFileSystemWatcher>();
    if (!watcher_->addPath(directory_)) {
        watcher_.reset();
        return false;
    }
    // The baseline for directoryChanged(): only nodes missing from it count as new.
    knownNodes_ = eventNodes();
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, watcher_.get(),
                     [this] { directoryChanged(); });
    return true;
}

void EvdevTouchSource::directoryChanged() {
    const auto nodes = eventNodes();
    bool added = false;
    for (const auto& node : nodes) {
        if (knownNodes_.contains(node)) continue;
        // A node is often created before its permissions are set: one that
        // cannot be opened yet may still be a trackpad.
        if (probe(node) != Probe::other) added = true;
    }
    // Replaced even when nothing was added, so that a node that went away and returns under the
    // same name counts as new again. Several new nodes in one change give one call.
    knownNodes_ = nodes;
    if (added && deviceAdded_) deviceAdded_();
}

void EvdevTouchSource::setWakeHandler(std::function<void()> handler) {
    wake_ = std::move(handler);
    if (!wake_) {
        wakeTimer_.reset();
        return;
    }
    if (wakeTimer_) return;
    // The boot-time clock runs on while the machine sleeps and the monotonic
    // one stands still, so a growing gap between them is a sleep just ended.
    sleptSeconds_ = seconds(CLOCK_BOOTTIME) - seconds(CLOCK_MONOTONIC);
    wakeTimer_ = std::make_unique<QTimer>();
    wakeTimer_->setInterval(wakeCheckMilliseconds);
    QObject::connect(wakeTimer_.get(), &QTimer::timeout, wakeTimer_.get(), [this] { checkForWake(); });
    wakeTimer_->start();
}

// If the gap between the clocks was 100 s at the last check and is 130 s now, the machine slept 30
// s and the handler is called. The new gap is stored either way, so two sleeps of 1.5 s seen by
// separate checks do not add up to one wake.
void EvdevTouchSource::checkForWake() {
    const double slept = seconds(CLOCK_BOOTTIME) - seconds(CLOCK_MONOTONIC);
    const bool woke = slept - sleptSeconds_ > minimumSleepSeconds;
    sleptSeconds_ = slept;
    if (woke && wake_) wake_();
}

}  // namespace quillet
