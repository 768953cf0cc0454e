/*
 * Draws one sector of the pie, both as a widget and through static functions that work without
 * one. Fields describe the sector, and look() turns them and a hover amount into the numbers that
 * the fill, outline, icon, badge and paw are painted with. A change of isHovered sets the hover
 * motion going, and its callback repaints the widget; paintEvent() then uses a kept picture for a
 * settled sector or paints live. The measuring functions take the same look at the spring's peak
 * and share the layout helpers with the painting, so a change to either has to keep both in step.
 */
#include "views/pie/PieSegmentView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include "extensions/ColorHex.h"
#include "extensions/SystemColors.h"
#include "models/ValueRange.h"
#include "platform/Platform.h"
#include "services/icons/AppIconResolver.h"
#include "views/design/DS.h"
#include "views/design/IconView.h"
#include "views/design/Spring.h"
#include "views/pie/CatPawGrabView.h"
#include "views/pie/PawSVGBodyShape.h"
#include "views/pie/PiePath.h"
#include "views/pie/PieSectorArcTextIcon.h"
#include "views/pie/PieSectorFillView.h"
#include "views/pie/PieSectorGeometry.h"
#include "views/pie/PieSectorShape.h"
#include "views/pie/PieSegmentPictureCache.h"
#include "views/pie/PieSegmentGeometry.h"
#include "views/pie/PieShadow.h"
#include "views/pie/ScheduledMotion.h"

namespace quillet {

namespace {

// Both the animation in setFields() and the measurements at the peak read this spring, so the room
// reserved for a hovered sector follows a change of these values.
const Spring hoverSpringOfSectors{0.25, 0.7, 0};
const QString textIconPrefix = QStringLiteral("text:");

QColor withAlpha(QColor colour, double opacity) {
    return SystemColors::withOpacity(colour, std::clamp(opacity, 0.0, 1.0));
}

struct Colours {
    QColor sector;
    QColor icon;
    QColor badge;
};

// A missing or unreadable icon colour falls back to the sector's colour, and that to the palette's
// accent.
Colours coloursOf(const PieSegmentView::Fields& f, const QPalette& palette) {
    const QColor accent = SystemColors::accent(palette);
    const std::optional<QColor> sector = colorFromHex(f.item.color);
    std::optional<QColor> icon = f.item.iconColor ? colorFromHex(*f.item.iconColor) : std::nullopt;
    if (!icon) icon = sector;
    return {sector.value_or(accent), icon.value_or(accent), colorFromHex(f.appearance.shortcutDigitColorHex, Qt::white)};
}

void paintIcon(QPainter& painter, QPointF c, const PieSegmentView::Fields& f, const QColor& colour,
               const PieSegmentView::Look& look, const QPalette& palette) {
    const double s = f.appearance.iconSize + look.iconGrowth;
    // A hand-edited size of nothing leaves nothing to draw; a font would
    // refuse it.
    if (!(s > 0)) return;
    // The icon's distance is a fraction of the way across the ring: with radii 50 and 150, 0.5
    // puts it 100 from the centre.
    const double d = f.appearance.innerRadius + (f.appearance.radius - f.appearance.innerRadius) * f.appearance.iconDistance;
    const double mid = (f.startAngle + f.endAngle) / 2;
    const QColor glow = withAlpha(colour, look.glowOpacity);

    painter.save();
    // Multiplied with the painter's own opacity, so a caller that paints the whole sector faded
    // keeps its effect.
    painter.setOpacity(painter.opacity() * look.iconOpacity);
    if (f.item.icon.startsWith(textIconPrefix)) {
        const PieSectorArcTextIcon arcText{f.item.icon.mid(textIconPrefix.size()), c, f.startAngle, f.endAngle, d,
                                           std::max(9.0, 0.52 * s), colour};
        // The text bends about the ring centre, so its shadow bounds are a square around that
        // centre, two font sizes beyond the text's radius, and not a box around the icon's place.
        const double reach = d + arcText.baseFontSize * 2;
        const QRectF bounds(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach);
        PieShadow::drawWithShadow(painter, bounds, glow, 8, {}, [&](QPainter& p) { arcText.paint(p); });
    } else {
        // An application identifier is handed on for a launch action alone. drawnAction() relies
        // on this when it decides which actions look alike.
        const auto* launch = f.item.action.as<MenuAction::LaunchApp>();
        const std::optional<QString> appId = launch ? std::optional(launch->bundleIdentifier) : std::nullopt;
        const QPointF at = PiePath::pointAt(c, d, mid);
        const QRectF bounds(at.x() - s / 2, at.y() - s / 2, s, s);
        PieShadow::drawWithShadow(painter, bounds, glow, 8, {}, [&](QPainter& p) {
            IconView::draw(p, at, f.item.icon, s, colour, appId, palette, AppIconResolver::shared());
        });
    }
    painter.restore();
}

// The badge's text and the box it is centred in, about the ring centre `c`.
struct BadgeLayout {
    QFont font;
    QRectF box;
};

// Painting and measuring both take the font and box from here, so the ink that badgeInk() reports
// is where paintBadge() puts it. The box is eight by four font sizes, centred on the badge's
// position; the text is centred in it.
BadgeLayout badgeLayout(QPointF c, const PieSegmentView::Fields& f) {
    const double w = PieSegmentGeometry::ringWidth(f.appearance.radius, f.appearance.innerRadius);
    const QPointF at = c + PieSegmentGeometry::shortcutBadgePosition(f.appearance.radius, w, f.startAngle,
                                                                     f.appearance.shortcutDigitInsetLeftScale,
                                                                     f.appearance.shortcutDigitInsetRightScale);
    const double fontSize = PieSegmentGeometry::badgeFontSize(w, f.appearance.shortcutDigitSizeScale);
    return {DS::systemFont(fontSize, QFont::Medium),
            QRectF(at.x() - fontSize * 4, at.y() - fontSize * 2, fontSize * 8, fontSize * 4)};
}

constexpr auto badgeTextFlags = Qt::AlignCenter | Qt::TextSingleLine;

void paintBadge(QPainter& painter, QPointF c, const PieSegmentView::Fields& f, const QColor& colour,
                double opacityFactor) {
    // The label must be present, as it is dereferenced below without a check. The opacity is asked
    // for as if the sector were enabled because look() already put the dimming into opacityFactor;
    // passing the disabled state as well would apply 0.58 twice.
    const BadgeLayout badge = badgeLayout(c, f);
    painter.save();
    painter.setFont(badge.font);
    painter.setPen(withAlpha(colour, PieSegmentGeometry::badgeOpacity(f.appearance.shortcutDigitOpacity, false) * opacityFactor));
    painter.drawText(badge.box, badgeTextFlags, *f.shortcutLabel);
    painter.restore();
}

// The ink of the badge's text about the ring centre.
// `metrics` are those of the badge's font, which all sectors of a ring share.
QRectF badgeInk(const PieSegmentView::Fields& f, const QFontMetricsF& metrics) {
    const BadgeLayout badge = badgeLayout(QPointF(0, 0), f);
    const QRectF line = metrics.boundingRect(badge.box, badgeTextFlags, *f.shortcutLabel);
    // The tight rectangle is relative to the text's origin on the baseline, so it is moved to the
    // line's left edge and down from the line's top by the ascent.
    return metrics.tightBoundingRect(*f.shortcutLabel).translated(line.left(), line.top() + metrics.ascent());
}

CatPawGrabView pawOf(const PieSegmentView::Fields& f, const PieSegmentView::Look& look) {
    const double w = PieSegmentGeometry::ringWidth(f.appearance.radius, f.appearance.innerRadius);
    return {PieSegmentGeometry::pawSize(w, f.appearance.pawSizeScale), look.pawGrabProgress,
            QColor::fromRgbF(0, 0, 0, 0.96f)};
}

// From the paw's own box to where it stands in the sector about the ring
// centre `c`; the paw's grip is its own drawing's.
QTransform pawPlacement(QPointF c, const PieSegmentView::Fields& f, const PieSegmentView::Look& look,
                        const CatPawGrabView& paw) {
    const double mid = (f.startAngle + f.endAngle) / 2;
    const QSizeF box = paw.frameSize();
    const QPointF at =
        PiePath::pointAt(c, PieSegmentGeometry::pawDistance(f.appearance.radius, f.appearance.pawRadialInset), mid);
    // Qt applies the step added last first: the paw's box is centred on the origin, scaled,
    // turned, then moved into place. At a mid-angle of -pi/2, 12 o'clock, the turn is zero and the
    // paw stands upright; at angle 0 it is turned by 90 degrees.
    QTransform placement;
    placement.translate(at.x(), at.y());
    // The top of the paw points away from the centre along the mid-angle.
    placement.rotate((mid + std::numbers::pi / 2) * 180 / std::numbers::pi);
    placement.scale(look.pawScale, look.pawScale);
    placement.translate(-box.width() / 2, -box.height() / 2);
    return placement;
}

void paintPaw(QPainter& painter, QPointF c, const PieSegmentView::Fields& f, const PieSegmentView::Look& look) {
    // The hover amount can run past 1 or below 0 while the spring moves, and the paw's opacity
    // follows it. At rest it is 0 and the paw is skipped.
    const double opacity = std::clamp(look.pawOpacity, 0.0, 1.0);
    if (opacity <= 0) return;
    const CatPawGrabView paw = pawOf(f, look);
    painter.save();
    painter.setTransform(pawPlacement(c, f, look, paw), true);
    painter.setOpacity(painter.opacity() * opacity);
    paw.paint(painter);
    painter.restore();
}

// The paw's outline in its own box as its drawing grips it; the same for
// every sector of a ring.
QPainterPath grippedPawOutline(const CatPawGrabView& paw) {
    const QRectF box(QPointF(0, 0), paw.frameSize());
    const CatPawGrabView::Grip grip = paw.grip();
    // Applied from the last step up, this scales the paw about the middle of its box and then
    // lifts it, so the grip's scale does not change the lift.
    QTransform shape;
    shape.translate(0, -grip.lift);
    shape.translate(box.center().x(), box.center().y());
    shape.scale(grip.scaleX, grip.scaleY);
    shape.translate(-box.center().x(), -box.center().y());
    return shape.map(PawSVGBodyShape().path(box));
}

// The bounds of the paw `look` draws, about the ring centre.
QRectF pawOutline(const PieSegmentView::Fields& f, const PieSegmentView::Look& look, const CatPawGrabView& paw,
                  const QPainterPath& gripped) {
    // The outline itself is turned before its bounds are taken; turning its bounding box instead
    // would give a larger rectangle at slanting angles.
    return pawPlacement(QPointF(0, 0), f, look, paw).map(gripped).boundingRect();
}

// Past the paw's outline: its antialiased edge, its rim and the part of its
// shadow that is more than faint. The badge's ink bounds hold its edges.
constexpr double pawFringe = 1;

}  // namespace

PieSegmentView::PieSegmentView(Fields fields, std::shared_ptr<Scheduler> scheduler, QWidget* parent)
    : QWidget(parent),
      fields_(std::move(fields)),
      hover_(std::make_unique<ScheduledMotion>(scheduler ? std::move(scheduler) : Platform::shared().scheduler,
                                               fields_.isHovered ? 1.0 : 0.0)) {
    // The motion starts at the value that belongs to the initial fields, so a sector created
    // hovered shows that at once. Its initializer reads fields_, which therefore has to be
    // declared before hover_.
    setAttribute(Qt::WA_TranslucentBackground);
    hover_->changed = [this] {
        update();
        // Reported when the motion has stopped with the sector not hovered; a pointer that returns
        // on the way back holds the report off.
        if (!fields_.isHovered && !hover_->isMoving() && onBackAtRest) onBackAtRest();
    };
}

PieSegmentView::~PieSegmentView() = default;

void PieSegmentView::setFields(Fields fields) {
    // Compared before fields_ is replaced. Fields that differ in other ways leave a running hover
    // motion alone, so it goes on with the new contents.
    const bool hoverChanged = fields.isHovered != fields_.isHovered;
    fields_ = std::move(fields);
    if (hoverChanged) {
        const double target = fields_.isHovered ? 1.0 : 0.0;
        if (environment_.reduceMotion)
            hover_->jump(target);
        else
            hover_->animate(target, hoverSpringOfSectors.settlingDuration(),
                            [](double seconds) { return hoverSpringOfSectors.value(seconds); });
    }
    update();
}

void PieSegmentView::setEnvironment(Environment environment) {
    // A change of reduceMotion counts from the next hover change; a motion already running is not
    // cut short here.
    environment_ = environment;
    update();
}

double PieSegmentView::hoverAmount() const { return hover_->value(); }

const Spring& PieSegmentView::hoverSpring() { return hoverSpringOfSectors; }

QPainterPath PieSegmentView::sectorShape() const {
    return PieSectorShape{fields_.startAngle, fields_.endAngle, fields_.appearance.innerRadius, fields_.appearance.radius,
                          PieSegmentGeometry::cornerRadius(fields_.appearance.radius)}
        .path(QRectF(rect()));
}

QRect PieSegmentView::drawnRect() const {
    // The resting picture is asked for with its pixels and the hovered one as an outline, since
    // their bounds are enough here. Both pointers stay good together because the cache keeps its
    // entries in a list and its capacity of 128 does not push out the one just used. Their
    // rectangles are in the frame of frameFor(), so the widget needs that size for them to match.
    auto& cache = PieSegmentPictureCache::shared();
    QRect drawn;
    for (const auto* picture :
         {&cache.picture(fields_, environment_, 0, palette()), &cache.outline(fields_, environment_, 1, palette())})
        if (!picture->size.isEmpty()) drawn |= picture->rect();
    // The hover spring overshoots its target on the way; this covers its
    // growth past the hovered size.
    constexpr int overshoot = 3;
    return drawn.adjusted(-overshoot, -overshoot, overshoot, overshoot).intersected(rect());
}

QRegion PieSegmentView::drawnRegion() const {
    auto& cache = PieSegmentPictureCache::shared();
    QRegion region = cache.picture(fields_, environment_, 0, palette()).coverage();
    // The hovered coverage joins as soon as a motion starts and stays until the sector is back at
    // exactly 0, so the region does not have to follow each step of the spring.
    if (fields_.isHovered || hover_->isMoving() || hoverAmount() != 0)
        region += cache.outline(fields_, environment_, 1, palette()).coverage();
    return region;
}

QRect PieSegmentView::frameFor(QPointF ringCenter, double radius) {
    // Room for the hover growth, the icon's glow and the largest paw on the
    // outer circle: one of a ring without a hole (the widest a ring of this
    // radius can be) at its peak look, as far as its farthest corner goes.
    static const double pawReachPerRadius = [] {
        // Measured once, at a radius of 1000, and kept as a ratio: without a hole the ring width
        // equals the radius, so the paw's size and distance both grow in proportion to it.
        Fields widest;
        widest.appearance.radius = 1000;
        widest.appearance.innerRadius = 0;
        widest.appearance.pawSizeScale = AppearanceRanges::pawSizeScale.upper;
        widest.appearance.pawRadialInset = AppearanceRanges::pawRadialInset.lower;
        const Look peak = look(widest, hoverSpring().peak());
        const CatPawGrabView largest = pawOf(widest, peak);
        const QRectF paw = pawOutline(widest, peak, largest, grippedPawOutline(largest));
        double farthest = 0;
        for (const QPointF corner : {paw.topLeft(), paw.topRight(), paw.bottomLeft(), paw.bottomRight()})
            farthest = std::max(farthest, std::hypot(corner.x(), corner.y()));
        return farthest / widest.appearance.radius;
    }();
    // If the paw's ratio is below 1.25, a radius of 100 gives a half side of 149 and a frame of
    // 298 by 298.
    const int half = static_cast<int>(std::ceil(radius * std::max(1.25, pawReachPerRadius) + 24));
    // Rounding the centre puts the frame on whole pixels. The size depends on the radius alone,
    // which lets paintEvent() and the picture cache ask for it with a centre of (0, 0).
    const QPoint c = ringCenter.toPoint();
    return QRect(c.x() - half, c.y() - half, 2 * half, 2 * half);
}

PieSegmentView::Fields PieSegmentView::fieldsFor(const OrbikAppearance& appearance, const std::vector<OrbikItem>& items,
                                                 std::size_t position,
                                                 const std::vector<std::optional<QString>>& resolvedLabels) {
    // With no items the ring still has one sector, and a position past the end keeps the default
    // item.
    const int count = std::max<int>(1, static_cast<int>(items.size()));
    const int i = static_cast<int>(position);
    Fields fields;
    if (position < items.size()) fields.item = items[position];
    const auto& automatic = Orbik::quickSelectLabels();
    // A resolved entry wins even when it holds no label, which leaves the sector without a badge.
    // The automatic labels step in where resolvedLabels is too short to have an entry.
    fields.shortcutLabel = position < resolvedLabels.size() ? resolvedLabels[position]
                           : position < automatic.size()    ? std::optional<QString>(automatic[position])
                                                            : std::nullopt;
    fields.startAngle = PieSectorGeometry::startAngle(i, count, appearance.rotationDegrees);
    fields.endAngle = PieSectorGeometry::endAngle(i, count, appearance.rotationDegrees);
    fields.appearance = appearance;
    return fields;
}

bool PieSegmentView::isDisabled(const Fields& fields) {
    // An explicit appearsDisabled wins in both directions: false makes even an unassigned sector
    // look enabled.
    return fields.appearsDisabled.value_or(fields.item.action.is<MenuAction::Unassigned>());
}

MenuAction PieSegmentView::drawnAction(const MenuAction& action) {
    // The picture cache compares sectors by this reduced action. If the painting comes to depend
    // on another kind of action, that kind must be let through here, or sectors that look
    // different would share a picture.
    if (action.is<MenuAction::LaunchApp>() || action.is<MenuAction::Unassigned>()) return action;
    return MenuAction::snippet({});
}

// The amount is not limited to 0 to 1: a spring overshooting to 1.1 gives a scale of 1.044, and
// measuring at the peak relies on that. Being disabled changes opacities but no sizes, so one peak
// look can measure enabled and disabled sectors alike.
PieSegmentView::Look PieSegmentView::look(const Fields& fields, double h) {
    const bool disabled = isDisabled(fields);
    const double factor = disabled ? 0.72 : 1.0;
    Look look;
    look.fillOpacityFactor = disabled ? 0.52 : 1.0;
    look.cornerRadius = PieSegmentGeometry::cornerRadius(fields.appearance.radius);
    look.scale = std::lerp(1, 1.04, h);
    look.highlightOpacity = 0.1 * h;
    look.outlineWidth = std::lerp(0.7, 1.4, h);
    look.outlineWhiteOpacity = std::lerp(0.24, 0.40, h) * factor;
    look.outlineBlackOpacity = std::lerp(0.16, 0.26, h) * factor;
    look.iconGrowth = 4 * h;
    look.iconOpacity = disabled ? 0.48 : 1.0;
    look.glowOpacity = (disabled ? 0.24 : 0.5) * h;
    look.badgeOpacityFactor = disabled ? 0.58 : 1.0;
    look.pawOpacity = h;
    look.pawScale = std::lerp(0.84, 1, h);
    look.pawGrabProgress = h;
    return look;
}

double PieSegmentView::radiusDrawnWithin(double reach) {
    const Look peak = look(Fields{}, hoverSpring().peak());
    // Solves the outer edge in drawnReach(), scale * (radius + width / 2), for the radius. With a
    // scale of 1.04 and an outline 1.4 wide, a reach of 104 allows a radius of 99.3. Paws and
    // badges are not counted.
    return reach / peak.scale - peak.outlineWidth / 2;
}

QMarginsF PieSegmentView::drawnReach(const OrbikAppearance& appearance, const std::vector<OrbikItem>& items) {
    // The sectors close the ring, so its outer edge reaches as far on every side.
    Fields ring;
    ring.appearance = appearance;
    const Look peak = look(ring, hoverSpring().peak());
    // Half the outline lies outside the radius, and it is scaled too, because paint() strokes it
    // under the hover scale.
    const double outer = peak.scale * (appearance.radius + peak.outlineWidth / 2);
    QRectF drawn(-outer, -outer, 2 * outer, 2 * outer);
    // One paw and one font serve every sector; only their places differ.
    const CatPawGrabView paw = pawOf(ring, peak);
    const std::optional<QPainterPath> gripped =
        appearance.pawDecorationEnabled ? std::optional(grippedPawOutline(paw)) : std::nullopt;
    const QFontMetricsF metrics(badgeLayout(QPointF(0, 0), ring).font);
    const auto labels = Orbik::resolvedShortcutLabels(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Fields fields = fieldsFor(appearance, items, i, labels);
        // At the angles the drawing takes.
        const auto span = PiePath::normalizedSpan(fields.startAngle, fields.endAngle);
        // paint() draws nothing for such a sector, so it adds no reach.
        if (!span) continue;
        fields.startAngle = span->start;
        fields.endAngle = span->end;
        if (gripped)
            drawn |= pawOutline(fields, peak, paw, *gripped).adjusted(-pawFringe, -pawFringe, pawFringe, pawFringe);
        if (fields.shortcutLabel && !fields.shortcutLabel->isEmpty()) drawn |= badgeInk(fields, metrics);
    }
    // Turns the rectangle about the centre into distances: a left edge at -112 becomes a left
    // margin of 112.
    return {-drawn.left(), -drawn.top(), drawn.right(), drawn.bottom()};
}

void PieSegmentView::paint(QPainter& painter, QPointF c, const Fields& fields, const Environment& environment,
                           double h, const QPalette& palette) {
    paint(painter, c, fields, environment, look(fields, h), palette);
}

void PieSegmentView::paint(QPainter& painter, QPointF c, const Fields& fields, const Environment& environment,
                           const Look& look, const QPalette& palette) {
    // A sector at no finite angle has nowhere to be drawn.
    const auto span = PiePath::normalizedSpan(fields.startAngle, fields.endAngle);
    if (!span) return;
    // The normalized angles go into a copy that the fill, outline, icon, badge and paw all read,
    // so they agree on where the sector lies.
    Fields f = fields;
    f.startAngle = span->start;
    f.endAngle = span->end;

    const Colours colours = coloursOf(f, palette);
    const QRectF frame(c.x() - f.appearance.radius, c.y() - f.appearance.radius, 2 * f.appearance.radius, 2 * f.appearance.radius);
    // The glass layer paints the fill, the content layer the rest, and a sector of neither kind
    // paints both in one go.
    const bool drawsGlass = f.layer != Layer::content;
    const bool drawsContent = f.layer != Layer::glass;

    // Built even when the glass is not drawn, because the icon's colour is taken from it through
    // readableColor().
    const PieSectorFillView fill{f.startAngle, f.endAngle, f.appearance.innerRadius, f.appearance.radius,
                                 look.cornerRadius, colours.sector, look.fillOpacityFactor, f.appearance.liquidGlass,
                                 f.glassInteractive, look.scale, environment.reduceTransparency,
                                 environment.sharpBackdrop};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawsGlass) fill.paint(painter, frame, palette);
    if (drawsContent) {
        const QPainterPath sector =
            PieSectorShape{f.startAngle, f.endAngle, f.appearance.innerRadius, f.appearance.radius, look.cornerRadius}
                .path(frame);
        // The scale is about the ring centre, so a hovered sector grows outward: an edge at 150
        // moves to 156 at a scale of 1.04. It is undone before the icon, badge and paw, which
        // would otherwise grow twice, as iconGrowth and pawScale already enlarge the icon and paw.
        painter.save();
        painter.translate(c);
        painter.scale(look.scale, look.scale);
        painter.translate(-c);
        // The hole's circle is the focal one, so stop 0 lies at the inner edge and stop 1 at the
        // outer: the highlight is strongest near the hub and fades outward.
        QRadialGradient highlight(c, f.appearance.radius, c, f.appearance.innerRadius);
        highlight.setColorAt(0, withAlpha(Qt::white, look.highlightOpacity));
        highlight.setColorAt(1, Qt::transparent);
        painter.fillPath(sector, highlight);
        QPen pen(Qt::white, look.outlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        pen.setColor(withAlpha(Qt::white, look.outlineWhiteOpacity));
        painter.strokePath(sector, pen);
        pen.setColor(withAlpha(Qt::black, look.outlineBlackOpacity));
        painter.strokePath(sector, pen);
        painter.restore();

        paintIcon(painter, c, f, fill.readableColor(colours.icon, palette), look, palette);
        // The check is what paintBadge() needs to dereference the label. The paw comes last and so
        // covers the icon and badge where they meet.
        if (f.shortcutLabel) paintBadge(painter, c, f, colours.badge, look.badgeOpacityFactor);
        if (f.appearance.pawDecorationEnabled) paintPaw(painter, c, f, look);
    }
    painter.restore();
}

// A sector at rest or hovered in its own frame looks the same at every
// opening of the pie, so it is drawn from a kept picture; a sector on its way
// between looks is drawn live.
void PieSegmentView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double h = hoverAmount();
    const bool resting = !hover_->isMoving() && (h == 0 || h == 1);
    // Kept pictures hold one pixel per point and are placed by their offset in the standard frame,
    // so another pixel ratio or widget size has to be painted live.
    if (resting && devicePixelRatioF() == 1 && size() == frameFor(QPointF(0, 0), fields_.appearance.radius).size()) {
        auto& cache = PieSegmentPictureCache::shared();
        // The reference is used up before the cache is asked for anything else, since a later
        // lookup may drop the entry. A sector that covers no pixels has a null image.
        const auto& picture =
            h == 0 ? cache.picture(fields_, environment_, 0, palette()) : cache.hovered(fields_, environment_, palette());
        if (!picture.image.isNull()) painter.drawImage(picture.offset, picture.image);
        return;
    }
    paint(painter, QRectF(rect()).center(), fields_, environment_, h, palette());
}

}  // namespace quillet
