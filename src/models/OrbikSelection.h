#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "models/OrbikItem.h"
#include "models/PieSubAction.h"

namespace quillet {

// What the user chose in an open pie: an item of a menu or a command of the
// application in front.
struct OrbikSelection {
    std::variant<OrbikItem, PieSubAction> value;

    static OrbikSelection item(OrbikItem item) { return {std::move(item)}; }
    static OrbikSelection subAction(PieSubAction action) { return {std::move(action)}; }

    const OrbikItem* asItem() const { return std::get_if<OrbikItem>(&value); }
    const PieSubAction* asSubAction() const { return std::get_if<PieSubAction>(&value); }

    // What choosing sector `position` of a pie that shows `items` means: its
    // item, or with commands behind the items the command at that position.
    // None for a position outside the lists or an unavailable command.
    static std::optional<OrbikSelection> at(const std::vector<OrbikItem>& items,
                                            const std::optional<std::vector<PieSubAction>>& commands,
                                            std::optional<int> position);
};

}  // namespace quillet
