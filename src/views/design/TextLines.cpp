#include "views/design/TextLines.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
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

double widestWord(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    // At no width at all each line holds one piece that line breaking keeps
    // whole.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

int fieldHeight(qsizetype lines, const QFont& font) {
    if (lines <= 1) return DS::Metrics::controlHeight;
    return std::max(DS::Metrics::controlHeight,
                    int(std::ceil(double(lines) * QFontMetricsF(font).lineSpacing())) + 2 * DS::Metrics::spacingS);
}

}  // namespace quillet
