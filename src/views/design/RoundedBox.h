#pragma once

#include <functional>

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace quillet {

// A rounded rectangle behind whatever the box holds: a fill, and optionally
// a border drawn inside its edge. Colours are worked out from the palette at
// every paint, so they follow light and dark.
class RoundedBox final : public QWidget {
    Q_OBJECT
public:
    using ColourRole = std::function<QColor(const QPalette&)>;

    RoundedBox(double radius, ColourRole fill, QWidget* parent = nullptr);

    void setFill(ColourRole fill);
    // No role: no border.
    void setBorder(ColourRole colour, double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    ColourRole fill_;
    ColourRole border_;
    double borderWidth_ = 0;
};

// A one-point line in the separator colour at `opacity`, across the width
// (horizontal) or down the height (vertical) of where it is laid out.
class Divider final : public QWidget {
    Q_OBJECT
public:
    Divider(Qt::Orientation orientation, double opacity, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double opacity_;
};

}  // namespace quillet
