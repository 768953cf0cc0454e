#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QStringView>

// Symbol names as icon strings and controls use them ("gearshape",
// "xmark.square", ...) drawn from the Material Icons font.
namespace quillet::SymbolGlyphs {

// The Material Icons code point for a symbol name; none for a name without
// a glyph, which callers draw as the placeholder.
std::optional<char32_t> glyph(QStringView symbolName);

// Every symbol name that has a glyph, in name order: all the program can
// draw.
QStringList names();

// The icon font at `points`, without fallback to other fonts so that a
// missing glyph never turns into a letter.
QFont font(double points);

// The icon font for a symbol set in `textFont`: as large as a symbol looks
// beside text of that font, which is larger than the text's own size since
// the icon glyphs fill only about four fifths of their box.
QFont fontFor(const QFont& textFont);
// The points a symbol is drawn at to look as large as text of `textPoints`.
double pointsBeside(double textPoints);

// A symbol as an icon for menus and buttons, `points` square, in `colour`;
// an empty icon for a name without a glyph.
QIcon icon(QStringView symbolName, double points, const QColor& colour);

// Whether the icon font could be found on this system.
bool fontAvailable();

}  // namespace quillet::SymbolGlyphs
