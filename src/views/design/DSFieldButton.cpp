#include "views/design/DSFieldButton.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/HoverAnimation.h"
#include "views/design/SymbolGlyphs.h"
#include "views/design/TextLines.h"

namespace quillet {
namespace {
constexpr int labelPadding = DS::Metrics::fieldButtonPadding;
constexpr double cornerRadius = DS::Metrics::fieldCornerRadius;
constexpr double symbolSpacing = 6.0;

// The symbol at the label's size (design fonts are set in points of 0.75).
QFont symbolFont(const QFont& labelFont) { return SymbolGlyphs::font(labelFont.pointSizeF() / 0.75); }
}  // namespace

DSFieldButton::DSFieldButton(const QString& title, DSFieldButtonStyle style, QWidget* parent)
    : QAbstractButton(parent), style_(style), hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)) {
    setText(title);
    setFont(DS::Typography::body());
    // The label's room is the contents rectangle, so what cannot show in it
    // is what the button cuts.
    setContentsMargins(labelPadding, 0, labelPadding, 0);
    setAttribute(Qt::WA_Hover);
    pointingHandCursor(this);
    setSizePolicy(style_.width ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DSFieldButton::setStyle(const DSFieldButtonStyle& style) {
    style_ = style;
    setSizePolicy(style_.width ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

void DSFieldButton::setLeadingSymbol(const QString& symbolName) {
    leadingSymbol_ = symbolName;
    updateGeometry();
    update();
}

double DSFieldButton::leadingSymbolWidth() const {
    const auto glyph = SymbolGlyphs::glyph(leadingSymbol_);
    if (leadingSymbol_.isEmpty() || !glyph) return 0.0;
    return QFontMetricsF(symbolFont(font())).horizontalAdvance(QString::fromUcs4(&*glyph, 1)) + symbolSpacing;
}

bool DSFieldButton::isHovered() const {
    return hover_->isHovered();
}

QStringList DSFieldButton::titleLines(int width) const {
    if (width <= 0) return {text()};
    const double room = width - contentsMargins().left() - contentsMargins().right() - leadingSymbolWidth();
    return fittedLines(text(), font(), std::max(1.0, room));
}

int DSFieldButton::heightFor(int width) const { return fieldHeight(titleLines(width), font()); }

QSize DSFieldButton::sizeHint() const {
    const QMargins margins = contentsMargins();
    double width = leadingSymbolWidth() + QFontMetricsF(font()).horizontalAdvance(text()) + margins.left() +
                   margins.right();
    if (style_.minWidth) width = std::max(width, *style_.minWidth);
    if (style_.width) width = *style_.width;
    return QSize(int(std::ceil(width)), heightFor(this->width()));
}

QSize DSFieldButton::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return style_.width ? sizeHint() : QSize(margins.left() + margins.right(), heightFor(width()));
}

void DSFieldButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // Narrower than its title, the button takes a line more, and wider, one
    // less. Its layout learns the height only from the hints, read at the
    // width it had then: one given while it was hidden, or before its row
    // made room for it, comes with no size to compare and would stay. So the
    // height is weighed against the width it has now.
    if (heightFor(event->size().width()) != event->size().height()) updateGeometry();
}


bool DSFieldButton::hitButton(const QPoint& pos) const {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    return shape.contains(QPointF(pos));
}

void DSFieldButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(!isEnabled() ? 0.45 : (isDown() ? 0.8 : 1.0));

    const QRectF bounds(rect());
    const double hover = hover_->amount();
    QColor labelColour;
    if (style_.isProminent) {
        // The lighter fill follows the pointer even while disabled.
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::withOpacity(DS::Colors::blueAccent(palette()), 1.0 - 0.12 * hover));
        painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
        labelColour = Qt::white;
    } else {
        // A disabled button keeps its resting border under the pointer.
        const double chromeHover = isEnabled() ? hover : 0.0;
        dsFieldChrome(painter, bounds, palette(), chromeHover, false);
        labelColour = style_.isDestructive ? SystemColors::systemRed(palette()) : SystemColors::primaryLabel(palette());
    }

    QRectF labelArea(contentsRect().left(), bounds.top(), contentsRect().width(), bounds.height());
    painter.setPen(labelColour);
    const QStringList lines = titleLines(width());
    if (const double symbolWidth = leadingSymbolWidth(); symbolWidth > 0) {
        // Symbol and label stay together in the middle.
        const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
        const double start = std::max(labelArea.left(), bounds.center().x() - (symbolWidth + textWidth) / 2);
        const char32_t glyph = *SymbolGlyphs::glyph(leadingSymbol_);
        painter.setFont(symbolFont(font()));
        painter.drawText(QRectF(start, 0, symbolWidth - symbolSpacing, bounds.height()), Qt::AlignCenter,
                         QString::fromUcs4(&glyph, 1));
        labelArea.setLeft(start + symbolWidth);
        labelArea.setWidth(std::min(labelArea.width(), textWidth));
    }
    painter.setFont(font());
    painter.drawText(labelArea, Qt::AlignCenter, lines.join(u'\n'));
}

}  // namespace quillet
