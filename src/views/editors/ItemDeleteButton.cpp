/*
 * Paints a button by hand: a tinted rounded plate, a border that fades in, then a symbol and a
 * label centred together as one group. The size hints and the painting measure with the same fonts
 * and gap, so a change to one has to be made in the other. The hover amount is read from the
 * animation at each paint and blends the opacities between their resting and hovered values.
 */
#include "views/editors/ItemDeleteButton.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/HoverAnimation.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

namespace {

constexpr int verticalPadding = DS::Metrics::spacingS;
constexpr int symbolGap = DS::Metrics::spacingXS;

// Empty when the symbol has no glyph: it then measures zero wide, and the label is still drawn,
// after the gap alone.
QString trashGlyph() {
    const auto glyph = SymbolGlyphs::glyph(u"trash");
    if (!glyph) return {};
    const char32_t codePoint = *glyph;
    return QString::fromUcs4(&codePoint, 1);
}

}  // namespace

ItemDeleteButton::ItemDeleteButton(const QString& title, QWidget* parent)
    : QAbstractButton(parent), hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)) {
    setText(title);
    setFont(DS::Typography::control());
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pointingHandCursor(this);
}

QSize ItemDeleteButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const QFontMetricsF symbol(SymbolGlyphs::fontFor(DS::Typography::label()));
    const double width = symbol.horizontalAdvance(trashGlyph()) + symbolGap + metrics.horizontalAdvance(text());
    const double height = std::max(metrics.height(), symbol.height()) + 2 * verticalPadding;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

// The width may shrink to nothing, so a long translated label does not keep the panel from
// narrowing.
QSize ItemDeleteButton::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void ItemDeleteButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double hover = hover_->amount();
    const QColor red = SystemColors::systemRed(palette());
    const double radius = DS::Metrics::fieldCornerRadius;
    const double line = DS::Metrics::hairline;
    const QRectF bounds(rect());

    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(red, std::lerp(0.08, 0.14, hover)));
    painter.drawRoundedRect(bounds, radius, radius);
    if (hover > 0) {
        painter.setPen(QPen(SystemColors::withOpacity(red, 0.3 * hover), line));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(line / 2, line / 2, -line / 2, -line / 2), radius - line / 2,
                                radius - line / 2);
    }

    const QFont symbolFont = SymbolGlyphs::fontFor(DS::Typography::label());
    const QString glyph = trashGlyph();
    const double symbolWidth = QFontMetricsF(symbolFont).horizontalAdvance(glyph);
    const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    // In a button 300 wide, a symbol of 14, a gap of 4 and a label of 82 leave 200, so the group
    // starts at 100 and the label at 118.
    const double left = (bounds.width() - symbolWidth - symbolGap - textWidth) / 2;
    painter.setPen(SystemColors::withOpacity(red, std::lerp(0.9, 1.0, hover)));
    painter.setFont(symbolFont);
    painter.drawText(QRectF(left, 0, symbolWidth, bounds.height()), Qt::AlignCenter, glyph);
    painter.setFont(font());
    painter.drawText(QRectF(left + symbolWidth + symbolGap, 0, textWidth + 1, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace quillet
