/*
 * Draws a switch and toggles a value that lives outside it. The button is not made checkable:
 * painting, clicks and the accessible state read the one binding, so there is no second copy to
 * keep in step.
 */
#include "views/design/SettingsSwitch.h"

#include <QAccessible>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "extensions/ViewHelpers.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/FocusRing.h"

namespace quillet {

namespace {

QAccessibleInterface* switchAccessibleFactory(const QString& className, QObject* object) {
    // Qt offers objects of other classes here as well; null leaves those to the other factories,
    // and the name check is what makes the cast below valid.
    if (className != QLatin1String(SettingsSwitch::staticMetaObject.className())) return nullptr;
    // What a screen reader hears: a check box, on while the bound value is;
    // toggled by its press action as by a click.
    return new ButtonAccessible(
            static_cast<SettingsSwitch*>(object), QAccessible::CheckBox,
            [](const QAbstractButton& control, QAccessible::State& state) {
                state.checkable = true;
                state.checked = static_cast<const SettingsSwitch&>(control).isOn();
            },
            {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()});
}

}  // namespace

SettingsSwitch::SettingsSwitch(Binding<bool> isOn, QWidget* parent) : QAbstractButton(parent), isOn_(std::move(isOn)) {
    // A static local runs its initialiser once, so the factory is installed with the first switch
    // and not again with later ones.
    static const bool accessibleInstalled = (QAccessible::installFactory(&switchAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::setCornerRadius(this, sizeHint().height() / 2.0);
    pointingHandCursor(this);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The value is written first, because the repaint and whoever hears the announcement read
        // it back through the binding.
        isOn_.set(!isOn_.get());
        update();
        QAccessible::State changed;
        // This marks which flag has changed, not its new value, so it is true when the switch goes
        // off too.
        changed.checked = true;
        announceStateChange(this, changed);
    });
}

void SettingsSwitch::setControlSize(ControlSize size) {
    controlSize_ = size;
    // The ring's radius is half the height, so it has to be set again whenever the size changes.
    FocusRing::setCornerRadius(this, sizeHint().height() / 2.0);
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
    // The track keeps its size and is centred when the bounds are larger.
    const QRectF trackRect(QPointF(bounds.x() + (bounds.width() - track.width()) / 2,
                                   bounds.y() + (bounds.height() - track.height()) / 2),
                           track);
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? DS::Colors::blueAccent(palette)
                        : SystemColors::withOpacity(SystemColors::primaryLabel(palette), 0.1));
    painter.drawRoundedRect(trackRect, radius, radius);

    // The knob leaves a margin of 2 all round. On a track 40 by 20 at x 0 it is 16 wide and starts
    // at 2 when off, or at 40 - 2 - 16 = 22 when on.
    const double knob = track.height() - 4;
    const double x = on ? trackRect.right() - 2 - knob : trackRect.left() + 2;
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(QRectF(x, trackRect.top() + 2, knob, knob));
    painter.restore();
}

}  // namespace quillet
