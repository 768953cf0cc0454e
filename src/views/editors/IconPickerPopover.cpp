/*
 * Shows the icon picker in a frameless tool window beside an anchor and closes it on Escape, on a
 * press elsewhere in the owner's window, when the application stops being active or when the
 * anchor is destroyed. Each of these goes through close(), so closeEvent() is the one place that
 * removes the event filter and announces the end. placement() works on plain rectangles and
 * touches no widget.
 */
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

// The popover deletes itself when closed, so a caller must not delete it or keep the bare pointer
// beyond closed().
IconPickerPopover* IconPickerPopover::open(QWidget* anchor, Binding<QString> selectedIcon,
                                           std::optional<QString> launchAppBundleId, LocalizationStore& localizer,
                                           IconPickerPanels panels) {
    auto* popover = new IconPickerPopover(anchor, std::move(selectedIcon), std::move(launchAppBundleId), localizer,
                                          std::move(panels));
    // Placed before it is shown, so that it does not appear elsewhere and jump. The constructor
    // has already fixed the size that placement needs.
    popover->placeBeside(anchor);
    popover->show();
    popover->activateWindow();
    return popover;
}

IconPickerPopover::IconPickerPopover(QWidget* anchor, Binding<QString> selectedIcon,
                                     std::optional<QString> launchAppBundleId, LocalizationStore& localizer,
                                     IconPickerPanels panels)
    : QWidget(anchor ? anchor->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint), anchor_(anchor),
      picker_(new IconPickerView(std::move(selectedIcon), std::move(launchAppBundleId), localizer,
                                 std::move(panels))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(picker_->accessibleName());
    auto* layout = new QVBoxLayout(this);
    const int border = int(DS::IconPicker::popoverBorder);
    layout->setContentsMargins(border, border, border, border);
    layout->addWidget(picker_);
    setFixedSize(sizeHint());

    // Installed on the application, because presses in the owner's window are not delivered to
    // this one.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) close();
    });
    if (anchor) connect(anchor, &QObject::destroyed, this, &QWidget::close);
}

QPoint IconPickerPopover::placement(const QRect& anchor, QSize size, const QRect& available,
                                    Qt::LayoutDirection direction) {
    const int gap = int(DS::IconPicker::popoverGap);
    const int w = size.width(), h = size.height();
    const int left = available.x(), top = available.y();
    // One past the last pixel, unlike QRect::right() and QRect::bottom(); hence the + 1 wherever
    // the anchor's own edges are used.
    const int right = available.x() + available.width(), bottom = available.y() + available.height();
    // The std::max keeps the bounds in order when the popover is larger than the screen; its left
    // or top edge then stays visible.
    const auto clampX = [&](int x) { return std::clamp(x, left, std::max(left, right - w)); };
    const auto clampY = [&](int y) { return std::clamp(y, top, std::max(top, bottom - h)); };
    const int centredX = clampX(anchor.center().x() - w / 2);
    // With a gap of 4 and a height of 300, an anchor whose bottom() is 119 puts the popover at
    // 124, and it fits if the screen reaches 424.
    if (anchor.bottom() + 1 + gap + h <= bottom) return {centredX, anchor.bottom() + 1 + gap};
    if (anchor.top() - gap - h >= top) return {centredX, anchor.top() - gap - h};
    // Too tall for either: at the side, the trailing one first, level with
    // the anchor as far as the screen allows.
    const int centredY = clampY(anchor.center().y() - h / 2);
    const int after = anchor.right() + 1 + gap, before = anchor.left() - gap - w;
    const bool fitsAfter = after + w <= right, fitsBefore = before >= left;
    // Left to right, the right side wins if it fits. Right to left, it is taken only when the left
    // side does not fit.
    if (direction == Qt::LeftToRight ? fitsAfter : !fitsBefore && fitsAfter) return {after, centredY};
    if (fitsBefore) return {before, centredY};
    // Nothing fits, so the popover is pushed back onto the screen and may cover the anchor.
    return {centredX, clampY(anchor.bottom() + 1 + gap)};
}

void IconPickerPopover::placeBeside(QWidget* anchor) {
    if (!anchor) return;
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QScreen* screen = anchor->screen();
    if (!screen) {
        // Without a screen there is nothing to clamp to, so it simply goes below the anchor.
        move(anchorRect.left(), anchorRect.bottom() + 1 + int(DS::IconPicker::popoverGap));
        return;
    }
    move(placement(anchorRect, size(), screen->availableGeometry(), anchor->layoutDirection()));
}

bool IconPickerPopover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // A press in the owner's window outside the picker closes it, as a
        // click beside a popover does; the press still reaches its target.
        const auto* widget = static_cast<QWidget*>(watched);
        // Presses in other windows, such as a chooser opened from the picker, leave it open.
        if (widget->window() != this && parentWidget() && widget->window() == parentWidget()->window()) close();
    }
    return QWidget::eventFilter(watched, event);
}

void IconPickerPopover::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // If no button takes the key, it goes on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pressFocusedButton(this)) return;
    QWidget::keyPressEvent(event);
}

void IconPickerPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picker covers all but the layout's margins, so this fill shows as the border.
    painter.fillRect(rect(), DS::Colors::stroke(palette()));
}

void IconPickerPopover::closeEvent(QCloseEvent* event) {
    // Deletion comes only later from the event loop; until then the filter would still see presses
    // and close again.
    qApp->removeEventFilter(this);
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace quillet
