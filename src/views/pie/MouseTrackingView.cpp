#include "views/pie/MouseTrackingView.h"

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

void MouseTrackingView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    reportPointer(point);
    const auto index = hoverSectorIndex(point);
    if (!index) {
        lastHoveredSectorIndex_.reset();
    } else if (index != lastHoveredSectorIndex_) {
        lastHoveredSectorIndex_ = index;
        if (hapticFeedbackEnabled && haptics_) haptics_->perform(HapticPattern::levelChange);
    }
    updateCursor(point);
    if (onHover) onHover(index);
}

void MouseTrackingView::enterEvent(QEnterEvent* event) { reportPointer(event->position()); }

void MouseTrackingView::leaveEvent(QEvent*) {
    lastHoveredSectorIndex_.reset();
    if (onHover) onHover(std::nullopt);
    reportPointer(center);
}

void MouseTrackingView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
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
// before it moves.
void MouseTrackingView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!scheduler_ || !screens_) return;
    QPointer<MouseTrackingView> self(this);
    scheduler_->post([self] {
        if (!self || !self->isVisible()) return;
        self->reportPointer(self->mapFromGlobal(self->screens_->pointerLocation()));
    });
}

}  // namespace quillet
