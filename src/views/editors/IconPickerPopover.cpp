#include "views/editors/IconPickerPopover.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "extensions/ViewHelpers.h"
#include "views/design/DS.h"
#include "views/design/DSIconPicker.h"
#include "views/editors/IconPickerView.h"

namespace quillet {

IconPickerPopover* IconPickerPopover::open(QWidget* anchor, Binding<QString> selectedIcon,
                                           std::optional<QString> launchAppBundleId, IconPickerPanels panels) {
    auto* popover = new IconPickerPopover(anchor, std::move(selectedIcon), std::move(launchAppBundleId),
                                          std::move(panels));
    popover->placeBeside(anchor);
    popover->show();
    popover->activateWindow();
    return popover;
}

IconPickerPopover::IconPickerPopover(QWidget* anchor, Binding<QString> selectedIcon,
                                     std::optional<QString> launchAppBundleId, IconPickerPanels panels)
    : QWidget(anchor ? anchor->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint), anchor_(anchor),
      picker_(new IconPickerView(std::move(selectedIcon), std::move(launchAppBundleId), std::move(panels))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(picker_->accessibleName());
    auto* layout = new QVBoxLayout(this);
    const int border = int(DS::IconPicker::popoverBorder);
    layout->setContentsMargins(border, border, border, border);
    layout->addWidget(picker_);
    setFixedSize(sizeHint());

    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) close();
    });
    if (anchor) connect(anchor, &QObject::destroyed, this, &QWidget::close);
}

void IconPickerPopover::placeBeside(QWidget* anchor) {
    if (!anchor) return;
    const QRect below(anchor->mapToGlobal(QPoint(0, anchor->height())), size());
    QPoint position(below.x() + anchor->width() / 2 - width() / 2, below.y() + int(DS::IconPicker::popoverGap));
    if (const QScreen* screen = anchor->screen()) {
        const QRect available = screen->availableGeometry();
        if (position.y() + height() > available.bottom()) {
            position.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height() - int(DS::IconPicker::popoverGap));
        }
        position.setX(std::clamp(position.x(), available.left(), std::max(available.left(), available.right() - width())));
        position.setY(std::clamp(position.y(), available.top(), std::max(available.top(), available.bottom() - height())));
    }
    move(position);
}

bool IconPickerPopover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // A press in the owner's window outside the picker closes it, as a
        // click beside a popover does; the press still reaches its target.
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != this && parentWidget() && widget->window() == parentWidget()->window()) close();
    }
    return QWidget::eventFilter(watched, event);
}

void IconPickerPopover::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pressFocusedButton(this)) return;
    QWidget::keyPressEvent(event);
}

void IconPickerPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), DS::Colors::stroke(palette()));
}

void IconPickerPopover::closeEvent(QCloseEvent* event) {
    qApp->removeEventFilter(this);
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace quillet
