#pragma once

#include <functional>

#include <QGraphicsEffect>
#include <QPointF>

namespace quillet {

// Draws a widget and its children as one flattened group, scaled about a
// point and faded: how the ring and the hub grow in when the pie appears.
class PieAppearEffect final : public QGraphicsEffect {
    Q_OBJECT
public:
    // `center` is in the coordinates of the widget the effect is set on;
    // `progress` goes from 0 (hidden, at 0.6 of the size) to 1 (as it is).
    PieAppearEffect(QPointF center, std::function<double()> progress, QObject* parent = nullptr);

protected:
    void draw(QPainter* painter) override;

private:
    QPointF center_;
    std::function<double()> progress_;
};

}  // namespace quillet
