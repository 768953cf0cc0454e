#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace quillet {

// The system's global hotkeys: a key combination registered here reaches the
// program while any application is in front. Main thread only.
class HotkeyService {
public:
    enum class EventKind { pressed = 5, released = 6 };
    // What a registration or a handler is known by; never 0.
    using Ref = std::uint64_t;
    using Handler = std::function<void(EventKind kind, std::uint32_t id)>;

    virtual ~HotkeyService() = default;

    // Registers `keyCode` (a virtual key code) with `carbonModifiers` (a hotkey
    // mask) under `id`; nothing when the system refuses the combination, e.g.
    // because another program holds it or the key does not exist here.
    virtual std::optional<Ref> registerHotkey(std::int64_t keyCode, std::int64_t carbonModifiers,
                                              std::uint32_t id) = 0;
    virtual void unregisterHotkey(Ref ref) = 0;

    // Every installed handler hears every press and release of every
    // registered combination, with the id it was registered under. A held key
    // is one press and one release, never a repeat.
    virtual Ref installHandler(Handler handler) = 0;
    virtual void removeHandler(Ref ref) = 0;
};

}  // namespace quillet
