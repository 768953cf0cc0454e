#include "views/pie/PieAppearEffect.h"

#include <algorithm>

#include <QPainter>

namespace quillet {

namespace {

constexpr double startScale = 0.6;

}  // namespace

PieAppearEffect::PieAppearEffect(QPointF center, std::function<double()> progress, QObject* parent)
    : QGraphicsEffect(parent), center_(center), progress_(std::move(progress)) {}

// Reads the progress when drawing, so every frame shows the animation's
// exact state whatever paced the repaint.
void PieAppearEffect::draw(QPainter* painter) {
    const double progress = progress_ ? progress_() : 1;
    if (progress <= 0) return;
    const double scale = startScale + (1 - startScale) * progress;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    painter->save();
    painter->setOpacity(std::min(progress, 1.0));
    painter->translate(center_);
    painter->scale(scale, scale);
    painter->translate(-center_);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

}  // namespace quillet
