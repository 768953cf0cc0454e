/*
 * Works out the side of its square once, at construction, from the point size, and leaves each
 * paint to IconView with the symbol centred in it.
 */
#include "views/design/SymbolLabel.h"

#include <cmath>

#include <QPainter>

#include "views/design/IconView.h"

namespace quillet {

SymbolLabel::SymbolLabel(QString symbol, double points, ColourRole colour, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), points_(points), colour_(std::move(colour)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

QSize SymbolLabel::sizeHint() const {
    // A quarter more than the points, rounded up to whole pixels: 13 points give 16.25, so a side
    // of 17.
    const int side = int(std::ceil(points_ * 1.25));
    return QSize(side, side);
}

void SymbolLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    IconView::drawSymbol(painter, QRectF(rect()).center(), symbol_, points_, colour_(palette()), palette());
}

}  // namespace quillet
