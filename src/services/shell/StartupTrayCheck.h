#pragma once

#include <functional>
#include <memory>

#include "platform/Scheduler.h"

namespace quillet {

// When, after start-up, the program looks whether its tray icon shows (and
// opens the settings when it does not, so that the user still reaches it).
// A start by hand looks after a second. A start by the session, at login or
// restoring the last one, often comes before the desktop's panel: while no
// panel hosts tray icons it waits for one, up to `sessionBound` after the
// start, and looks a second after one comes, as a start by hand would have;
// where none comes, it looks at the bound. Main thread only.
class StartupTrayCheck {
public:
    // How long after the start, or after a panel came, the icon is looked at.
    static constexpr double delay = 1.0;
    // How long after a start by the session a panel still counts as coming.
    static constexpr double sessionBound = 15.0;

    // `trayHostPresent` says whether a panel hosts tray icons now; `look`
    // is the look, run once.
    StartupTrayCheck(std::shared_ptr<Scheduler> scheduler, bool startedBySession,
                     std::function<bool()> trayHostPresent, std::function<void()> look);
    ~StartupTrayCheck();
    StartupTrayCheck(const StartupTrayCheck&) = delete;
    StartupTrayCheck& operator=(const StartupTrayCheck&) = delete;

    void start();
    // A panel came or went, or took the icon in or let it go.
    void trayChanged();
    // Whether it waits for the desktop's panel: until it looks, the icon's
    // absence is not the user's concern.
    bool isWaitingForTray() const { return phase_ == Phase::waitingForTray || phase_ == Phase::trayCame; }
    // Whether it waited for a panel before it looked.
    bool waited() const { return waited_; }

private:
    enum class Phase { notStarted, firstLook, waitingForTray, trayCame, done };

    void due();
    void waitForTray();
    void look();
    void lookIn(double seconds);

    std::shared_ptr<Scheduler> scheduler_;
    bool startedBySession_;
    std::function<bool()> trayHostPresent_;
    std::function<void()> look_;
    Phase phase_ = Phase::notStarted;
    double startedAt_ = 0;
    bool waited_ = false;
    // Cancelled as the check goes.
    ScheduledTask pending_;
};

}  // namespace quillet
