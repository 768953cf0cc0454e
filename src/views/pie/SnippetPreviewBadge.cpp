/*
 * Measures and paints a bubble whose size follows its text. setContent() stores the inputs, and
 * layout() derives the wrapped lines and the content rectangle from them. sizeHint(),
 * visibleLines() and paintEvent() each run layout() afresh, so measuring and painting agree
 * without any cached state. The outline fills whatever rectangle the widget has, while the text is
 * placed by layout(), so the owner has to give the widget its sizeHint() for the two to match.
 */
#include "views/pie/SnippetPreviewBadge.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QTextLayout>

#include "platform/DisplayAccessibility.h"
#include "views/design/DS.h"
#include "views/design/MenuAppearance.h"
#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/PieMaterials.h"

namespace quillet {

namespace {

constexpr double badgeHorizontalPadding = 12;
constexpr double badgeVerticalPadding = 10;
constexpr double maximumBubbleWidth = 300;
constexpr double badgeHeaderSpacing = 6;
constexpr double badgeRowSpacing = 4;
constexpr double headWidth = 13;
constexpr double captionTracking = 0.6;
constexpr int maximumLines = 6;
constexpr double badgeCornerRadius = 10;

// The dark appearance's label colours.
const QColor primaryText(255, 255, 255);
const QColor secondaryText(235, 235, 245, 153);

// Gives the tail's length only if it stands out along the axis asked for: a top tail of length 9
// adds 9 to the height and 0 to the width.
double tailLength(const std::optional<BubbleTail>& tail, bool horizontalSides) {
    if (!tail) return 0;
    const bool onHorizontalSide = tail->side == BubbleTailSide::left || tail->side == BubbleTailSide::right;
    return onHorizontalSide == horizontalSides ? tail->length : 0;
}

QFont captionFont() {
    QFont font = DS::Typography::caption();
    font.setLetterSpacing(QFont::AbsoluteSpacing, captionTracking);
    return font;
}

// Lays `text` out in lines no wider than `width`; with more than six lines
// the sixth is cut short with an ellipsis.
QStringList wrappedLines(const QString& text, const QFont& font, double width) {
    QStringList lines;
    QString paragraphs = text;
    // QTextLayout handles one paragraph and breaks lines at a line separator, not at a newline.
    // The swap is one character for one, so positions in `paragraphs` stay valid for mid() below.
    paragraphs.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(paragraphs, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    bool truncated = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A seventh line is created only to learn that text is left over; it is never measured or
        // kept.
        if (lines.size() == maximumLines) {
            truncated = true;
            break;
        }
        line.setLineWidth(width);
        QString part = paragraphs.mid(line.textStart(), line.textLength());
        // A line ended by a separator can carry it in its range; it is not part of the text to
        // measure and draw.
        if (part.endsWith(QChar::LineSeparator)) part.chop(1);
        lines << part;
    }
    layout.endLayout();
    if (truncated) {
        const QFontMetricsF metrics(font);
        // The ellipsis is added before eliding, so a sixth line that fits the width by itself
        // still shows that more text follows.
        lines.last() = metrics.elidedText(lines.last() + QChar(0x2026), Qt::ElideRight, width);
        if (!lines.last().endsWith(QChar(0x2026))) lines.last() += QChar(0x2026);
    }
    return lines;
}

}  // namespace

struct SnippetPreviewBadge::Layout {
    QRectF content;  // the area inside the paddings
    double headerHeight = 0;
    QStringList lines;
    double lineHeight = 0;
};

SnippetPreviewBadge::SnippetPreviewBadge(QWidget* parent)
    : QWidget(parent), reduceTransparency(DisplayAccessibility::current().reduceTransparency) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.28f));
    shadow->setBlurRadius(14);
    shadow->setOffset(0, 6);
    setGraphicsEffect(shadow);
}

void SnippetPreviewBadge::setContent(const QString& text, const QString& caption, std::optional<BubbleTail> tail) {
    text_ = text;
    caption_ = caption;
    tail_ = tail;
    // This only tells an enclosing layout that the hint has changed. An owner that places the
    // badge by hand has to read sizeHint() again and resize it.
    updateGeometry();
    update();
}

QString SnippetPreviewBadge::displayedText(const QString& text) {
    if (text.trimmed().isEmpty()) return QString(QChar(0x2014));
    return text;
}

SnippetPreviewBadge::Layout SnippetPreviewBadge::layout() const {
    Layout result;
    // 300 less 12 on either side leaves 276 for the header and the lines; a side tail comes on top
    // of that.
    const double textWidth = maximumBubbleWidth - 2 * badgeHorizontalPadding;
    const QFont& body = DS::Typography::body();
    // A blank snippet is laid out as its em dash, so the bubble has a line to show.
    result.lines = wrappedLines(displayedText(text_), body, textWidth);
    result.lineHeight = QFontMetricsF(body).lineSpacing();
    const QFontMetricsF captionMetrics(captionFont());
    // The head is 13 wide and keeps its view box's proportions; the row takes the taller of head
    // and caption.
    result.headerHeight = std::max(headWidth * CatSVGHeadShape::viewBoxHeight / CatSVGHeadShape::viewBoxWidth,
                                   captionMetrics.height());

    double contentWidth = headWidth + badgeHeaderSpacing + captionMetrics.horizontalAdvance(caption_.toUpper());
    const QFontMetricsF bodyMetrics(body);
    for (const QString& line : result.lines) contentWidth = std::max(contentWidth, bodyMetrics.horizontalAdvance(line));
    // Rounded up so that the widest line is not short of a fraction of a pixel: 120.3 becomes 121.
    // A caption wider than 276 is capped here and elided when painted.
    contentWidth = std::min(std::ceil(contentWidth), textWidth);
    const double contentHeight = result.headerHeight + badgeRowSpacing + result.lines.size() * result.lineHeight;

    // Only a left or top tail pushes the content along. A right or bottom one takes its room after
    // the content, which sizeHint() adds.
    const double left = badgeHorizontalPadding + (tail_ && tail_->side == BubbleTailSide::left ? tail_->length : 0);
    const double top = badgeVerticalPadding + (tail_ && tail_->side == BubbleTailSide::top ? tail_->length : 0);
    result.content = QRectF(left, top, contentWidth, contentHeight);
    return result;
}

QSize SnippetPreviewBadge::sizeHint() const {
    const Layout l = layout();
    const double width = l.content.width() + 2 * badgeHorizontalPadding + tailLength(tail_, true);
    const double height = l.content.height() + 2 * badgeVerticalPadding + tailLength(tail_, false);
    // toSize() rounds to the nearest whole number, so a width of 100.3 would lose its fraction;
    // the extra pixel makes it 101. The height gets a spare pixel in every case.
    return QSizeF(width, height).toSize() + QSize(width > std::floor(width) ? 1 : 0, 1);
}

QStringList SnippetPreviewBadge::visibleLines() const { return layout().lines; }

SpeechBubbleShape SnippetPreviewBadge::shape() const { return {badgeCornerRadius, tail_}; }

void SnippetPreviewBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = shape().path(QRectF(rect()));

    // With reduced transparency this nearly opaque fill stands alone; otherwise it is a light tint
    // under the material painted next.
    painter.fillPath(outline, QColor::fromRgbF(0, 0, 0, reduceTransparency ? 0.92f : 0.22f));
    // The bubble is dark whatever the desktop's appearance, its material the pie's.
    static const QPalette dark = appearancePalette(true);
    if (!reduceTransparency) painter.fillPath(outline, PieMaterials::ultraThin(dark));

    const Layout l = layout();
    const double headHeight = headWidth * CatSVGHeadShape::viewBoxHeight / CatSVGHeadShape::viewBoxWidth;
    const QRectF headRect(l.content.left(), l.content.top() + (l.headerHeight - headHeight) / 2, headWidth,
                          headHeight);
    painter.fillPath(CatSVGHeadShape().path(headRect), secondaryText);

    const QFont caption = captionFont();
    painter.setFont(caption);
    painter.setPen(secondaryText);
    const QRectF captionRect(headRect.right() + badgeHeaderSpacing, l.content.top(),
                             l.content.right() - headRect.right() - badgeHeaderSpacing, l.headerHeight);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(caption).elidedText(caption_.toUpper(), Qt::ElideRight, captionRect.width()));

    painter.setFont(DS::Typography::body());
    painter.setPen(primaryText);
    const QFontMetricsF bodyMetrics(DS::Typography::body());
    // drawText() at a point takes the baseline, not the top of the line, hence the ascent. The
    // steps that follow use the same line height that layout() counted into the content's height.
    double baseline = l.content.top() + l.headerHeight + badgeRowSpacing + bodyMetrics.ascent();
    for (const QString& line : l.lines) {
        painter.drawText(QPointF(l.content.left(), baseline), line);
        baseline += l.lineHeight;
    }

    // The miter join keeps the tail's tip pointed, where QPen's default bevel would cut it off.
    // The black line is drawn over the white one on the same path, so the two blend.
    QPen stroke(QColor::fromRgbF(1, 1, 1, 0.26f), 0.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.strokePath(outline, stroke);
    stroke.setColor(QColor::fromRgbF(0, 0, 0, 0.18f));
    painter.strokePath(outline, stroke);
}

}  // namespace quillet
