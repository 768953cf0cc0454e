/*
 * Draws an outlined colour square and, beside it, the hex text the colour comes from. Both are
 * read from the binding at paint time, so no copy can go stale, but a changed value shows only at
 * the next repaint.
 */
#include "views/editors/ItemSectorColorSwatch.h"

#include <QPainter>

#include "extensions/ColorHex.h"
#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {

ItemSectorColorSwatch::ItemSectorColorSwatch(Binding<QString> selectedHex, const QString& accessibleText,
                                             QWidget* parent)
    : QWidget(parent), selectedHex_(std::move(selectedHex)) {
    setAccessibleName(accessibleText);
    setFont(DS::Typography::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ItemSectorColorSwatch::sizeHint() const {
    // One height goes to the square, which leaves three for the gap and the text.
    return {DS::Metrics::controlHeight * 4, DS::Metrics::controlHeight};
}

void ItemSectorColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString hex = selectedHex_.get();
    const double side = DS::Metrics::controlHeight;
    const double radius = DS::Metrics::fieldCornerRadius;
    painter.setPen(QPen(DS::Colors::stroke(palette()), DS::Metrics::hairline));
    // A text that yields no colour falls back to transparent: the outline and the text still show.
    painter.setBrush(colorFromHex(hex, Qt::transparent));
    painter.drawRoundedRect(QRectF(0, 0, side, side).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(SystemColors::secondaryLabel(palette()));
    painter.drawText(QRectF(side + DS::Metrics::spacingS, 0, width() - side, side), Qt::AlignLeft | Qt::AlignVCenter,
                     hex);
}

}  // namespace quillet
