#pragma once

#include <map>
#include <utility>

#include "platform/HotkeyService.h"

namespace quillet {

// Global hotkeys a test presses by hand. A combination marked as held by
// another program is refused.
class FakeHotkeyService final : public HotkeyService {
public:
    struct Registration {
        std::int64_t keyCode = 0;
        std::int64_t carbonModifiers = 0;
        std::uint32_t id = 0;
        bool operator==(const Registration&) const = default;
    };

    Outcome registerHotkey(std::int64_t keyCode, std::int64_t carbonModifiers, std::uint32_t id) override;
    void unregisterHotkey(Ref ref) override;
    Outcome recheck(Ref ref) override;
    Ref installHandler(Handler handler) override;
    void removeHandler(Ref ref) override;

    // Another program holds this combination from now on, or no longer. One
    // registered here already is taken beside the registration, as X lets
    // an XInput2 grab be: recheck() finds it.
    void holdElsewhere(std::int64_t keyCode, std::int64_t carbonModifiers,
                       TriggerHold hold = TriggerHold::combination);
    void letGo(std::int64_t keyCode, std::int64_t carbonModifiers);
    // The window manager changed, say: tells onKeyHoldersChanged.
    void changeKeyHolders();

    // Delivers a press or release of a combination to the handlers, as the
    // system does for a registered one; false when it is not registered.
    bool press(std::int64_t keyCode, std::int64_t carbonModifiers);
    bool release(std::int64_t keyCode, std::int64_t carbonModifiers);
    // Delivers an event with any id, registered or not.
    void deliver(EventKind kind, std::uint32_t id);

    std::vector<Registration> registrations() const;
    // How many registrations were let go so far.
    int unregistrations() const { return unregistrations_; }
    std::size_t handlerCount() const { return handlers_.size(); }

private:
    bool send(EventKind kind, std::int64_t keyCode, std::int64_t carbonModifiers);

    std::map<Ref, Registration> registrations_;
    std::map<Ref, Handler> handlers_;
    std::map<std::pair<std::int64_t, std::int64_t>, TriggerHold> heldElsewhere_;
    Ref nextRef_ = 1;
    int unregistrations_ = 0;
};

}  // namespace quillet
