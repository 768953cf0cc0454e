/*
 * Paints a circle with a symbol centred on it and takes presses only inside that circle. The look
 * is copied on construction and stays fixed; what varies is the hover amount, which painting uses
 * to blend each resting opacity into its hover opacity.
 */
#include "views/design/GlyphButton.h"

#include <cmath>

#include <QEvent>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/FocusRing.h"
#include "views/design/HoverAnimation.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

GlyphButton::GlyphButton(const Look& look, QWidget* parent)
    : QAbstractButton(parent), look_(look), hover_(new HoverAnimation(this, look.hoverSeconds)) {
    // Tab reaches the button but a click leaves the focus where it is, for instance in a field
    // being typed in.
    setFocusPolicy(Qt::TabFocus);
    FocusRing::setCornerRadius(this, look.side / 2);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pointingHandCursor(this);
}

bool GlyphButton::isHovered() const {
    return hover_->isHovered();
}

QSize GlyphButton::sizeHint() const {
    const int side = int(std::ceil(look_.side));
    return QSize(side, side);
}


bool GlyphButton::hitButton(const QPoint& pos) const {
    const QPointF centre = QRectF(rect()).center();
    // Half a pixel is added to measure from the pixel's centre. With a side of 20 and the centre
    // at (10, 10), pixel (0, 10) is about 9.5 away and hits; the corner pixel (0, 0) is about 13.4
    // away and misses.
    const double dx = pos.x() + 0.5 - centre.x();
    const double dy = pos.y() + 0.5 - centre.y();
    return std::hypot(dx, dy) <= look_.side / 2;
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double t = hover_->amount();
    const QColor primary = SystemColors::primaryLabel(palette());
    const QPointF centre = QRectF(rect()).center();
    const double radius = look_.side / 2;

    painter.setPen(Qt::NoPen);
    // At amount 0.5, opacities of 0.1 and 0.2 give 0.15.
    painter.setBrush(SystemColors::withOpacity(primary, look_.circleOpacity + (look_.circleHoverOpacity - look_.circleOpacity) * t));
    painter.drawEllipse(centre, radius, radius);

    if (const auto glyph = SymbolGlyphs::glyph(QString::fromLatin1(look_.symbol))) {
        // The icon font has a single weight; a bold symbol is approximated
        // by its plain outline at the same size.
        painter.setFont(SymbolGlyphs::font(look_.glyphPoints));
        painter.setPen(SystemColors::withOpacity(primary, look_.glyphOpacity + (look_.glyphHoverOpacity - look_.glyphOpacity) * t));
        const char32_t codePoint = *glyph;
        // A code point may need two UTF-16 units, so it is converted from UCS-4 instead of being
        // put into one QChar.
        painter.drawText(QRectF(rect()), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    }
}

}  // namespace quillet
