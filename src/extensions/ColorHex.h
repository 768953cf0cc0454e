#pragma once

#include <optional>

#include <QColor>
#include <QString>
#include <QStringView>

// Hex colour strings as the configuration stores them: "#" and six upper-case
// hexadecimal digits for red, green and blue in sRGB.
namespace quillet {

// Reads a stored colour. Blanks around it and every "#" are dropped, then a
// hexadecimal number is read from the start (an optional "0x" prefix, up to
// the first non-digit); its low 24 bits are red, green and blue. Three digits
// are not expanded and an alpha pair in front is ignored. Nothing readable
// gives no colour.
std::optional<QColor> colorFromHex(QStringView text);

// The same, with the caller's colour for text that cannot be read.
QColor colorFromHex(QStringView text, const QColor& fallback);

// "#RRGGBB" of an opaque sRGB colour; each component times 255, truncated.
// No value for an invalid colour or a component that is not a number.
std::optional<QString> toHex(const QColor& colour);

}  // namespace quillet
