/*
 * Paints an icon string in the centre of a square field frame; the setters store a value and ask
 * for a repaint.
 */
#include "views/editors/FieldIconLabel.h"

#include <QPainter>

#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/IconView.h"

namespace quillet {

FieldIconLabel::FieldIconLabel(QString icon, double points, ColourRole colour, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), points_(points), colour_(std::move(colour)) {
    // The square depends on the control height alone, whatever `points` is.
    setFixedSize(sizeHint());
}

void FieldIconLabel::setIcon(const QString& icon) {
    if (icon == icon_) return;
    icon_ = icon;
    update();
}

void FieldIconLabel::setColour(ColourRole colour) {
    // Two std::function values cannot be compared, so this repaints each time. It must hold a
    // callable, since paintEvent() calls it unchecked.
    colour_ = std::move(colour);
    update();
}

QSize FieldIconLabel::sizeHint() const { return {DS::Metrics::controlHeight, DS::Metrics::controlHeight}; }

void FieldIconLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    dsFieldChrome(painter, frame, palette(), 0, false);
    IconView::draw(painter, frame.center(), icon_, points_, colour_(palette()), std::nullopt, palette(),
                   AppIconResolver::shared());
}

}  // namespace quillet
