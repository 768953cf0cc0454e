#include "views/design/ActivityIndicator.h"

#include <cmath>

#include <QPainter>
#include <QVariantAnimation>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {

namespace {

// The artwork: spokes from a quarter of the side out to nearly the edge,
// the last one behind the head at a sixth of the head's strength.
constexpr int spokes = 8;
constexpr double spokeStart = 0.25;
constexpr double spokeEnd = 0.44;
constexpr double spokeWidth = 1.0 / 8;
constexpr double tailFade = 0.85;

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
    QPen pen(SystemColors::secondaryLabel(palette()), side * spokeWidth, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        const int behind = (head - i + spokes) % spokes;
        pen.setColor(SystemColors::withOpacity(SystemColors::secondaryLabel(palette()), 1.0 - tailFade * behind / double(spokes - 1)));
        painter.setPen(pen);
        painter.save();
        painter.rotate(360.0 * i / spokes);
        painter.drawLine(QPointF(0, -side * spokeStart), QPointF(0, -side * spokeEnd));
        painter.restore();
    }
}

}  // namespace quillet
