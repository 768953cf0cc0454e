#include "models/OrbikSelection.h"

namespace quillet {

std::optional<OrbikSelection> OrbikSelection::at(const std::vector<OrbikItem>& items,
                                                 const std::optional<std::vector<PieSubAction>>& commands,
                                                 std::optional<int> position) {
    if (!position || *position < 0 || static_cast<std::size_t>(*position) >= items.size()) return std::nullopt;
    const auto i = static_cast<std::size_t>(*position);
    if (!commands) return item(items[i]);
    // Commands are matched to sectors by position: both lists are built in one order.
    if (i >= commands->size() || (*commands)[i].kind.is<PieSubAction::Kind::Unavailable>()) return std::nullopt;
    return subAction((*commands)[i]);
}

}  // namespace quillet
