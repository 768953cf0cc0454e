#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace quillet {

// The lines `text` takes in `font` when no line may be wider than `width`:
// broken between words and, where a script has no spaces or a word is
// longer than the line, between letters. With `maximumLines` (0: as many as
// it needs) the last line allowed takes the rest of the text, cut at its end
// with an ellipsis.
QStringList textLines(const QString& text, const QFont& font, double width, int maximumLines = 0);

// A control's label: one line while it fits `width` (or while the control
// has no width yet, before it is laid out), else as many as textLines()
// makes of it.
QStringList fittedLines(const QString& text, const QFont& font, double width);

// How wide `text` is in `font` as textLines() lays it out with room to
// spare: its widest line, where the text breaks lines itself. A painter
// lays text out the same way, which can take a little more than the sum of
// its letters' advances.
double lineWidth(const QString& text, const QFont& font);

// The narrowest width `text` takes in `font` with no word broken: its
// widest word, or letter where a script has no spaces.
double widestWord(const QString& text, const QFont& font);

// The least whole width at which `text` takes no more than `maximumLines`
// lines with no word broken (0: as many lines as it needs).
int narrowestWidth(const QString& text, const QFont& font, int maximumLines);

// How high a control of the fields' look is with `lines` lines of `font`:
// the fields' own height for one, the lines with a little room above and
// below for more.
int fieldHeight(qsizetype lines, const QFont& font);

}  // namespace quillet
