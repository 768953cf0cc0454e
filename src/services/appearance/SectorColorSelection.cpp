/*
 * Matches the stored colour against the palette as plain text and leaves reading and writing of
 * hex strings to the conversion helpers, keeping no state.
 */
#include "services/appearance/SectorColorSelection.h"

#include "extensions/ColorHex.h"
#include "models/OrbikItem.h"

namespace quillet::SectorColorSelection {

std::optional<std::size_t> selectedPaletteIndex(const QString& selectedHex) {
    const auto& palette = OrbikItem::sectorPalette();
    // Should a string occur twice, the first position wins.
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == selectedHex) return i;
    return std::nullopt;
}

QColor initialCustomColor(const QString& selectedHex, const QColor& standardBlue) {
    return colorFromHex(selectedHex, standardBlue);
}

std::optional<QString> hexForCustomPick(const QColor& colour) { return toHex(colour); }

}  // namespace quillet::SectorColorSelection
