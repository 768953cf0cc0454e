#include "platform/x11/X11HotkeyService.h"

#include "models/VirtualKeyCodes.h"
#include "platform/PieWindowSystem.h"
#include "platform/x11/WindowManagerHandovers.h"

namespace quillet {

namespace {
// The keyboard tap listens first; it may keep a key from the hotkeys.
constexpr int hotkeyListenerOrder = 10;
}  // namespace

X11HotkeyService::X11HotkeyService(std::shared_ptr<X11KeyGrabs> grabs,
                                   std::unique_ptr<WindowManagerHandovers> windowManagers,
                                   std::shared_ptr<PieWindowSystem> pieKeys)
    : grabs_(std::move(grabs)), windowManagers_(std::move(windowManagers)), pieKeys_(std::move(pieKeys)) {
    listener_ = grabs_->addListener(hotkeyListenerOrder, [this](const X11KeyGrabs::KeyEvent& event) { return handle(event); });
    if (windowManagers_)
        windowManagers_->onSettled = [this] {
            if (onKeyHoldersChanged) onKeyHoldersChanged();
        };
}

X11HotkeyService::~X11HotkeyService() {
    grabs_->removeListener(listener_);
    for (const auto& [ref, registration] : registrations_)
        grabs_->ungrab(registration.xKeycode, registration.modifiers);
}

HotkeyService::Outcome X11HotkeyService::registerHotkey(std::int64_t keyCode, std::int64_t carbonModifiers,
                                                        std::uint32_t id) {
    const auto modifiers = X11KeyGrabs::modifiersOf(carbonModifiers);
    const auto xKeycode = VirtualKeyCodes::toXKeycode(keyCode);
    if (!modifiers || !xKeycode) return {};
    for (const auto& [ref, registration] : registrations_)
        if (registration.xKeycode == *xKeycode && registration.modifiers == *modifiers) return {};
    const auto result = grabs_->grab(*xKeycode, *modifiers);
    if (result != X11KeyGrabs::GrabResult::grabbed) return {std::nullopt, X11KeyGrabs::holdOf(result)};
    const Ref ref = nextRef_++;
    registrations_[ref] = {*xKeycode, *modifiers, id};
    return {ref, std::nullopt};
}

void X11HotkeyService::unregisterHotkey(Ref ref) {
    auto it = registrations_.find(ref);
    if (it == registrations_.end()) return;
    grabs_->ungrab(it->second.xKeycode, it->second.modifiers);
    registrations_.erase(it);
}

HotkeyService::Outcome X11HotkeyService::recheck(Ref ref) {
    const auto it = registrations_.find(ref);
    if (it == registrations_.end()) return {};
    const auto hold = X11KeyGrabs::holdOf(grabs_->recheck(it->second.xKeycode, it->second.modifiers));
    if (!hold) return {ref, std::nullopt};
    // Its keys go to the other program now; a grab kept would only take
    // them back at random, whenever that program grabs again.
    unregisterHotkey(ref);
    return {std::nullopt, hold};
}

HotkeyService::Ref X11HotkeyService::installHandler(Handler handler) {
    const Ref ref = nextRef_++;
    handlers_[ref] = std::move(handler);
    return ref;
}

void X11HotkeyService::removeHandler(Ref ref) { handlers_.erase(ref); }

bool X11HotkeyService::handle(const X11KeyGrabs::KeyEvent& event) {
    if (!event.press) {
        // The release counts whatever modifiers are still held: they are
        // often let go before the key.
        auto down = down_.find(event.xKeycode);
        if (down == down_.end()) return false;
        const auto id = down->second;
        down_.erase(down);
        deliver(EventKind::released, id);
        return true;
    }
    for (const auto& [ref, registration] : registrations_) {
        if (registration.xKeycode != event.xKeycode || registration.modifiers != event.modifiers) continue;
        // A key held since before its grab repeats into the grab: that is
        // no press of the combination, and opens nothing.
        if (!down_.contains(event.xKeycode) && !event.repeat) {
            down_[event.xKeycode] = registration.id;
            deliver(EventKind::pressed, registration.id);
            // Keys typed right after a trigger are the pie's, also before it
            // shows: the keyboard its grab froze stays so for the pie.
            if (pieKeys_ && pieKeys_->holdKeysForTrigger(VirtualKeyCodes::fromXKeycode(event.xKeycode).value_or(-1),
                                                         X11KeyGrabs::eventFlagsOf(event.modifiers)))
                grabs_->keepKeyboardFrozen();
        }
        return true;
    }
    // A repeat arrives with the same modifiers unless they changed meanwhile.
    return down_.contains(event.xKeycode);
}

void X11HotkeyService::deliver(EventKind kind, std::uint32_t id) {
    // A handler may re-register everything while it runs.
    auto handlers = handlers_;
    for (const auto& [ref, handler] : handlers) handler(kind, id);
}

}  // namespace quillet
