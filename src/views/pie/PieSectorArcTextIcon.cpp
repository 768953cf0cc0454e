#include "views/pie/PieSectorArcTextIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "views/design/DS.h"
#include "views/pie/PiePath.h"

namespace quillet {
namespace {

// The font size at which a text whose length at a size is `lengthAt(size)`
// fits `maxArcLength`, starting from `base`.
double arcTextFittedSize(double base, double maxArcLength, const std::function<double(double)>& lengthAt) {
    const double total0 = lengthAt(base);
    // Text of no width has nothing to shrink, whatever arc it is given.
    double size = total0 > maxArcLength && total0 > 0 ? base * maxArcLength / total0 : base;
    size = std::max(size, PieSectorArcTextIcon::minimumFontSize);
    const double total1 = size != base ? lengthAt(size) : total0;
    // Glyph widths do not scale exactly with the size, so one more step; at
    // the minimum size a long text is drawn longer than the arc, never cut.
    if (total1 > maxArcLength && total0 > 0 && total1 > 0)
        size = std::max(size * maxArcLength / total1, PieSectorArcTextIcon::minimumFontSize);
    return size;
}

bool isLaidLetterByLetter(QChar::Script script) {
    switch (script) {
    case QChar::Script_Unknown:
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// Straight stretches of an outline longer than this are bent in pieces, so
// that a long stroke follows the arc rather than its chord.
constexpr double arcTextBendStep = 2.0;

}  // namespace

std::vector<QString> PieSectorArcTextIcon::characters(const QString& text) {
    const QString trimmed = text.trimmed();
    std::vector<QString> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        result.push_back(trimmed.mid(start, end - start));
        start = end;
    }
    return result;
}

PieSectorArcTextIcon::GlyphAdvances PieSectorArcTextIcon::glyphAdvances(const std::vector<QString>& characters,
                                                                        double fontSize, const Measure& measure) {
    GlyphAdvances result;
    const double tracking = 0.02 * fontSize;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // No tracking after the last character keeps the visible text centred.
        const double advance = measure(characters[i], fontSize) + (i + 1 < characters.size() ? tracking : 0);
        result.widths.push_back(advance);
        result.total += advance;
    }
    return result;
}

PieSectorArcTextIcon::ArcLayout PieSectorArcTextIcon::computeLayout(const std::vector<QString>& characters,
                                                                    double maxArcLength,
                                                                    const Measure& measure) const {
    const double size = arcTextFittedSize(baseFontSize, maxArcLength, [&](double at) {
        return glyphAdvances(characters, at, measure).total;
    });
    const GlyphAdvances final = glyphAdvances(characters, size, measure);
    ArcLayout layout{size, final.total, {}};
    double before = 0;
    for (double width : final.widths) {
        layout.centers.push_back(before + width / 2);
        before += width;
    }
    return layout;
}

double PieSectorArcTextIcon::Bend::angleAt(double x) const { return start + direction * x / radius; }

QPointF PieSectorArcTextIcon::Bend::map(QPointF linePoint) const {
    // Down the line is towards the centre where the text runs with the
    // angles (tops outward), away from it where it runs against them.
    return PiePath::pointAt(center, radius - direction * (linePoint.y() - middle), angleAt(linePoint.x()));
}

PieSectorArcTextIcon::Placement PieSectorArcTextIcon::arcGlyphs(const Measure& measure) const {
    const std::vector<QString> chars = characters(text);
    // A text on a circle of no radius has no arc to follow.
    if (chars.empty() || !(radialDistance > 0) || !std::isfinite(radialDistance)) return {};
    const auto angles = PiePath::normalizedSpan(startAngle, endAngle);
    if (!angles) return {};

    const double span = angles->end - angles->start;
    const double pad = std::min(0.12, 0.08 * span);
    const double a0 = angles->start + pad;
    const double a1 = angles->end - pad;
    const double arcLength = std::max(std::max(a1 - a0, 0.001) * radialDistance, 1.0);
    const double mid = (a0 + a1) / 2;
    // Below the centre the text runs against the angles so that it still
    // reads from left to right, with the tops of the glyphs inward.
    const bool below = std::sin(mid) > 0;
    const double direction = below ? -1 : 1;
    const auto startFor = [&](double length) {
        const double half = length / radialDistance / 2;
        return below ? mid + half : mid - half;
    };

    if (isShapedAsAWhole(text)) {
        const QString trimmed = text.trimmed();
        const double size = arcTextFittedSize(baseFontSize, arcLength, [&](double at) { return shapeLine(trimmed, at).width; });
        ShapedLine line = shapeLine(trimmed, size);
        // The line is read as laid out, its visual left end first: a text
        // written from right to left keeps its first letter at the right.
        const Bend bend{center, radialDistance, startFor(line.width), direction, (line.ascent + line.descent) / 2};
        return {size, {}, std::move(line), bend};
    }

    const ArcLayout layout = computeLayout(chars, arcLength, measure);
    const double start = startFor(layout.totalLength);
    const double extraTurn = below ? -std::numbers::pi / 2 : std::numbers::pi / 2;

    Placement placement{layout.fontSize, {}, std::nullopt, {center, radialDistance, start, direction, 0}};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const double theta = start + direction * layout.centers[i] / radialDistance;
        placement.glyphs.push_back({chars[i], PiePath::pointAt(center, radialDistance, theta), theta + extraTurn});
    }
    return placement;
}

bool PieSectorArcTextIcon::isShapedAsAWhole(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](uint codePoint) { return !isLaidLetterByLetter(QChar::script(char32_t(codePoint))); });
}

QFont PieSectorArcTextIcon::font(double size) { return DS::systemFont(size, QFont::DemiBold); }

PieSectorArcTextIcon::ShapedLine PieSectorArcTextIcon::shapeLine(const QString& text, double fontSize) {
    QTextLayout layout(text, font(fontSize));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    ShapedLine shaped{line.horizontalAdvance(), line.ascent(), line.descent(), {}};
    // A line given no width is aligned nowhere: its visual left end is at 0
    // whichever way it is written.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            shaped.glyphs.push_back({run.rawFont(), indexes[i], positions[i]});
    }
    return shaped;
}

QPainterPath PieSectorArcTextIcon::bentOutline(const Placement& placement) {
    QPainterPath bent;
    // Joined letters overlap where they meet; filling by winding keeps the
    // overlap inked rather than cutting a hole in it.
    bent.setFillRule(Qt::WindingFill);
    if (!placement.shaped) return bent;
    const Bend& bend = placement.bend;
    for (const ShapedGlyph& glyph : placement.shaped->glyphs) {
        const QPainterPath outline = glyph.font.pathForGlyph(glyph.index).translated(glyph.position);
        QPointF last;
        for (int i = 0; i < outline.elementCount(); ++i) {
            const QPainterPath::Element e = outline.elementAt(i);
            const QPointF point(e.x, e.y);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                bent.moveTo(bend.map(point));
                break;
            case QPainterPath::LineToElement: {
                const int pieces = std::max(1, int(std::ceil(QLineF(last, point).length() / arcTextBendStep)));
                for (int k = 1; k <= pieces; ++k) bent.lineTo(bend.map(last + (point - last) * (double(k) / pieces)));
                break;
            }
            case QPainterPath::CurveToElement:
                if (i + 2 < outline.elementCount()) {
                    const QPainterPath::Element c2 = outline.elementAt(i + 1);
                    const QPainterPath::Element end = outline.elementAt(i + 2);
                    bent.cubicTo(bend.map(point), bend.map({c2.x, c2.y}), bend.map({end.x, end.y}));
                    last = QPointF(end.x, end.y);
                    i += 2;
                }
                continue;
            case QPainterPath::CurveToDataElement:
                break;
            }
            last = point;
        }
    }
    return bent;
}

PieSectorArcTextIcon::Measure PieSectorArcTextIcon::fontMeasure() {
    return [](const QString& character, double fontSize) {
        return QFontMetricsF(font(fontSize)).horizontalAdvance(character);
    };
}

void PieSectorArcTextIcon::paint(QPainter& painter) const {
    const Placement placement = arcGlyphs(fontMeasure());
    if (placement.empty()) return;
    if (placement.shaped) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(bentOutline(placement), color);
        painter.restore();
        return;
    }
    const QFont glyphFont = font(placement.fontSize);
    const QFontMetricsF metrics(glyphFont);
    painter.save();
    painter.setFont(glyphFont);
    painter.setPen(color);
    for (const Glyph& glyph : placement.glyphs) {
        painter.save();
        painter.translate(glyph.center);
        painter.rotate(glyph.rotation * 180 / std::numbers::pi);
        // Plain text: a title is never read as markup.
        const double width = metrics.horizontalAdvance(glyph.character);
        painter.drawText(QPointF(-width / 2, (metrics.ascent() - metrics.descent()) / 2), glyph.character);
        painter.restore();
    }
    painter.restore();
}

}  // namespace quillet
