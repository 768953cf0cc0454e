#pragma once

#include <variant>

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
};

}  // namespace quillet
