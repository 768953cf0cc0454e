/*
 * Simulates a global hotkey service with three maps: registrations, event handlers, and
 * combinations held by another program. Registering and rechecking consult the held combinations,
 * while a press or release looks up the matching registration and passes its id to the handlers.
 * Holding a combination does not touch an existing registration until recheck() runs.
 */
#include "platform/fake/FakeHotkeyService.h"

namespace quillet {

HotkeyService::Outcome FakeHotkeyService::registerHotkey(std::int64_t keyCode, std::int64_t carbonModifiers,
                                                         std::uint32_t id) {
    // Checked before the duplicates below, so a combination that is both held elsewhere and
    // registered here reports the hold.
    if (const auto held = heldElsewhere_.find({keyCode, carbonModifiers}); held != heldElsewhere_.end())
        return {std::nullopt, held->second};
    // A second registration of the same combination gets an outcome with neither a ref nor a hold,
    // even under another id.
    for (const auto& [ref, registration] : registrations_)
        if (registration.keyCode == keyCode && registration.carbonModifiers == carbonModifiers) return {};
    // Registrations and handlers draw from one counter, so a ref names one or the other, not both.
    const Ref ref = nextRef_++;
    registrations_[ref] = {keyCode, carbonModifiers, id};
    return {ref, std::nullopt};
}

void FakeHotkeyService::unregisterHotkey(Ref ref) {
    // Counts only refs that were registered; an unknown ref or a repeated call leaves the count
    // alone.
    if (registrations_.erase(ref)) ++unregistrations_;
}

HotkeyService::Outcome FakeHotkeyService::recheck(Ref ref) {
    const auto registration = registrations_.find(ref);
    if (registration == registrations_.end()) return {};
    const auto held = heldElsewhere_.find({registration->second.keyCode, registration->second.carbonModifiers});
    if (held == heldElsewhere_.end()) return {ref, std::nullopt};
    // Ends `registration`, but `held` points into the other map and stays valid for the return.
    unregisterHotkey(ref);
    return {std::nullopt, held->second};
}

HotkeyService::Ref FakeHotkeyService::installHandler(Handler handler) {
    const Ref ref = nextRef_++;
    handlers_[ref] = std::move(handler);
    return ref;
}

void FakeHotkeyService::removeHandler(Ref ref) { handlers_.erase(ref); }

void FakeHotkeyService::holdElsewhere(std::int64_t keyCode, std::int64_t carbonModifiers, TriggerHold hold) {
    heldElsewhere_[{keyCode, carbonModifiers}] = hold;
}

void FakeHotkeyService::letGo(std::int64_t keyCode, std::int64_t carbonModifiers) {
    heldElsewhere_.erase({keyCode, carbonModifiers});
}

void FakeHotkeyService::changeKeyHolders() {
    if (onKeyHoldersChanged) onKeyHoldersChanged();
}

bool FakeHotkeyService::press(std::int64_t keyCode, std::int64_t carbonModifiers) {
    return send(EventKind::pressed, keyCode, carbonModifiers);
}

bool FakeHotkeyService::release(std::int64_t keyCode, std::int64_t carbonModifiers) {
    return send(EventKind::released, keyCode, carbonModifiers);
}

bool FakeHotkeyService::send(EventKind kind, std::int64_t keyCode, std::int64_t carbonModifiers) {
    for (const auto& [ref, registration] : registrations_) {
        if (registration.keyCode != keyCode || registration.carbonModifiers != carbonModifiers) continue;
        deliver(kind, registration.id);
        // Returning here also keeps the loop from advancing an iterator that a handler may have
        // erased. One match is enough, since duplicates are refused.
        return true;
    }
    return false;
}

void FakeHotkeyService::deliver(EventKind kind, std::uint32_t id) {
    // A handler may unregister everything while it runs.
    auto handlers = handlers_;
    // Walking the copy means a handler removed during the event is still called, and one added
    // waits for the next event.
    for (const auto& [ref, handler] : handlers) handler(kind, id);
}

std::vector<FakeHotkeyService::Registration> FakeHotkeyService::registrations() const {
    std::vector<Registration> result;
    for (const auto& [ref, registration] : registrations_) result.push_back(registration);
    return result;
}

}  // namespace quillet
