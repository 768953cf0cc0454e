#include "views/design/TextLines.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>

#include "views/design/DS.h"

namespace quillet {

QStringList textLines(const QString& given, const QFont& font, double width, int maximumLines) {
    // A line break of the text breaks the line there too.
    QString text = given;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (maximumLines > 0 && lines.size() == maximumLines - 1) {
            QString rest = text.mid(line.textStart());
            rest.replace(QChar::LineSeparator, u' ');
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        QString part = text.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines << part.trimmed();
    }
    layout.endLayout();
    return lines;
}

QStringList fittedLines(const QString& text, const QFont& font, double width) {
    if (width <= 0 || QFontMetricsF(font).horizontalAdvance(text) <= width) return {text};
    return textLines(text, font, width);
}

namespace {

// The widest line `text` takes in `font` in lines `width` wide, broken where
// `wrap` lets them break and where the text breaks them itself.
double widestLine(const QString& given, const QFont& font, QTextOption::WrapMode wrap, double width) {
    QString text = given;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

}  // namespace

double lineWidth(const QString& text, const QFont& font) {
    return widestLine(text, font, QTextOption::NoWrap, std::numeric_limits<double>::max() / 4);
}

double widestWord(const QString& text, const QFont& font) {
    // At no width at all each line holds one piece that line breaking keeps
    // whole.
    return widestLine(text, font, QTextOption::WordWrap, 0);
}

int narrowestWidth(const QString& text, const QFont& font, int maximumLines) {
    int low = int(std::ceil(widestWord(text, font)));
    int high = std::max(low, int(std::ceil(lineWidth(text, font))));
    if (maximumLines <= 0) return low;
    // Fewer lines never take less room: the least width that is enough.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (textLines(text, font, middle).size() <= maximumLines) high = middle;
        else low = middle + 1;
    }
    return high;
}

TextMeasureContext textMeasureContext() {
    // Counts the changes of the fonts installed, once there is an
    // application to tell them.
    static std::atomic<int> fontsGeneration = 0;
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application) return {};
    static const bool followed = [application] {
        QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application, [] { ++fontsGeneration; });
        return true;
    }();
    Q_UNUSED(followed);
    // Fonts are sized for the primary screen's resolution, and hinted for
    // its pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {screen ? screen->logicalDotsPerInchY() * screen->devicePixelRatio() : 0, fontsGeneration.load()};
}

namespace {

struct MeasuredLine {
    QString text;
    QFont font;
    TextMeasureContext context;
    bool operator==(const MeasuredLine&) const = default;
};

size_t qHash(const MeasuredLine& line, size_t seed = 0) {
    return qHashMulti(seed, line.text, line.font, line.context.scale, line.context.fontsGeneration);
}

// How high one line of `text` is laid out in `font`, with the fonts it
// falls back on. Controls are asked their heights over and over as a page is
// laid out, and a text layout for each line each time was most of the cost:
// each line is laid out once, and its height kept, for as many lines as the
// interface shows many times over.
double laidOutLineHeight(const QString& text, const QFont& font) {
    constexpr qsizetype keptLines = 4096;
    thread_local QHash<MeasuredLine, double> kept;
    MeasuredLine key{text, font, textMeasureContext()};
    if (const auto found = kept.constFind(key); found != kept.cend()) return *found;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(std::numeric_limits<double>::max() / 4);
    layout.endLayout();
    const double height = line.isValid() ? line.height() : 0.0;
    // Texts typed into fields pass through too: what was kept goes rather
    // than growing without end.
    if (kept.size() >= keptLines) kept.clear();
    kept.insert(std::move(key), height);
    return height;
}

}  // namespace

std::vector<double> lineHeights(const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    std::vector<double> heights;
    heights.reserve(std::size_t(lines.size()));
    for (const QString& text : lines) {
        const double own = heights.empty() ? metrics.height() : metrics.lineSpacing();
        heights.push_back(std::max(own, laidOutLineHeight(text, font)));
    }
    return heights;
}

double linesHeight(const QStringList& lines, const QFont& font) {
    double height = 0;
    for (double line : lineHeights(lines, font)) height += line;
    return height;
}

int fieldHeight(const QStringList& lines, const QFont& font) {
    if (lines.size() <= 1) return DS::Metrics::controlHeight;
    return std::max(DS::Metrics::controlHeight, int(std::ceil(linesHeight(lines, font))) + 2 * DS::Metrics::spacingS);
}

}  // namespace quillet
