/*
 * Draws the entries of the bound menu as sectors of a ring and turns a left click into a write to
 * the selection binding. Painting, hit testing and sectorCentre() each read the menu anew and pass
 * it through ring(), so that what is drawn and what is hit share one centre, scale and pair of
 * radii. No geometry is kept between calls, so a resize needs no bookkeeping.
 */
#include "views/editors/CommandSetWheel.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "extensions/SystemColors.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/IconView.h"
#include "views/pie/PiePath.h"
#include "views/pie/PieSectorGeometry.h"
#include "views/pie/PieSectorShape.h"
#include "views/pie/PieSegmentGeometry.h"

namespace quillet {

namespace {

int sectorCount(const Orbik& menu) { return static_cast<int>(menu.appCommandsDefaultEntries.size()); }

}  // namespace

CommandSetWheel::CommandSetWheel(Binding<Orbik> menu, Binding<std::optional<QUuid>> selectedItemId, QWidget* parent)
    : QWidget(parent), menu_(std::move(menu)), selectedItemId_(std::move(selectedItemId)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CommandSetWheel::sizeHint() const {
    const int side = int(std::ceil(2 * menu_.get().menuRadius));
    return {side, side};
}

QSize CommandSetWheel::minimumSizeHint() const {
    return {DS::CommandSetEditor::wheelMinimumSide, DS::CommandSetEditor::wheelMinimumSide};
}

CommandSetWheel::Ring CommandSetWheel::ring(const Orbik& menu) const {
    Ring r;
    r.centre = QRectF(rect()).center();
    // Half the shorter side less the margin: 300 by 200 with a margin of 8 leaves 92, so a
    // menuRadius of 115 gets scale 0.8. In a tiny widget this turns negative, and the lower bound
    // of the clamp makes the scale 0.
    const double room = std::min(width(), height()) / 2.0 - DS::Metrics::spacingS;
    // A ring larger than the room is shown smaller; a smaller one as it is.
    r.scale = menu.menuRadius > 0 ? std::clamp(room / menu.menuRadius, 0.0, 1.0) : 0;
    r.outer = menu.menuRadius * r.scale;
    // Bounded before scaling, so the hole never reaches past the rim: an innerRadius of 130 in a
    // menuRadius of 100 counts as 100.
    r.inner = std::clamp(menu.innerRadius, 0.0, menu.menuRadius) * r.scale;
    return r;
}

QPointF CommandSetWheel::sectorCentre(int index) const {
    const Orbik menu = menu_.get();
    const Ring r = ring(menu);
    const double angle = PieSectorGeometry::midAngle(index, sectorCount(menu), menu.rotationDegrees);
    // iconDistance is a fraction of the band between the radii: with 40, 100 and 0.5 the point
    // lies 70 from the centre.
    return PiePath::pointAt(r.centre, r.inner + (r.outer - r.inner) * menu.iconDistance, angle);
}

std::optional<QUuid> CommandSetWheel::entryAt(QPointF point) const {
    const Orbik menu = menu_.get();
    const Ring r = ring(menu);
    const int count = sectorCount(menu);
    // The outer limit is tested here; the inner radius is left to hoverSectorIndex() below.
    if (count == 0 || QLineF(r.centre, point).length() > r.outer) return std::nullopt;
    const auto index =
        PieSectorGeometry::hoverSectorIndex(point, r.centre, r.inner, count, menu.rotationDegrees, false);
    // Guards the element access that follows.
    if (!index || *index < 0 || *index >= count) return std::nullopt;
    return menu.appCommandsDefaultEntries[std::size_t(*index)].id;
}

void CommandSetWheel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const auto hit = entryAt(event->position());
    // A hit on the selected entry clears the selection. Beside the ring `hit` is empty, and both
    // branches then write an empty selection.
    selectedItemId_.set(hit == selectedItemId_.get() ? std::nullopt : hit);
    update();
}

void CommandSetWheel::paintEvent(QPaintEvent*) {
    const Orbik menu = menu_.get();
    const Ring r = ring(menu);
    const int count = sectorCount(menu);
    // Leaves before any sector geometry is asked for with a count of zero.
    if (count == 0 || r.outer <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(r.centre - QPointF(r.outer, r.outer), QSizeF(2 * r.outer, 2 * r.outer));
    const auto selected = selectedItemId_.get();
    for (int i = 0; i < count; ++i) {
        const auto& entry = menu.appCommandsDefaultEntries[std::size_t(i)];
        const PieSectorShape shape{PieSectorGeometry::startAngle(i, count, menu.rotationDegrees),
                                   PieSectorGeometry::endAngle(i, count, menu.rotationDegrees), r.inner, r.outer,
                                   PieSegmentGeometry::cornerRadius(r.outer)};
        // A selected ID that is no longer in the menu matches no sector, so nothing is
        // highlighted.
        const bool isSelected = selected && *selected == entry.id;
        painter.setPen(QPen(DS::Colors::stroke(palette()), DS::Metrics::hairline));
        painter.setBrush(isSelected ? SystemColors::withOpacity(DS::Colors::blueAccent(palette()),
                                                                DS::CommandSetEditor::selectedSectorOpacity)
                                    : DS::Colors::elevatedFill(palette()));
        painter.drawPath(shape.path(frame));
        const QColor tint = entry.kind == AppSubMenuEntry::Kind::quitApp ? SystemColors::systemRed(palette())
                                                                           : SystemColors::primaryLabel(palette());
        // The icon shrinks with the ring: 32 at scale 0.5 is drawn at 16.
        IconView::draw(painter, sectorCentre(i), entry.resolvedIcon(), menu.iconSize * r.scale, tint, std::nullopt,
                       palette(), AppIconResolver::shared());
    }
}

}  // namespace quillet
