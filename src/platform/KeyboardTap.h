#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "models/HeldTrigger.h"
#include "models/HotkeyConfig.h"

namespace quillet {

// One keyboard event as the tap sees it: a virtual key code and the modifier
// flags of keyboard events (EventFlags).
struct TapEvent {
    enum class Type : std::uint32_t {
        keyDown = 10,
        keyUp = 11,
        flagsChanged = 12,
        disabledByTimeout = 0xFFFFFFFE,
        disabledByUserInput = 0xFFFFFFFF,
    };
    Type type = Type::keyDown;
    std::int64_t keyCode = 0;
    std::uint64_t flags = 0;

    bool operator==(const TapEvent&) const = default;
};

// A low-level tap on the keyboard that sees key events before any
// application and may swallow them. Main thread only.
class KeyboardTap {
public:
    // Returns true to consume the event, false to pass it on.
    using Callback = std::function<bool(const TapEvent& event)>;

    virtual ~KeyboardTap() = default;

    // Installs the tap for the given combinations (a backend that cannot see
    // every key may only watch these). False when the tap cannot be created,
    // e.g. without the permission.
    virtual bool install(const std::vector<HotkeyConfig>& combinations, Callback callback) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // The combinations of the installed tap that another program holds, and
    // how: a backend that takes its keys from the system's grabs never sees
    // them.
    virtual std::vector<HeldTrigger> heldElsewhere() const = 0;
    // Tries those again, each one another program has let go of reaching
    // the tap from now on, and asks of the others whether another program
    // has taken them since, as the hotkeys' recheck() does.
    virtual void checkHolders() = 0;
    virtual void uninstall() = 0;
    virtual bool isInstalled() const = 0;

    // True when an enabled tap of this process receives key-down events.
    virtual bool deliversKeyEvents() const = 0;

    // Whether the Fn/Globe key ever reaches the tap. Where it does not, a
    // trigger that uses it (HotkeyConfig::usesFnKey) can never fire.
    virtual bool seesFnKey() const = 0;
};

}  // namespace quillet
