/*
 * Shows the highlighted command's label and cross-fades it with the one before.
 * setHighlightedIndex() shifts the current index to previous and restarts the motion, whose
 * changes trigger repaints. labelFrame() is the one source of placement, for painting as well as
 * for drawnRegion(), so the reported region follows what is drawn.
 */
#include "views/pie/PieCommandLabelLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "views/pie/PieMotion.h"
#include "views/pie/PieSectorGeometry.h"
#include "views/pie/PieSubActionLabel.h"
#include "views/pie/ScheduledMotion.h"

namespace quillet {

namespace {

constexpr double crossFadeSeconds = 0.1;

}  // namespace

PieCommandLabelLayer::PieCommandLabelLayer(std::vector<PieSubAction> commands, Ring ring,
                                           std::shared_ptr<Scheduler> scheduler, QWidget* parent)
    : QWidget(parent),
      commands_(std::move(commands)),
      ring_(ring),
      crossFade_(std::make_unique<ScheduledMotion>(std::move(scheduler), 1)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Repaints on each change; onFadeDone runs on a change that finds the motion at rest.
    crossFade_->changed = [this] {
        update();
        if (!crossFade_->isMoving() && onFadeDone) onFadeDone();
    };
}

// Defined here because the header only declares ScheduledMotion, and unique_ptr needs the complete
// type to delete it.
PieCommandLabelLayer::~PieCommandLabelLayer() = default;

void PieCommandLabelLayer::setHighlightedIndex(std::optional<int> index) {
    // Without this, repeating the same index would restart the fade and make the label its own
    // predecessor.
    if (index == current_) return;
    // Only one old label is kept: going from 1 to 2 to 3 in mid-fade drops 1 at once and fades 2
    // out from full opacity.
    previous_ = current_;
    current_ = index;
    crossFade_->jump(0);
    crossFade_->animate(1, crossFadeSeconds, [](double seconds) { return PieMotion::easeOut(seconds / crossFadeSeconds); });
}

void PieCommandLabelLayer::setCommands(std::vector<PieSubAction> commands) {
    // The indices stay as they are; if the new list is shorter, labelFrame() gives none for those
    // past its end.
    commands_ = std::move(commands);
    update();
}

std::optional<QRectF> PieCommandLabelLayer::labelFrame(std::optional<int> index, std::optional<QSizeF> bounds) const {
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= commands_.size()) return std::nullopt;
    const QSizeF size = PieSubActionLabel::estimatedSize(commands_[static_cast<std::size_t>(*index)]);
    const double angle = PieSectorGeometry::midAngle(*index, ring_.sectorCount, ring_.rotationDegrees);
    const QPointF center =
        PieSectorGeometry::commandLabelCenter(ring_.center, ring_.radius, angle, size,
                                              bounds.value_or(QSizeF(this->size())));
    return QRectF(center - QPointF(size.width() / 2, size.height() / 2), size);
}

QRegion PieCommandLabelLayer::drawnRegion() const {
    QRegion region;
    // After the fade the previous index is still stored but drawn at opacity 0, so it counts only
    // while the motion runs.
    for (const std::optional<int> index : {current_, crossFade_->isMoving() ? previous_ : std::nullopt}) {
        const auto frame = labelFrame(index);
        if (!frame) continue;
        QPainterPath capsule;
        capsule.addRoundedRect(*frame, frame->height() / 2, frame->height() / 2);
        region += QRegion(capsule.toFillPolygon().toPolygon());
    }
    return region;
}

void PieCommandLabelLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double progress = crossFade_->value();
    auto draw = [&](std::optional<int> index, double opacity) {
        const auto frame = labelFrame(index);
        if (!frame || opacity <= 0) return;
        painter.setOpacity(opacity);
        PieSubActionLabel{commands_[static_cast<std::size_t>(*index)]}.paint(painter, frame->topLeft(), palette());
    };
    // The opacities add up to 1, and the new label is painted last, on top where the two overlap.
    draw(previous_, 1 - progress);
    draw(current_, progress);
}

}  // namespace quillet
