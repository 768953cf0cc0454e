#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/KeyboardTap.h"
#include "platform/Scheduler.h"
#include "models/HeldTrigger.h"
#include "models/Orbik.h"
#include "services/triggers/StandaloneFnState.h"
#include "services/triggers/TapMatcher.h"

namespace quillet {

// Serves the triggers the hotkey service cannot deliver (Fn/Globe chords, the
// Fn/Globe key alone, Command-Tab) from a keyboard tap that sees key events
// before any application, swallows the matching ones and reports them on the
// main queue. While it claims Command-Tab the system switcher is switched off.
// Main thread only.
class KeyboardTapTriggers final {
public:
    using Callback = std::function<void(const std::vector<std::uint32_t>& indices)>;

    KeyboardTapTriggers(std::shared_ptr<KeyboardTap> tap, std::shared_ptr<Scheduler> scheduler);
    ~KeyboardTapTriggers();
    KeyboardTapTriggers(const KeyboardTapTriggers&) = delete;
    KeyboardTapTriggers& operator=(const KeyboardTapTriggers&) = delete;

    Callback onPressed;
    Callback onReleased;

    // Installs the tap for the menus' triggers that need it (indices are
    // positions in `menus`), or nothing when none does.
    void start(const std::vector<Orbik>& menus);
    // Removes the tap and gives the system switcher back.
    void stop();

    bool isInstalled() const { return installed_; }
    // What another program holds that takes the keys of a combination of
    // the installed tap first, so that the tap never sees them; none while
    // the tap has them.
    std::optional<TriggerHold> holdOf(const HotkeyConfig& hotkey) const;
    // Tries those combinations again, and asks of the others whether
    // another program has taken them since.
    void checkHolders();
    // True when the installed tap really receives key events; a tap created
    // before the input permission was granted stays deaf until a restart.
    bool deliversKeyEvents() const;

    // Whether some active menu needs the tap (and so its permission).
    static bool requiresAccessibility(const std::vector<Orbik>& menus);

    // The instance whose start() installed (or tried to install) the tap.
    static KeyboardTapTriggers* shared();

private:
    bool handle(const TapEvent& event);
    bool handleStandaloneFn(const TapEvent& event);
    void report(const Callback KeyboardTapTriggers::*callback, std::vector<std::uint32_t> indices);

    std::shared_ptr<KeyboardTap> tap_;
    std::shared_ptr<Scheduler> scheduler_;
    TapMatcher bindings_;
    bool installed_ = false;
    StandaloneFnState standaloneFn_;
    // Queued reports hold the instance through this, weakly.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace quillet
