#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/HotkeyService.h"
#include "platform/x11/WindowManagerHandovers.h"
#include "platform/x11/X11KeyGrabs.h"

namespace quillet {

class PieWindowSystem;

// Global hotkeys as passive key grabs on the root window. A combination held
// by another client, one with Fn (invisible to X11) or a key this keyboard
// lacks is a refused registration. A window manager that starts takes its
// bindings as it pleases, beside grabs it could not take, and the one it
// replaces lets go of its own: once the new one has settled after a change,
// onKeyHoldersChanged is told.
class X11HotkeyService final : public HotkeyService {
public:
    // `windowManagers` follows the window manager; none follows nothing.
    // `pieKeys`, when given, holds the keyboard for the pie from each press
    // on.
    explicit X11HotkeyService(std::shared_ptr<X11KeyGrabs> grabs,
                              std::unique_ptr<WindowManagerHandovers> windowManagers = nullptr,
                              std::shared_ptr<PieWindowSystem> pieKeys = nullptr);
    ~X11HotkeyService() override;

    Outcome registerHotkey(std::int64_t keyCode, std::int64_t carbonModifiers, std::uint32_t id) override;
    void unregisterHotkey(Ref ref) override;
    Outcome recheck(Ref ref) override;
    Ref installHandler(Handler handler) override;
    void removeHandler(Ref ref) override;

private:
    struct Registration {
        int xKeycode;
        unsigned modifiers;
        std::uint32_t id;
    };
    bool handle(const X11KeyGrabs::KeyEvent& event);
    void deliver(EventKind kind, std::uint32_t id);

    std::shared_ptr<X11KeyGrabs> grabs_;
    std::unique_ptr<WindowManagerHandovers> windowManagers_;
    std::shared_ptr<PieWindowSystem> pieKeys_;
    int listener_ = 0;
    std::map<Ref, Registration> registrations_;
    std::map<Ref, Handler> handlers_;
    // Keys whose press was reported and whose release was not: X repeats the
    // press while a key is held.
    std::map<int, std::uint32_t> down_;
    Ref nextRef_ = 1;
};

}  // namespace quillet
