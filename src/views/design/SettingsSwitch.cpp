#include "views/design/SettingsSwitch.h"

#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"

namespace quillet {

SettingsSwitch::SettingsSwitch(Binding<bool> isOn, QWidget* parent) : QAbstractButton(parent), isOn_(std::move(isOn)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    pointingHandCursor(this);
    connect(this, &QAbstractButton::clicked, this, [this] {
        isOn_.set(!isOn_.get());
        update();
    });
}

void SettingsSwitch::setControlSize(ControlSize size) {
    controlSize_ = size;
    updateGeometry();
    update();
}

QSize SettingsSwitch::sizeHint() const {
    switch (controlSize_) {
    case ControlSize::regular:
        return DS::Metrics::switchRegular;
    case ControlSize::small:
        return DS::Metrics::switchSmall;
    case ControlSize::mini:
        return DS::Metrics::switchMini;
    }
    return DS::Metrics::switchRegular;
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.5);
    const bool on = isOn_.get();
    const QSizeF track = sizeHint();
    const QRectF trackRect(QPointF((width() - track.width()) / 2, (height() - track.height()) / 2), track);
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? DS::Colors::blueAccent(palette())
                        : SystemColors::withOpacity(SystemColors::primaryLabel(palette()), 0.1));
    painter.drawRoundedRect(trackRect, radius, radius);

    const double knob = track.height() - 4;
    const double x = on ? trackRect.right() - 2 - knob : trackRect.left() + 2;
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(QRectF(x, trackRect.top() + 2, knob, knob));
}

}  // namespace quillet
