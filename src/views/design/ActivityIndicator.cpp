#include "views/design/ActivityIndicator.h"

#include <cmath>

#include <QPainter>
#include <QVariantAnimation>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {

namespace {

constexpr int spokes = 8;

}  // namespace

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent), turn_(new QVariantAnimation(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    turn_->setStartValue(0);
    turn_->setEndValue(spokes);
    turn_->setDuration(int(DS::Activity::turnSeconds * 1000));
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

bool ActivityIndicator::isAnimating() const { return turn_->state() == QAbstractAnimation::Running; }

QSize ActivityIndicator::sizeHint() const { return {DS::Activity::side, DS::Activity::side}; }

void ActivityIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_->start();
}

void ActivityIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    turn_->stop();
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    // The spoke at the head of the turn is darkest; those behind it fade.
    const int head = turn_->currentValue().toInt() % spokes;
    QPen pen(SystemColors::secondaryLabel(palette()), side / 8.0, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        const int behind = (head - i + spokes) % spokes;
        QColor colour = SystemColors::secondaryLabel(palette());
        pen.setColor(SystemColors::withOpacity(colour, 1.0 - 0.85 * behind / double(spokes - 1)));
        painter.setPen(pen);
        painter.save();
        painter.rotate(360.0 * i / spokes);
        painter.drawLine(QPointF(0, -side * 0.25), QPointF(0, -side * 0.44));
        painter.restore();
    }
}

}  // namespace quillet
