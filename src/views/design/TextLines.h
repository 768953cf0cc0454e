#pragma once

#include <vector>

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

// How high each of `lines` is, one under the other, in `font` and the fonts
// it falls back on for letters it lacks: at least the font's own line
// spacing (its height, for the first), more where a fallback font's lines are
// taller, as Arabic's and Urdu's are. Each line's height is measured once
// for a font at the screen's scale, and kept.
std::vector<double> lineHeights(const QStringList& lines, const QFont& font);
double linesHeight(const QStringList& lines, const QFont& font);

// How high a control of the fields' look is with `lines` of `font`: the
// fields' own height for one, the lines with a little room above and below
// for more.
int fieldHeight(const QStringList& lines, const QFont& font);

// What a text's measures depend on besides the text and the font: the
// resolution and scale of the screen fonts are sized for, and the fonts
// there are to fall back on. A measure kept under another is stale.
struct TextMeasureContext {
    double scale = 0;
    int fontsGeneration = 0;
    bool operator==(const TextMeasureContext&) const = default;
};
TextMeasureContext textMeasureContext();

}  // namespace quillet
