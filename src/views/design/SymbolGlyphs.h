#pragma once

#include <optional>

#include <QFont>
#include <QString>
#include <QStringView>

// Symbol names as icon strings and controls use them ("gearshape",
// "xmark.square", ...) drawn from the Material Icons font.
namespace quillet::SymbolGlyphs {

// The Material Icons code point for a symbol name; none for a name without
// a glyph, which callers draw as the placeholder.
std::optional<char32_t> glyph(QStringView symbolName);

// The icon font at `points`, without fallback to other fonts so that a
// missing glyph never turns into a letter.
QFont font(double points);

// Whether the icon font could be found on this system.
bool fontAvailable();

}  // namespace quillet::SymbolGlyphs
