#pragma once

#include <functional>
#include <memory>

#include <QDBusConnection>

class QObject;

namespace quillet {

// The accessibility bus announces every change of its "IsEnabled" switch on
// the session bus, and the session bus its coming and going; this hands each
// announcement to a function, on the main thread, for as long as it lives.
class AccessibilitySwitchNotices final {
public:
    explicit AccessibilitySwitchNotices(std::function<void()> onNotice,
                                        QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~AccessibilitySwitchNotices();
    AccessibilitySwitchNotices(const AccessibilitySwitchNotices&) = delete;
    AccessibilitySwitchNotices& operator=(const AccessibilitySwitchNotices&) = delete;

    // False without a session bus: the switch cannot be on there, and no
    // announcement will ever come.
    bool isListening() const { return listening_; }

private:
    QDBusConnection bus_;
    std::unique_ptr<QObject> receiver_;
    bool listening_ = false;
};

}  // namespace quillet
