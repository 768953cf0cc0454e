/*
 * Draws a thin, softened line along the top of a widget of fixed height that stretches in width.
 */
#include "views/design/SettingsRowDivider.h"

#include <QPainter>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"

namespace quillet {

SettingsRowDivider::SettingsRowDivider(QWidget* parent) : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsRowDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With antialiasing a line of fractional height is blended rather than snapped to whole
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, width(), DS::Metrics::hairline), SystemColors::withOpacity(DS::Colors::stroke(palette()), 0.6));
}

}  // namespace quillet
