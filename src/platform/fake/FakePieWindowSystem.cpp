/*
 * Delivers keys, modifier changes and screen changes to monitors, and plays out the keyboard
 * freeze around a trigger. Unfrozen events are applied at once; during a freeze, keys and modifier
 * changes queue in order. The freeze ends in thaw(), which replays the queue to the monitors, or
 * in giveBack(), which hands the keys to the applications. Tokens come from one growing counter,
 * so the last entry of a map is its newest monitor.
 */
#include "platform/fake/FakePieWindowSystem.h"

#include "platform/Scheduler.h"

namespace quillet {

FakePieWindowSystem::FakePieWindowSystem(std::shared_ptr<Scheduler> scheduler) : scheduler_(std::move(scheduler)) {}

void FakePieWindowSystem::later(std::function<void()> task) {
    if (!scheduler_) {
        task();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Posted tasks capture `this`, so they check `alive` first: once the object is destroyed, the
    // weak pointer no longer locks and the task does nothing.
    scheduler_->post([alive, task = std::move(task)] {
        if (alive.lock()) task();
    });
}

std::optional<PieWindowSystem::MonitorToken> FakePieWindowSystem::addKeyMonitor(std::uint64_t window,
                                                                                KeyHandler handler,
                                                                                std::function<void()> onLost) {
    if (refusesKeys) return std::nullopt;
    const MonitorToken token = nextToken_++;
    keyMonitors_[token] = {window, std::move(handler), std::move(onLost)};
    if (frozen_) {
        // This monitor takes over the hold. Clearing the flag makes the hold's own posted turn
        // return early, so the freeze lasts until this monitor's turn.
        holdPending_ = false;
        taker_ = token;
        // Its grab is taken once the window is on the screen.
        later([this, token] { thaw(token); });
    }
    return token;
}

std::optional<PieWindowSystem::MonitorToken> FakePieWindowSystem::addModifierMonitor(ModifierHandler handler) {
    const MonitorToken token = nextToken_++;
    modifierMonitors_[token] = std::move(handler);
    return token;
}

void FakePieWindowSystem::removeMonitor(MonitorToken token) {
    // Only the monitor that took the hold gives the keys back. While a hold is still pending,
    // endHold() decides instead.
    if (keyMonitors_.erase(token) > 0 && frozen_ && !holdPending_ && taker_ == token) giveBack();
    modifierMonitors_.erase(token);
    screenObservers_.erase(token);
}

bool FakePieWindowSystem::holdKeysForTrigger(std::int64_t keyCode, std::uint64_t modifierFlags) {
    holdsFor.emplace_back(keyCode, modifierFlags);
    if (refusesKeys) return false;
    if (!frozen_) modifiers_ = modifierFlags;
    frozen_ = true;
    holdPending_ = true;
    // Numbers the hold so an older turn cannot end a newer one: after holds 1 and 2, endHold(1)
    // finds `hold_` at 2 and returns, and endHold(2) does the work.
    const std::uint64_t hold = ++hold_;
    later([this, hold] { endHold(hold); });
    return true;
}

void FakePieWindowSystem::endHold(std::uint64_t hold) {
    if (hold != hold_ || !holdPending_) return;
    holdPending_ = false;
    if (keyMonitors_.empty()) {
        giveBack();
        return;
    }
    const MonitorToken token = keyMonitors_.rbegin()->first;
    taker_ = token;
    thaw(token);
}

void FakePieWindowSystem::thaw(MonitorToken token) {
    // A turn may arrive late: its monitor may be gone, a newer one may have become the taker, or a
    // new hold may be pending. In each case the queue is left alone.
    if (!frozen_ || holdPending_ || taker_ != token || !keyMonitors_.contains(token)) return;
    frozen_ = false;
    while (!held_.empty()) {
        // Copied and popped before it is applied, because a handler may change `held_` while it
        // runs.
        const Held next = held_.front();
        held_.pop_front();
        apply(next);
    }
}

void FakePieWindowSystem::giveBack() {
    frozen_ = false;
    for (const Held& held : held_) {
        // Keys are recorded for the applications; modifier changes only update the current flags,
        // without telling the modifier monitors.
        if (const auto* key = std::get_if<PieKeyEvent>(&held)) givenBack.push_back(*key);
        else modifiers_ = std::get<std::uint64_t>(held);
    }
    held_.clear();
}

namespace {

// Handlers may add or remove monitors while they run, so each delivery works
// on a copy of the tokens and skips monitors removed by an earlier handler.
template <typename Monitors, typename Call>
void deliverToEach(Monitors& monitors, Call call) {
    std::vector<PieWindowSystem::MonitorToken> tokens;
    for (const auto& entry : monitors) tokens.push_back(entry.first);
    for (auto token : tokens) {
        auto found = monitors.find(token);
        if (found == monitors.end()) continue;
        // The copy keeps the handler alive while it runs, even if it removes its own monitor.
        auto monitor = found->second;
        call(monitor);
    }
}

}  // namespace

void FakePieWindowSystem::apply(const Held& held) {
    if (const auto* key = std::get_if<PieKeyEvent>(&held)) {
        deliverToEach(keyMonitors_, [&](const KeyMonitor& monitor) { monitor.handler(*key); });
        return;
    }
    modifiers_ = std::get<std::uint64_t>(held);
    deliverToEach(modifierMonitors_, [&](const ModifierHandler& handler) { handler(modifiers_); });
}

std::optional<PieWindowSystem::MonitorToken> FakePieWindowSystem::addScreenChangeObserver(
    std::function<void()> onChange) {
    const MonitorToken token = nextToken_++;
    screenObservers_[token] = std::move(onChange);
    return token;
}

void FakePieWindowSystem::sendKey(const PieKeyEvent& event) {
    if (frozen_) held_.push_back(event);
    else apply(event);
}

void FakePieWindowSystem::setModifiers(std::uint64_t flags) {
    if (frozen_) held_.push_back(flags);
    else apply(flags);
}

void FakePieWindowSystem::changeScreens() {
    deliverToEach(screenObservers_, [](const std::function<void()>& handler) { handler(); });
}

void FakePieWindowSystem::takeKeyboardAway() {
    if (frozen_) giveBack();
    // Callbacks are collected before the map is cleared, which destroys the monitors, and run
    // after it. Each one thus finds its monitor already gone, even without a scheduler, when
    // later() runs it at once.
    std::vector<std::function<void()>> toTell;
    for (const auto& [token, monitor] : keyMonitors_)
        if (monitor.onLost) toTell.push_back(monitor.onLost);
    keyMonitors_.clear();
    for (auto& onLost : toTell) later(std::move(onLost));
}

std::optional<std::uint64_t> FakePieWindowSystem::keyboardHolder() const {
    if (keyMonitors_.empty()) return std::nullopt;
    return keyMonitors_.rbegin()->second.window;
}

}  // namespace quillet
