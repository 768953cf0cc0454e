#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Scheduler.h"

namespace quillet {

// When the keys that window managers hold are worth looking at again after
// one took over from another. X announces no end to a handover: the new
// window manager takes the selection first and grabs its keys afterwards,
// and the old one keeps its own until it lets go of its selection window and
// ends, often a moment later. A look as the selection changes hands finds
// the old grabs and none of the new, so the display is read again and again
// until the old window manager is gone, the new one shows its check window
// and nothing has changed for a while: then the keys are looked at, and a
// couple of times more for grabs made later, all within two seconds of the
// change. Main thread only.
class WindowManagerSettling final {
public:
    // What the display shows of the handover.
    struct Reading {
        // The selection windows of replaced window managers that still exist.
        std::vector<unsigned long> oldManagers;
        // The window manager's selection window; 0 while none runs.
        unsigned long owner = 0;
        // The check window the root window names; 0 for none.
        unsigned long checkWindow = 0;
        // That window exists and names itself, as a running window manager's does.
        bool checkWindowUp = false;

        bool operator==(const Reading&) const = default;
        // The old window managers are gone and the new one, if any, is up.
        bool settled() const { return oldManagers.empty() && (owner == 0 || checkWindowUp); }
    };

    // How often the display is read while a handover goes on.
    static constexpr double readInterval = 0.05;
    // How long a settled display must stay as it is: a window manager makes
    // its grabs and publishes its windows in one burst.
    static constexpr double quietPeriod = 0.25;
    // The longest wait for the first look after a change, whatever the
    // display shows: an old window manager may hang, a new one may publish
    // no check window.
    static constexpr double longestWait = 1.0;
    // The later looks, in seconds after the first, for grabs that come after
    // the window manager has shown itself.
    static constexpr double laterLooks[] = {0.4, 0.9};

    // `read` reads the display; `onLook` looks at the keys.
    WindowManagerSettling(std::shared_ptr<Scheduler> scheduler, std::function<Reading()> read,
                          std::function<void()> onLook);
    ~WindowManagerSettling();
    WindowManagerSettling(const WindowManagerSettling&) = delete;
    WindowManagerSettling& operator=(const WindowManagerSettling&) = delete;

    // The selection changed hands; the looks of an earlier change that are
    // still to come give way to this one's.
    void changed();

private:
    void readDisplay();
    void lookNow();
    void cancelPending();

    std::shared_ptr<Scheduler> scheduler_;
    std::function<Reading()> read_;
    std::function<void()> onLook_;
    // While the display is read, waiting for it to settle: when the first
    // look is due at the latest. A change meanwhile keeps it, so that one
    // window manager after another still gets a look.
    std::optional<double> lookDueBy_;
    std::optional<Reading> lastReading_;
    double unchangedSince_ = 0;
    std::vector<ScheduledTask> pending_;
};

}  // namespace quillet
