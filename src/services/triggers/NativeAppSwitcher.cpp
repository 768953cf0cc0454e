/*
 * Keeps a process-wide set of the system shortcuts it has switched off. suspend() moves that set
 * to the wanted one by touching only the differences, and restore() empties it by switching each
 * remembered shortcut on again.
 */
#include "services/triggers/NativeAppSwitcher.h"

#include "platform/Platform.h"
#include "platform/SymbolicHotkeys.h"

namespace quillet::NativeAppSwitcher {

namespace {

std::set<std::int32_t>& disabled() {
    static std::set<std::int32_t> keys;
    return keys;
}

// Without a way to switch the system's shortcuts the bookkeeping still runs,
// so that a later restore() stays balanced.
void setEnabled(std::int32_t id, bool enabled) {
    if (!Platform::isInstalled()) return;
    const auto& hotkeys = Platform::shared().symbolicHotkeys;
    if (hotkeys && hotkeys->isAvailable()) hotkeys->setEnabled(id, enabled);
}

}  // namespace

void suspend(bool commandTab, bool commandShiftTab) {
    std::set<std::int32_t> wanted;
    if (commandTab) wanted.insert(commandTabHotkey);
    if (commandShiftTab) wanted.insert(commandShiftTabHotkey);
    // Compares the old set with the wanted one, so the old set must stay untouched until both
    // loops are done. Going from {1, 2} to {1} switches 2 on again and leaves 1 alone.
    for (auto id : disabled())
        if (!wanted.contains(id)) setEnabled(id, true);
    for (auto id : wanted)
        if (!disabled().contains(id)) setEnabled(id, false);
    disabled() = std::move(wanted);
}

void restore() {
    for (auto id : disabled()) setEnabled(id, true);
    disabled().clear();
}

const std::set<std::int32_t>& disabledKeys() { return disabled(); }

}  // namespace quillet::NativeAppSwitcher
