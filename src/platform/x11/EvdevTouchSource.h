#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <QString>
#include <QStringList>

#include "platform/TouchSource.h"

class QFileSystemWatcher;
class QTimer;

namespace quillet {

// Trackpads as the kernel's multitouch input devices (/dev/input/event*),
// read through libevdev on a thread of their own. Needs read access to the
// device nodes (root, or membership of the "input" group).
class EvdevTouchSource final : public TouchSource {
public:
    explicit EvdevTouchSource(QString directory = QStringLiteral("/dev/input"));
    ~EvdevTouchSource() override;
    EvdevTouchSource(const EvdevTouchSource&) = delete;
    EvdevTouchSource& operator=(const EvdevTouchSource&) = delete;

    bool isAvailable() const override;
    std::optional<std::vector<DeviceId>> deviceList() override;
    void startDevice(DeviceId device, FrameCallback callback) override;
    void stopDevice(DeviceId device) override;
    bool setDeviceAddedHandler(std::function<void()> handler) override;
    void setWakeHandler(std::function<void()> handler) override;

private:
    struct Device;
    enum class Probe { touchpad, other, unreadable };

    QStringList eventNodes() const;
    static Probe probe(const QString& path);
    void directoryChanged();
    void checkForWake();
    void ensureReader();
    void readerLoop();
    void drain(Device& device);
    void poke() const;

    QString directory_;
    std::map<DeviceId, QString> listed_;
    DeviceId nextId_ = 1;

    // Guards running_; held while frames are delivered, so that stopDevice()
    // returning means no more frames of that device.
    std::mutex mutex_;
    std::map<DeviceId, std::unique_ptr<Device>> running_;
    std::thread reader_;
    std::atomic<bool> quit_{false};
    int wakeFd_ = -1;

    std::unique_ptr<QFileSystemWatcher> watcher_;
    QStringList knownNodes_;
    std::function<void()> deviceAdded_;
    std::unique_ptr<QTimer> wakeTimer_;
    double sleptSeconds_ = 0;
    std::function<void()> wake_;
};

}  // namespace quillet
