/*
 * Paints one line of text in a widget sized to exactly that text. The size hint and the painting
 * both use the widget's own font, so a new text has to renew the layout as well as the picture.
 */
#include "views/design/HotkeyCaption.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {

HotkeyCaption::HotkeyCaption(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {
    // The desktop has no rounded variant of its font; the weight carries the look.
    setFont(DS::Typography::hotkeyCaption());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HotkeyCaption::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
}

QSize HotkeyCaption::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Rounded up, so a text 41.2 wide gets 42 pixels instead of losing its edge.
    return QSize(int(std::ceil(metrics.horizontalAdvance(text_))), int(std::ceil(metrics.height())));
}

void HotkeyCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(SystemColors::secondaryLabel(palette()));
    painter.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace quillet
