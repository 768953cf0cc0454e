#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "models/HeldTrigger.h"

namespace quillet {

// The system's global hotkeys: a key combination registered here reaches the
// program while any application is in front. Main thread only.
class HotkeyService {
public:
    enum class EventKind { pressed = 5, released = 6 };
    // What a registration or a handler is known by; never 0.
    using Ref = std::uint64_t;
    using Handler = std::function<void(EventKind kind, std::uint32_t id)>;

    // What became of a registration.
    struct Outcome {
        // None when the system refused the combination.
        std::optional<Ref> ref;
        // Refused because another program holds the combination, and what it
        // holds, rather than because the key does not exist here or cannot
        // be grabbed at all: only then may the other program let go of it
        // later.
        std::optional<TriggerHold> heldElsewhere;
    };

    virtual ~HotkeyService() = default;

    // Registers `keyCode` (a virtual key code) with `carbonModifiers` (a hotkey
    // mask) under `id`. The system may refuse the combination, e.g. because
    // another program holds it or the key does not exist here.
    virtual Outcome registerHotkey(std::int64_t keyCode, std::int64_t carbonModifiers, std::uint32_t id) = 0;
    virtual void unregisterHotkey(Ref ref) = 0;
    // Asks again whether the keys of a registration still come here. Where
    // the system lets another program take keys beside this one's (on X11
    // an XInput2 grab beside a core one, which then gets them), it may have
    // since; a registration so taken is let go, as unregisterHotkey() would,
    // and the outcome says who holds it. One still in place keeps its ref,
    // and loses no key press while it is asked.
    virtual Outcome recheck(Ref ref) = 0;

    // Called when a program that may hold keys has come or gone (on X11,
    // another window manager took over): what was registered is worth
    // checking again then. Set by the owner of the registrations.
    std::function<void()> onKeyHoldersChanged;

    // Every installed handler hears every press and release of every
    // registered combination, with the id it was registered under. A held key
    // is one press and one release, never a repeat.
    virtual Ref installHandler(Handler handler) = 0;
    virtual void removeHandler(Ref ref) = 0;
};

}  // namespace quillet
