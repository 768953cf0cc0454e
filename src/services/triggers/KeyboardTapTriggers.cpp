/*
 * Matches the tap's events against the menus' bindings and hands the hits to onPressed and
 * onReleased through the scheduler. start() always begins with stop(), so one tap at most is
 * installed per instance, and installed_ guards each later call that needs it. The tap's callback
 * reaches the instance through sharedTap, which start() sets and stop() clears. The hold queries
 * pass through to the tap, which keeps that knowledge itself.
 */
#include "services/triggers/KeyboardTapTriggers.h"

#include <algorithm>

#include "logging/PieLog.h"
#include "services/triggers/NativeAppSwitcher.h"
#include "services/triggers/TriggerRules.h"

namespace quillet {

namespace {
KeyboardTapTriggers* sharedTap = nullptr;
}  // namespace

KeyboardTapTriggers::KeyboardTapTriggers(std::shared_ptr<KeyboardTap> tap, std::shared_ptr<Scheduler> scheduler)
    : tap_(std::move(tap)), scheduler_(std::move(scheduler)) {}

KeyboardTapTriggers::~KeyboardTapTriggers() {
    stop();
    if (sharedTap == this) sharedTap = nullptr;
}

KeyboardTapTriggers* KeyboardTapTriggers::shared() { return sharedTap; }

bool KeyboardTapTriggers::requiresAccessibility(const std::vector<Orbik>& menus) {
    return TriggerRules::requiresTap(menus);
}

void KeyboardTapTriggers::start(const std::vector<Orbik>& menus) {
    stop();
    bindings_ = TapMatcher(menus);
    if (bindings_.isEmpty()) return;

    // Set before install(), so an event that arrives as soon as the tap exists already finds its
    // instance.
    sharedTap = this;
    std::vector<HotkeyConfig> combinations;
    for (const auto& binding : bindings_.bindings()) combinations.push_back({binding.keyCode, binding.carbonModifiers});
    const bool created = tap_->install(combinations, [](const TapEvent& event) {
        auto* tap = KeyboardTapTriggers::shared();
        return tap ? tap->handle(event) : false;
    });
    if (!created) {
        qCCritical(PieLog::hotkey(), "keyboard tap unavailable: no X display to grab keys on");
        // Leaves installed_ false, so holdOf() answers none and stop() does not uninstall a tap
        // that was never created.
        return;
    }
    installed_ = true;
    tap_->setEnabled(true);

    // Done only once the tap is installed; otherwise the system switcher would be off with no tap
    // to serve its keys.
    NativeAppSwitcher::suspend(bindings_.claimsCommandTab(), bindings_.claimsCommandShiftTab());
}

void KeyboardTapTriggers::stop() {
    NativeAppSwitcher::restore();
    if (installed_) {
        tap_->setEnabled(false);
        tap_->uninstall();
    }
    installed_ = false;
    bindings_ = TapMatcher();
    standaloneFn_.reset();
    if (sharedTap == this) sharedTap = nullptr;
}

std::optional<TriggerHold> KeyboardTapTriggers::holdOf(const HotkeyConfig& hotkey) const {
    if (!installed_) return std::nullopt;
    // A local copy, so the search result and end() belong to the same list.
    const auto held = tap_->heldElsewhere();
    const auto found = std::ranges::find(held, hotkey, &HeldTrigger::hotkey);
    return found == held.end() ? std::nullopt : std::optional(found->hold);
}

void KeyboardTapTriggers::checkHolders() {
    if (installed_) tap_->checkHolders();
}

bool KeyboardTapTriggers::deliversKeyEvents() const { return installed_ && tap_->deliversKeyEvents(); }

void KeyboardTapTriggers::report(const Callback KeyboardTapTriggers::*callback, std::vector<std::uint32_t> indices) {
    // Reported after the tap has returned its decision, so a slow handler
    // never holds up the keyboard.
    scheduler_->post([this, callback, indices = std::move(indices), alive = std::weak_ptr<int>(lifetime_)] {
        // A report can outlive the instance in the queue; the expired weak pointer then stops it
        // before `this` is read. The handler itself is looked up at delivery, so the one set at
        // that time is called.
        if (!alive.lock()) return;
        if (const auto& handler = this->*callback) handler(indices);
    });
}

bool KeyboardTapTriggers::handle(const TapEvent& event) {
    switch (event.type) {
    case TapEvent::Type::disabledByTimeout:
    case TapEvent::Type::disabledByUserInput:
        qCCritical(PieLog::hotkey(), "keyboard tap switched off (%u), switching it on again",
                   static_cast<unsigned>(event.type));
        // Turned on again from inside the event, and only while installed, so a late notice after
        // stop() does not revive the tap.
        if (installed_) tap_->setEnabled(true);
        return false;
    case TapEvent::Type::keyDown:
    case TapEvent::Type::keyUp: {
        const auto* binding = bindings_.match(event.keyCode, event.flags);
        // Keys that match no binding are passed on to the other programs.
        if (!binding) return false;
        report(event.type == TapEvent::Type::keyDown ? &KeyboardTapTriggers::onPressed : &KeyboardTapTriggers::onReleased,
               binding->indices);
        return true;
    }
    case TapEvent::Type::flagsChanged:
        return handleStandaloneFn(event);
    }
    return false;
}

bool KeyboardTapTriggers::handleStandaloneFn(const TapEvent& event) {
    auto indices = bindings_.standaloneFnIndices();
    // Returns before standaloneFn_ sees the event, so its state advances only while some menu uses
    // the bare Fn key.
    if (indices.empty()) return false;
    const auto outcome = standaloneFn_.handle(event.keyCode, event.flags);
    if (outcome.report == StandaloneFnState::Report::pressed) report(&KeyboardTapTriggers::onPressed, std::move(indices));
    if (outcome.report == StandaloneFnState::Report::released) report(&KeyboardTapTriggers::onReleased, std::move(indices));
    // Swallowing is decided apart from reporting: an event may be consumed without a report.
    return outcome.consumed;
}

}  // namespace quillet
