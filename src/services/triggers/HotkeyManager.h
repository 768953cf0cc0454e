#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QStringList>

#include "platform/HotkeyService.h"
#include "platform/KeyboardTap.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "services/triggers/KeyboardTapTriggers.h"
#include "models/HeldTrigger.h"
#include "models/Orbik.h"

namespace quillet {

// Turns the triggers of all menus into global keyboard triggers: each distinct
// combination is registered once with the hotkey service, and the triggers it
// cannot deliver go to the keyboard tap. Presses and releases report the
// indices of every menu bound to the combination. Main thread only.
class HotkeyManager final {
public:
    using Callback = std::function<void(const std::vector<std::uint32_t>& indices)>;

    HotkeyManager(std::shared_ptr<HotkeyService> hotkeys, std::shared_ptr<KeyboardTap> keyboardTap,
                  std::shared_ptr<Scheduler> scheduler);
    // With the hotkeys, keyboard tap and main queue of `platform`.
    explicit HotkeyManager(const Platform& platform);
    ~HotkeyManager();
    HotkeyManager(const HotkeyManager&) = delete;
    HotkeyManager& operator=(const HotkeyManager&) = delete;

    // Called synchronously from the hotkey service, through the main queue
    // from the keyboard tap.
    Callback onHotkeyPressed;
    Callback onHotkeyReleased;

    // The menus whose trigger cannot work: the hotkey service refused their
    // combination at the last registerAll(), or for the Super+Tab family,
    // which the keyboard tap serves, neither the tap nor the service could
    // take it, or checkHolders() has found another program holding it since.
    // In registration order, less those checkHolders() has taken since.
    std::vector<int> failedRegistrationMenuIndices() const;
    // Of those, the combinations another program holds, and how, in
    // registration order.
    std::vector<HeldTrigger> heldElsewhere() const;

    // Replaces every registration by those of `menus`; reported indices are
    // positions in it.
    void registerAll(const std::vector<Orbik>& menus);
    void unregisterAll();
    // Checks every registered trigger again. One another program held and
    // has let go of works from now on; one another program has taken since
    // (a window manager that started later) is held from now on. A trigger
    // that works and is not taken is left as it is, never let go.
    void checkHolders();

    // Created by the first registerAll() and kept for the manager's life.
    KeyboardTapTriggers* keyboardTapTriggers() const { return keyboardTapTriggers_.get(); }

private:
    // One registered combination and the menus it opens.
    struct Group {
        HotkeyConfig hotkey;
        std::uint32_t id = 0;
        std::vector<std::uint32_t> indices = {};
        QStringList menuNames = {};
        // The hotkey service's registration, while it has one.
        std::optional<HotkeyService::Ref> ref = {};
        // Works: the service's registration, or for the Super+Tab family the
        // tap, brings its keys here.
        bool works = false;
        // What another program holds that keeps it from working.
        std::optional<TriggerHold> heldElsewhere = {};
    };

    // Books what became of a group's registration or check.
    void settle(Group& group, const HotkeyService::Outcome& outcome);
    // Whether a trigger reaches this program after its registration came out
    // as `outcome`, and if not, whether another program is to blame.
    bool works(const HotkeyConfig& hotkey, const HotkeyService::Outcome& outcome) const;
    std::optional<TriggerHold> heldElsewhere(const HotkeyConfig& hotkey, const HotkeyService::Outcome& outcome) const;
    // The log tells a held trigger once, when it becomes held, and once
    // when it is free again: registrations come at every opening of the
    // settings and every recording, and would repeat it each time.
    bool loggedAsHeld(const HotkeyConfig& hotkey, const QString& menuName) const;
    void logFreed(const HotkeyConfig& hotkey, const QStringList& menuNames) const;
    // Logs the held triggers not logged yet and remembers them all.
    void logNewlyHeld();
    // Tells whether the key grab behind a Super+Tab trigger is in place,
    // only when that changes, for the same reason.
    void logBackup(const HotkeyConfig& hotkey, bool registered);
    void handleHotkeyEvent(HotkeyService::EventKind kind, std::uint32_t id);

    std::shared_ptr<HotkeyService> hotkeys_;
    std::shared_ptr<KeyboardTap> keyboardTap_;
    std::shared_ptr<Scheduler> scheduler_;
    std::vector<Group> groups_;
    // Each held trigger with its menu as the log last told it; kept while
    // the triggers are let go and registered again.
    std::vector<std::pair<HotkeyConfig, QString>> loggedHeld_;
    std::vector<std::pair<HotkeyConfig, bool>> loggedBackups_;
    std::optional<HotkeyService::Ref> handlerRef_;
    std::unique_ptr<KeyboardTapTriggers> keyboardTapTriggers_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace quillet
