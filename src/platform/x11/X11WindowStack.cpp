#include "platform/x11/X11WindowStack.h"

#include <algorithm>

#include "platform/x11/X11Connection.h"

// Xlib defines names (Bool, Status, None, KeyPress...) that clash with Qt: it comes last.
#include <X11/Xlib.h>

namespace quillet {

namespace {
// A source indication of 2 says the request comes from a pager or task bar:
// window managers obey it instead of treating it as focus stealing.
constexpr long pagerSource = 2;
constexpr unsigned long allDesktops = 0xFFFFFFFF;
}  // namespace

X11WindowStack::X11WindowStack(std::shared_ptr<X11Connection> connection) : x11_(std::move(connection)) {}

bool X11WindowStack::canActivateWindows() const {
    if (!x11_ || !x11_->display()) return false;
    const auto supported = x11_->atoms(x11_->root(), "_NET_SUPPORTED");
    return std::find(supported.begin(), supported.end(), x11_->atom("_NET_ACTIVE_WINDOW")) != supported.end();
}

std::optional<int> X11WindowStack::desktopOf(WindowNumber window) const {
    const auto desktop = x11_->cardinal(window, "_NET_WM_DESKTOP");
    if (!desktop || (*desktop & 0xFFFFFFFF) == allDesktops) return std::nullopt;
    return static_cast<int>(*desktop);
}

std::vector<WindowInfo> X11WindowStack::windows() const {
    if (!x11_ || !x11_->display()) return {};
    auto stacking = x11_->cardinals(x11_->root(), "_NET_CLIENT_LIST_STACKING");
    // The hint lists bottom to top; callers want the frontmost first.
    std::reverse(stacking.begin(), stacking.end());
    const Atom normal = x11_->atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const Atom dialog = x11_->atom("_NET_WM_WINDOW_TYPE_DIALOG");
    const Atom hidden = x11_->atom("_NET_WM_STATE_HIDDEN");
    std::vector<WindowInfo> result;
    for (unsigned long number : stacking) {
        const auto pid = x11_->processOf(number);
        if (!pid) continue;
        WindowInfo info;
        info.number = static_cast<WindowNumber>(number);
        info.ownerPID = *pid;
        const auto types = x11_->atoms(number, "_NET_WM_WINDOW_TYPE");
        const Atom type = types.empty() ? normal : types.front();
        info.isStandard = type == normal;
        info.layer = (type == normal || type == dialog) ? 0 : 1;
        if (auto opacity = x11_->cardinal(number, "_NET_WM_WINDOW_OPACITY"))
            info.alpha = static_cast<double>(*opacity & 0xFFFFFFFF) / 0xFFFFFFFF;
        const auto states = x11_->atoms(number, "_NET_WM_STATE");
        info.isMinimized = std::find(states.begin(), states.end(), hidden) != states.end();
        info.desktop = desktopOf(info.number);
        x11_->trapped([&] {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(x11_->display(), number, &attributes)) return;
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(x11_->display(), number, x11_->root(), 0, 0, &x, &y, &child);
            info.bounds = QRectF(x, y, attributes.width, attributes.height);
        });
        result.push_back(info);
    }
    return result;
}

int X11WindowStack::activate(WindowNumber window) {
    if (!x11_ || !x11_->display()) return BadImplementation;
    if (!x11_->windowExists(window)) return BadWindow;
    x11_->sendRootMessage(window, "_NET_ACTIVE_WINDOW", {pagerSource, CurrentTime, 0});
    return 0;
}

bool X11WindowStack::raise(WindowNumber window) {
    if (!x11_ || !x11_->display() || !x11_->windowExists(window)) return false;
    const auto desktop = desktopOf(window);
    const auto current = currentDesktop();
    if (desktop && current && *desktop != *current) return false;
    return x11_->trapped([&] { XRaiseWindow(x11_->display(), window); }) == 0;
}

bool X11WindowStack::exists(WindowNumber window) const { return x11_ && x11_->windowExists(window); }

void X11WindowStack::restore(WindowNumber window) {
    if (!x11_ || !x11_->display()) return;
    // Mapping an iconic window asks the window manager to make it normal.
    x11_->trapped([&] { XMapWindow(x11_->display(), window); });
}

std::optional<int> X11WindowStack::currentDesktop() const {
    if (!x11_ || !x11_->display()) return std::nullopt;
    if (auto desktop = x11_->cardinal(x11_->root(), "_NET_CURRENT_DESKTOP")) return static_cast<int>(*desktop);
    return std::nullopt;
}

void X11WindowStack::switchToDesktop(int desktop) {
    if (!x11_ || !x11_->display()) return;
    x11_->sendRootMessage(x11_->root(), "_NET_CURRENT_DESKTOP", {desktop, CurrentTime});
}

void X11WindowStack::moveToDesktop(WindowNumber window, int desktop) {
    if (!x11_ || !x11_->display()) return;
    // Waits for the server: what the toolkit asks next about the window, on
    // a connection of its own (an activation), reaches the window manager
    // after the move, not while the window is still on the other desktop.
    x11_->trapped([&] { x11_->sendRootMessage(window, "_NET_WM_DESKTOP", {desktop, pagerSource}); });
}

}  // namespace quillet
