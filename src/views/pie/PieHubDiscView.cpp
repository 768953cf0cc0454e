/*
 * Paints a fixed hub disc with the widget's own palette; mouse events pass through it to what lies
 * beneath.
 */
#include "views/pie/PieHubDiscView.h"

#include <QPainter>

namespace quillet {

PieHubDiscView::PieHubDiscView(PieCenterHubView disc, QPointF center, QWidget* parent)
    : QWidget(parent), disc_(std::move(disc)), center_(center) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PieHubDiscView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    disc_.paint(painter, center_, palette());
}

}  // namespace quillet
