/*
 * Passes key events from an installed keyboard tap to the menu callbacks. start() builds the
 * matcher, installs the tap and applies the switcher policy; handle() then decides for each event
 * whether it is swallowed and queues the callbacks through the scheduler. The tap's callback finds
 * its instance through sharedTap, so events reach the instance that set it last. port_ records a
 * successful install and gates enabling, uninstalling and the policy. Secure input, the key grab
 * backup and the two Command-Tab claims together decide whether the native switcher is suspended.
 */
#include "services/triggers/HotkeyHIDTap.h"

#include "logging/PieLog.h"
#include "services/triggers/NativeAppSwitcher.h"
#include "services/triggers/SwitcherPolicy.h"
#include "services/triggers/TriggerRules.h"

namespace quillet {

namespace {
HotkeyHIDTap* sharedTap = nullptr;
constexpr double secureInputInterval = 1.0;
}  // namespace

HotkeyHIDTap::HotkeyHIDTap(std::shared_ptr<KeyboardTap> tap, std::shared_ptr<Scheduler> scheduler)
    : tap_(std::move(tap)), scheduler_(std::move(scheduler)) {}

HotkeyHIDTap::~HotkeyHIDTap() {
    stop();
    if (sharedTap == this) sharedTap = nullptr;
}

HotkeyHIDTap* HotkeyHIDTap::shared() { return sharedTap; }

bool HotkeyHIDTap::requiresAccessibility(const std::vector<Orbik>& menus) {
    return TriggerRules::requiresTap(menus);
}

void HotkeyHIDTap::start(const std::vector<Orbik>& menus) {
    stop();
    bindings_ = TapMatcher(menus);
    // stop() has already removed the previous tap, so menus without a tap trigger leave nothing
    // installed and sharedTap null.
    if (bindings_.isEmpty()) return;

    sharedTap = this;
    std::vector<HotkeyConfig> combinations;
    for (const auto& binding : bindings_.bindings()) combinations.push_back({binding.keyCode, binding.carbonModifiers});
    // The callback captures nothing and asks shared() at each event, so once stop() or the
    // destructor has cleared the pointer, a late event is passed on instead of reaching a dead
    // instance.
    const bool created = tap_->install(combinations, [](const TapEvent& event) {
        auto* tap = HotkeyHIDTap::shared();
        return tap ? tap->handle(event) : false;
    });
    if (!created) {
        qCCritical(PieLog::hotkey(), "keyboard tap unavailable: no X display to grab keys on");
        return;
    }
    // Must be set before applySwitcherPolicy() below, which returns at once while it is false.
    port_ = true;
    tap_->setEnabled(true);

    claimsCommandTab_ = bindings_.claimsCommandTab();
    claimsCommandShiftTab_ = bindings_.claimsCommandShiftTab();
    // Read before the policy runs, and kept as the value that the first tick compares with.
    secureInputActive_ = tap_->isSecureEventInputEnabled();
    applySwitcherPolicy();
    if (claimsCommandTab_ || claimsCommandShiftTab_) startSecureInputWatch();
}

void HotkeyHIDTap::stop() {
    secureInputTimer_.cancel();
    secureInputTimer_ = {};
    setCarbonBacksUpCommandTab(false);
    claimsCommandTab_ = false;
    claimsCommandShiftTab_ = false;
    // Has to follow the reset of the backup flag: port_ and the claims are still set there, so
    // setCarbonBacksUpCommandTab() runs the policy and may suspend the switcher once more.
    NativeAppSwitcher::restore();
    if (port_) {
        tap_->setEnabled(false);
        tap_->uninstall();
    }
    port_ = false;
    bindings_ = TapMatcher();
    standaloneFn_.reset();
    if (sharedTap == this) sharedTap = nullptr;
}

void HotkeyHIDTap::setCarbonBacksUpCommandTab(bool backsUp) {
    carbonBacksUpCommandTab_ = backsUp;
    applySwitcherPolicy();
}

bool HotkeyHIDTap::deliversKeyEvents() const { return port_ && tap_->deliversKeyEvents(); }

void HotkeyHIDTap::applySwitcherPolicy() {
    if (!port_) return;
    auto suspension = SwitcherPolicy::decide(secureInputActive_, carbonBacksUpCommandTab_, claimsCommandTab_,
                                             claimsCommandShiftTab_);
    if (suspension)
        NativeAppSwitcher::suspend(suspension->commandTab, suspension->commandShiftTab);
    else
        NativeAppSwitcher::restore();
}

void HotkeyHIDTap::report(const Callback HotkeyHIDTap::*callback, std::vector<std::uint32_t> indices) {
    // Reported after the tap has returned its decision, so a slow handler
    // never holds up the keyboard.
    scheduler_->post([this, callback, indices = std::move(indices), alive = std::weak_ptr<int>(lifetime_)] {
        // The weak pointer expires with the instance, so a report still queued at destruction is
        // dropped before `this` is used.
        if (!alive.lock()) return;
        if (const auto& handler = this->*callback) handler(indices);
    });
}

bool HotkeyHIDTap::handle(const TapEvent& event) {
    switch (event.type) {
    case TapEvent::Type::disabledByTimeout:
    case TapEvent::Type::disabledByUserInput:
        qCCritical(PieLog::hotkey(), "keyboard tap switched off (%u), switching it on again",
                   static_cast<unsigned>(event.type));
        if (port_) tap_->setEnabled(true);
        return false;
    case TapEvent::Type::keyDown:
    case TapEvent::Type::keyUp: {
        const auto* binding = bindings_.match(event.keyCode, event.flags);
        if (!binding) return false;
        report(event.type == TapEvent::Type::keyDown ? &HotkeyHIDTap::onPressed : &HotkeyHIDTap::onReleased,
               binding->indices);
        // Both the press and the release of a matched key are swallowed, and the decision does not
        // depend on whether a callback is set.
        return true;
    }
    case TapEvent::Type::flagsChanged:
        return handleStandaloneFn(event);
    }
    return false;
}

bool HotkeyHIDTap::handleStandaloneFn(const TapEvent& event) {
    auto indices = bindings_.standaloneFnIndices();
    // With no menu on the bare Fn key the event passes through and standaloneFn_ is not advanced.
    if (indices.empty()) return false;
    const auto outcome = standaloneFn_.handle(event.keyCode, event.flags);
    // An outcome carries one report value, so at most one of these two lines moves the indices
    // away.
    if (outcome.report == StandaloneFnState::Report::pressed) report(&HotkeyHIDTap::onPressed, std::move(indices));
    if (outcome.report == StandaloneFnState::Report::released) report(&HotkeyHIDTap::onReleased, std::move(indices));
    return outcome.consumed;
}

void HotkeyHIDTap::startSecureInputWatch() {
    if (secureInputActive_) qCInfo(PieLog::hotkey(), "secure input is on at start");
    // Polled, since nothing announces it; and only where it exists, so a
    // program at rest does not wake every second for nothing.
    if (tap_->hasSecureEventInput()) armSecureInputTick();
}

void HotkeyHIDTap::armSecureInputTick() {
    // Each tick is a single delayed call that arms the next one. Storing the newest handle lets
    // stop() cancel the pending tick and so end the chain.
    secureInputTimer_ = scheduler_->postAfter(secureInputInterval, [this, alive = std::weak_ptr<int>(lifetime_)] {
        if (!alive.lock()) return;
        const bool active = tap_->isSecureEventInputEnabled();
        // The policy runs only on a change: on, on, off at three ticks after a start with it off
        // gives two runs, at the first and the third.
        if (active != secureInputActive_) {
            secureInputActive_ = active;
            qCInfo(PieLog::hotkey(), "secure input %s, key grab backup=%s", active ? "on" : "off",
                   carbonBacksUpCommandTab_ ? "true" : "false");
            applySwitcherPolicy();
        }
        armSecureInputTick();
    });
}

}  // namespace quillet
