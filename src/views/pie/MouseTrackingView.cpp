#include "views/pie/MouseTrackingView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include "platform/Haptics.h"
#include "platform/Scheduler.h"
#include "platform/Screens.h"
#include "views/pie/PieSectorGeometry.h"

namespace quillet {

MouseTrackingView::MouseTrackingView(std::shared_ptr<Haptics> haptics, std::shared_ptr<Scheduler> scheduler,
                                     std::shared_ptr<Screens> screens, QWidget* parent)
    : QWidget(parent), haptics_(std::move(haptics)), scheduler_(std::move(scheduler)), screens_(std::move(screens)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

std::optional<int> MouseTrackingView::hoverSectorIndex(QPointF point) const {
    return PieSectorGeometry::hoverSectorIndex(point, center, innerRadius, sectorCount, rotationDegrees,
                                               innerCircleHighlightsFirstSector);
}

void MouseTrackingView::reportPointer(QPointF point) {
    if (onPointerLocationUpdate) onPointerLocationUpdate(point);
}

void MouseTrackingView::updateCursor(QPointF point) {
    const auto index = hoverSectorIndex(point);
    const bool overItem = index && static_cast<std::size_t>(*index) < items.size();
    setCursor(overItem ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MouseTrackingView::hoverAt(QPointF point, std::optional<int> index) {
    if (!index) {
        lastHoveredSectorIndex_.reset();
    } else if (index != lastHoveredSectorIndex_) {
        lastHoveredSectorIndex_ = index;
        if (hapticFeedbackEnabled && haptics_) haptics_->perform(HapticPattern::levelChange);
    }
    updateCursor(point);
    if (onHover) onHover(index);
}

void MouseTrackingView::mouseMoveEvent(QMouseEvent* event) { pointerMoved(event->position()); }

void MouseTrackingView::pointerMoved(QPointF point) {
    lastPointer_ = point;
    if (!rect().contains(point.toPoint())) {
        if (!pointerOutside_) pointerLeft();
        return;
    }
    // Back from a panel; a menu popped up from the tray keeps the pointer.
    if (pointerOutside_ && holdsPointer_ && isVisible() && !QApplication::activePopupWidget()) grabMouse();
    pointerOutside_ = false;
    reportPointer(point);
    hoverAt(point, hoverSectorIndex(point));
}

// Where the pie opened around: a pointer that stays there has chosen nothing,
// even where a screen edge pushed the ring under it, so a quick press and
// release keeps the highlight the pie opened with.
void MouseTrackingView::pointerOpenedAt(QPointF point) {
    lastPointer_ = point;
    reportPointer(point);
}

void MouseTrackingView::pointerAppeared(QPointF point) {
    if (lastPointer_ && (point - *lastPointer_).manhattanLength() < 0.5) return;
    lastPointer_ = point;
    reportPointer(point);
    // A pointer resting in the hub leaves the highlight the pie opened with.
    if (const auto index = hoverSectorIndex(point)) hoverAt(point, index);
}

// Only a movement: a pointer still where it was leaves alone a highlight the
// keys have moved since.
void MouseTrackingView::catchUpWithPointer() {
    if (!screens_) return;
    const QPointF point = mapFromGlobal(screens_->pointerLocation());
    if (lastPointer_ && (point - *lastPointer_).manhattanLength() < 0.5) return;
    pointerMoved(point);
}

void MouseTrackingView::enterEvent(QEnterEvent* event) { reportPointer(event->position()); }

void MouseTrackingView::holdPointer() {
    holdsPointer_ = true;
    if (!pointerOutside_) grabMouse();
}

void MouseTrackingView::pointerLeft() {
    pointerOutside_ = true;
    if (mouseGrabber() == this) releaseMouse();
    lastHoveredSectorIndex_.reset();
    if (onHover) onHover(std::nullopt);
    reportPointer(center);
}

// The window ends where the pie's drawing does, so the pointer leaves it long
// before it leaves this layer: only a pointer outside the layer has gone.
void MouseTrackingView::leaveEvent(QEvent*) {
    if (screens_ && isVisible() && rect().contains(mapFromGlobal(screens_->pointerLocation()).toPoint())) return;
    pointerLeft();
}

void MouseTrackingView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Beyond the usable area, over a panel of the desktop, a press chooses nothing.
    if (!rect().contains(event->position().toPoint())) return;
    const auto index = hoverSectorIndex(event->position());
    if (index && static_cast<std::size_t>(*index) < items.size()) {
        // A copy: the owner may close the pie, and drop these items, in the callback.
        const OrbikItem item = items[static_cast<std::size_t>(*index)];
        if (onSelect) onSelect(item);
        return;
    }
    if (onDismiss) onDismiss();
}

// The cat's eyes should look at the pointer as soon as the pie is on screen,
// before it moves, and a jump of the pointer made while the pie came up is a
// hover like any other: read once the pie is there and holds the pointer,
// from when on every movement comes as an event.
void MouseTrackingView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!scheduler_ || !screens_) return;
    QPointer<MouseTrackingView> self(this);
    scheduler_->post([self] {
        if (!self || !self->isVisible()) return;
        self->pointerAppeared(self->mapFromGlobal(self->screens_->pointerLocation()));
    });
}

}  // namespace quillet
