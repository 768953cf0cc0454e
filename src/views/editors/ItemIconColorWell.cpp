/*
 * Paints a colour as a rounded square under a translucent outline, black at rest and white under
 * the pointer; setting a different colour schedules the repaint that shows it.
 */
#include "views/editors/ItemIconColorWell.h"

#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/HoverAnimation.h"

namespace quillet {

namespace {
constexpr double borderOpacity = 0.3;
}  // namespace

ItemIconColorWell::ItemIconColorWell(const QString& accessibleText, QWidget* parent)
    : ItemSquareButton(accessibleText, parent) {
    installColourWellAccessible<ItemIconColorWell>();
}

void ItemIconColorWell::setColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void ItemIconColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = DS::Metrics::fieldCornerRadius;
    const double line = DS::Metrics::hairline;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    const QColor border = hover_->isHovered() ? Qt::white : Qt::black;
    painter.setPen(QPen(SystemColors::withOpacity(border, borderOpacity), line));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the outline moves in by half its width to stay inside the
    // widget. At a width of 1, each side moves in by 0.5 and the radius shrinks by 0.5, which
    // keeps the two curves parallel.
    const QRectF inside = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.drawRoundedRect(inside, radius - line / 2, radius - line / 2);
}

}  // namespace quillet
