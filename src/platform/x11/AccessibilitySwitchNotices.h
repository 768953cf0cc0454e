#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDBusConnection>

class QObject;

namespace quillet {

// The accessibility bus announces every change of its "IsEnabled" switch on
// the session bus, and the session bus its coming and going; this hands each
// announcement to a function, on the main thread, for as long as it lives,
// with the switch's new position where the announcement says it (a bus that
// went has it off; one that came has to be asked).
class AccessibilitySwitchNotices final {
public:
    using Notice = std::function<void(std::optional<bool> announced)>;

    explicit AccessibilitySwitchNotices(Notice onNotice,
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
