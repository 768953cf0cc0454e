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
    paint(painter, QRectF(rect()), sizeHint(), isOn_.get(), isEnabled(), palette());
}

void SettingsSwitch::paint(QPainter& painter, const QRectF& bounds, const QSizeF& track, bool on, bool enabled,
                           const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!enabled) painter.setOpacity(0.5);
    const QRectF trackRect(QPointF(bounds.x() + (bounds.width() - track.width()) / 2,
                                   bounds.y() + (bounds.height() - track.height()) / 2),
                           track);
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? DS::Colors::blueAccent(palette)
                        : SystemColors::withOpacity(SystemColors::primaryLabel(palette), 0.1));
    painter.drawRoundedRect(trackRect, radius, radius);

    const double knob = track.height() - 4;
    const double x = on ? trackRect.right() - 2 - knob : trackRect.left() + 2;
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(QRectF(x, trackRect.top() + 2, knob, knob));
    painter.restore();
}

}  // namespace quillet
