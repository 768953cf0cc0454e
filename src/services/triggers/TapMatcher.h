#pragma once

#include <cstdint>
#include <vector>

#include "models/Orbik.h"

namespace quillet {

// The keyboard tap's table of triggers: which key events are triggers, and of
// which menus.
class TapMatcher {
public:
    struct Binding {
        std::int64_t keyCode = 0;
        std::int64_t carbonModifiers = 0;
        // The menus bound to this combination, in menu order.
        std::vector<std::uint32_t> indices;
        bool isStandaloneFn = false;

        bool operator==(const Binding&) const = default;
    };

    TapMatcher() = default;
    // One binding per combination that an active menu needs the tap for.
    explicit TapMatcher(const std::vector<Orbik>& menus);

    const std::vector<Binding>& bindings() const { return bindings_; }
    bool isEmpty() const { return bindings_.empty(); }

    // The binding a key down or up with these event flags triggers; only the
    // five trigger modifiers count, and they must match exactly.
    const Binding* match(std::int64_t keyCode, std::uint64_t eventFlags) const;

    // The menus bound to the Fn/Globe key alone; empty when none is.
    std::vector<std::uint32_t> standaloneFnIndices() const;

    // Exactly Command-Tab / Command-Shift-Tab is a trigger, so the system's
    // switcher must give way.
    bool claimsCommandTab() const;
    bool claimsCommandShiftTab() const;

private:
    bool claims(std::int64_t mask) const;

    std::vector<Binding> bindings_;
};

}  // namespace quillet
