#pragma once

#include <functional>
#include <memory>

#include "platform/Scheduler.h"

namespace quillet {

// When, after start-up, the program looks whether its tray icon shows (and
// opens the settings when it does not, so that the user still reaches it).
// A start by hand looks after a second. A start by the session, at login or
// restoring the last one, often comes before the desktop's panel: when no
// panel hosts tray icons by then, it waits, and looks as soon as the icon
// shows, or at `sessionBound` after the start where it never does. Main
// thread only.
class StartupTrayCheck {
public:
    // How long after the start the icon is looked at.
    static constexpr double delay = 1.0;
    // How long after a start by the session a panel still counts as coming.
    static constexpr double sessionBound = 15.0;

    struct Tray {
        // Whether a panel hosts tray icons now.
        std::function<bool()> hostPresent;
        // Whether the icon shows in one.
        std::function<bool()> iconShown;
    };

    // `look` is the look, run once.
    StartupTrayCheck(std::shared_ptr<Scheduler> scheduler, bool startedBySession, Tray tray,
                     std::function<void()> look);
    ~StartupTrayCheck();
    StartupTrayCheck(const StartupTrayCheck&) = delete;
    StartupTrayCheck& operator=(const StartupTrayCheck&) = delete;

    void start();
    // A panel came or went, or took the icon in or let it go.
    void trayChanged();
    // Whether it waits for the desktop's panel: until it looks, the icon's
    // absence is not the user's concern.
    bool isWaitingForTray() const { return phase_ == Phase::waitingForTray; }
    // Whether it waited for a panel before it looked.
    bool waited() const { return waited_; }

private:
    enum class Phase { notStarted, firstLook, waitingForTray, done };

    void due();
    void look();

    std::shared_ptr<Scheduler> scheduler_;
    bool startedBySession_;
    Tray tray_;
    std::function<void()> look_;
    Phase phase_ = Phase::notStarted;
    double startedAt_ = 0;
    bool waited_ = false;
    bool toldOfTray_ = false;
    // Cancelled as the check goes.
    ScheduledTask pending_;
};

}  // namespace quillet
