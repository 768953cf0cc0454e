#include "views/settings/RunningAppsMenuEnabledSwitch.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QRegion>

#include "extensions/ViewHelpers.h"
#include "views/design/ButtonAccessible.h"
#include "views/design/DS.h"
#include "views/design/FocusRing.h"
#include "views/design/SettingsSwitch.h"

namespace quillet {

namespace {

// A switch that keeps its own state, as a screen reader sees it: a check
// box, on when checked, flipped by its actions as by a click.
class MenuSwitch final : public QAbstractButton {
public:
    explicit MenuSwitch(QWidget* parent) : QAbstractButton(parent) {
        installCheckableButtonAccessible<MenuSwitch>();
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        FocusRing::setCornerRadius(this, sizeHint().height() / 2.0);
        pointingHandCursor(this);
        resize(sizeHint());
    }
    QSize sizeHint() const override { return DS::Metrics::switchRegular; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        SettingsSwitch::paint(painter, QRectF(rect()), QSizeF(sizeHint()), isChecked(), isEnabled(), palette());
    }
};

// The least size the column reports, however small its switch.
constexpr QSize minimumColumn{26, 16};

}  // namespace

RunningAppsMenuEnabledSwitch::RunningAppsMenuEnabledSwitch(Binding<bool> isOn, QWidget* parent)
    : QWidget(parent), isOn_(std::move(isOn)), sw_(new MenuSwitch(this)) {
    sw_->setChecked(isOn_.get());
    // Only a flip by the user is written; setting the state from the value
    // writes nothing back.
    connect(sw_, &QAbstractButton::clicked, this, [this](bool checked) { isOn_.set(checked); });
    layoutSwitch();
}

void RunningAppsMenuEnabledSwitch::refresh() {
    const bool on = isOn_.get();
    if (sw_->isChecked() != on) sw_->setChecked(on);
}

QSize RunningAppsMenuEnabledSwitch::sizeHint() const {
    return sw_->sizeHint().expandedTo(minimumColumn);
}

void RunningAppsMenuEnabledSwitch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSwitch();
}

void RunningAppsMenuEnabledSwitch::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) layoutSwitch();
}

void RunningAppsMenuEnabledSwitch::layoutSwitch() {
    const QSize fitted = sw_->sizeHint();
    // At the trailing edge, centred; in a column shorter than the switch its
    // foot stays on the column's foot.
    const int spare = height() - fitted.height();
    const int y = spare >= 0 ? spare / 2 : spare;
    const int x = isRightToLeft() ? 0 : width() - fitted.width();
    sw_->setGeometry(x, y, fitted.width(), fitted.height());
    // Everything but the switch lets clicks through to what lies beneath.
    setMask(QRegion(sw_->geometry()));
}

}  // namespace quillet
