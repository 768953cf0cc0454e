#pragma once

#include <cstddef>
#include <optional>

#include <QColor>
#include <QString>

// Which swatch of the sector colour picker shows as chosen, and what a
// choice stores. Exactly one swatch is chosen at any time: the palette
// colour whose string the stored one equals character for character, else
// the custom swatch.
namespace quillet::SectorColorSelection {

// The palette colour chosen, by position; none when the custom swatch is.
// Case counts: a palette colour written in lower case is a custom colour.
std::optional<std::size_t> selectedPaletteIndex(const QString& selectedHex);

// The colour the custom swatch offers first: the stored one when it reads,
// else `standardBlue`.
QColor initialCustomColor(const QString& selectedHex, const QColor& standardBlue);

// What a colour picked in the colour dialog stores: "#" and six upper-case
// digits, so a palette colour picked exactly selects its palette swatch.
// None for a colour that has no such form; the stored string then stays.
std::optional<QString> hexForCustomPick(const QColor& colour);

}  // namespace quillet::SectorColorSelection
