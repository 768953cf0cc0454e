#pragma once

#include <QObject>

#include "platform/Scheduler.h"

namespace quillet {

// What the open-at-login switch shows: the login-item registration as the
// installed platform reads it back, never the value last asked for, so a
// write that fails leaves the switch where the registration really is. It
// reads again whenever the program becomes active. Main thread only.
class OpenAtLoginState final : public QObject {
    Q_OBJECT
public:
    // The registration may settle a moment after the pane shows.
    static constexpr double secondReadingDelay = 0.25;

    explicit OpenAtLoginState(QObject* parent = nullptr);
    ~OpenAtLoginState() override;

    bool isOn() const { return on_; }

    // Asks for the registration to change, logs a refusal, then reads back.
    void setOpenAtLogin(bool on);
    void refresh();
    // Reads now and once more after secondReadingDelay.
    void appeared();

signals:
    void changed();

private:
    bool on_ = false;
    ScheduledTask secondReading_;
};

}  // namespace quillet
