/*
 * Builds a table of key combinations from the active menus that need the tap, then looks key
 * events up in it. Menus sharing a combination share one binding, so a lookup has at most one
 * answer. Bindings for Fn alone sit in the same table but are skipped by match() and claims() and
 * read through standaloneFnIndices().
 */
#include "services/triggers/TapMatcher.h"

#include <algorithm>

#include "models/ModifierMaskConversion.h"
#include "models/ModifierMasks.h"
#include "services/triggers/TriggerRules.h"

namespace quillet {

namespace {
constexpr std::int64_t triggerModifiers = HotkeyMask::command | HotkeyMask::shift | HotkeyMask::option |
                                          HotkeyMask::control | HotkeyMask::function;
}

TapMatcher::TapMatcher(const std::vector<Orbik>& menus) {
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const auto& menu = menus[i];
        if (!TriggerRules::isActive(menu) || !TriggerRules::needsTap(menu.hotkey)) continue;
        // Indices are positions in the whole list, skipped menus counted: if menus 0 and 2 both
        // use Command-Tab and menu 1 is inactive, the result is one binding with indices {0, 2}.
        auto same = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
            return b.keyCode == menu.hotkey.keyCode && b.carbonModifiers == menu.hotkey.carbonModifiers;
        });
        if (same != bindings_.end()) {
            same->indices.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        bindings_.push_back({menu.hotkey.keyCode, menu.hotkey.carbonModifiers, {static_cast<std::uint32_t>(i)},
                             menu.hotkey.isBareFn()});
    }
}

const TapMatcher::Binding* TapMatcher::match(std::int64_t keyCode, std::uint64_t eventFlags) const {
    const std::int64_t mask = ModifierMaskConversion::maskFromEventFlags(eventFlags) & triggerModifiers;
    for (const auto& binding : bindings_)
        if (!binding.isStandaloneFn && binding.keyCode == keyCode && binding.carbonModifiers == mask) return &binding;
    // A returned pointer refers into bindings_, so it must not outlive this matcher or an
    // assignment to it.
    return nullptr;
}

std::vector<std::uint32_t> TapMatcher::standaloneFnIndices() const {
    std::vector<std::uint32_t> indices;
    for (const auto& binding : bindings_)
        if (binding.isStandaloneFn) indices.insert(indices.end(), binding.indices.begin(), binding.indices.end());
    return indices;
}

bool TapMatcher::claims(std::int64_t mask) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [mask](const Binding& b) {
        // The whole mask must be equal: a Command-Option-Tab binding makes neither
        // claimsCommandTab() nor claimsCommandShiftTab() true.
        return !b.isStandaloneFn && b.keyCode == TriggerRules::tabKeyCode && b.carbonModifiers == mask;
    });
}

bool TapMatcher::claimsCommandTab() const { return claims(HotkeyMask::command); }

bool TapMatcher::claimsCommandShiftTab() const { return claims(HotkeyMask::command | HotkeyMask::shift); }

}  // namespace quillet
