/*
 * Draws one frame of the wheel preview from values its owner has filled in. The ring comes first
 * and the hub is painted over it. For a sector, the item's kind, the selection and the hover
 * amount are folded into one `PieSegmentView::Look`, which is then either fetched as a cached
 * picture or painted live. The hub is an add button or one of two cats, and the cats are painted
 * on a filled disc. Caches serve looks that have settled; what is moving is drawn afresh.
 */
#include "views/appearance/MenuPreviewWheelPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>

#include "models/Orbik.h"
#include "services/appearance/MenuPreviewSectors.h"
#include "views/design/DS.h"
#include "views/pie/CatHoldingAppIconView.h"
#include "views/pie/PieCenterCatEyesView.h"
#include "views/pie/PieCenterHubPicture.h"
#include "views/pie/PieCenterHubView.h"
#include "views/pie/PieSegmentPictureCache.h"
#include "views/pie/PieSegmentView.h"

namespace quillet {

namespace {

using std::numbers::pi;

// How strongly each kind of item is drawn.
struct KindLook {
    // A factor on the sector's fill, as `outlineFactor` is on both outline opacities; `icon` and
    // `paw` are used as opacities directly.
    double fill;
    double outlineFactor;
    double icon;
    double hoveredGlow;
    // Multiplied with `key` into a single badge opacity: 0.58 * 1 gives 0.58 for an unassigned
    // item, 1 * 0.22 gives 0.22 for a ghost.
    double keyColourFactor;
    double key;
    double paw;
};
constexpr KindLook ghostLook{0.25, 1, 0.18, 0.5, 1, 0.22, 0.85};
constexpr KindLook unassignedLook{0.52, 0.72, 0.48, 0.24, 0.58, 1, 1};
constexpr KindLook plainLook{1, 1, 1, 0.5, 1, 1, 1};

struct Outline {
    double white;
    double black;
    double width;
};
constexpr Outline selectedOutline{0.5, 0.34, 1.4};
constexpr Outline hoveredOutline{0.42, 0.28, 1.4};
constexpr Outline ghostOutline{0.2, 0.16, 0.7};
constexpr Outline plainOutline{0.26, 0.18, 0.7};

// Blends from the resting look to the hovered one by `h`. std::lerp extrapolates, so a spring that
// overshoots to 1.1 gives a scale of 1.044 instead of stopping at 1.04.
PieSegmentView::Look sectorLook(const KindLook& kind, bool ghost, bool selected, bool holdsPaw, double h,
                                double cornerRadius) {
    const Outline rest = selected ? selectedOutline : ghost ? ghostOutline : plainOutline;
    // A selected sector keeps its own, stronger outline under the pointer; its scale, highlight,
    // glow and icon still follow `h`.
    const double toHovered = selected ? 0 : h;
    PieSegmentView::Look look;
    look.fillOpacityFactor = kind.fill;
    look.cornerRadius = cornerRadius;
    look.scale = std::lerp(1, 1.04, h);
    look.highlightOpacity = 0.1 * h;
    look.outlineWidth = std::lerp(rest.width, hoveredOutline.width, toHovered);
    // For an unselected, unassigned sector at h = 0.5 this is (0.26 + 0.42) / 2 * 0.72, about
    // 0.245.
    look.outlineWhiteOpacity = std::lerp(rest.white, hoveredOutline.white, toHovered) * kind.outlineFactor;
    look.outlineBlackOpacity = std::lerp(rest.black, hoveredOutline.black, toHovered) * kind.outlineFactor;
    look.iconGrowth = 4 * h;
    look.iconOpacity = kind.icon;
    look.glowOpacity = kind.hoveredGlow * h;
    look.badgeOpacityFactor = kind.keyColourFactor * kind.key;
    look.pawOpacity = holdsPaw ? kind.paw : 0;
    look.pawScale = 1;
    look.pawGrabProgress = 1;
    return look;
}

}  // namespace

void MenuPreviewWheelPainter::paint(QPainter& painter, const QPalette& palette) const {
    if (canvas.drawsRing) paintSectors(painter, palette);
    paintHub(painter, palette);
}

void MenuPreviewWheelPainter::paintSectors(QPainter& painter, const QPalette& palette) const {
    const int n = static_cast<int>(shownItems.size());
    const auto labels = Orbik::resolvedShortcutLabels(shownItems);
    // An empty `selectedItemId` equals no item's id, so the search then ends at `end()`.
    const auto selected = std::find_if(shownItems.begin(), shownItems.end(),
                                       [&](const OrbikItem& item) { return item.id == selectedItemId; });
    // Without a selection shown, the paw rests on the first sector.
    const int pawPosition = selected == shownItems.end() ? 0 : static_cast<int>(selected - shownItems.begin());
    // The corners grow with the ring up to a cap: an outer radius of 100 at a fit factor of 1
    // would give 11 and is held to 10.
    const double cornerRadius = std::min(0.11 * canvas.outerRadius, 10 * canvas.fitFactor);
    const MenuPreviewSectors sectors{n, canvas.appearance.rotationDegrees};

    auto paintAt = [&](int p) {
        const OrbikItem& item = shownItems[p];
        const bool dragged = draggedItemId == item.id;
        PieSegmentView::Fields fields = PieSegmentView::fieldsFor(canvas.appearance, shownItems, p, labels);
        fields.glassInteractive = !showsGhosts;
        fields.startAngle = sectors.startAngle(p);
        fields.endAngle = sectors.endAngle(p);
        // The dragged sector leaves its slot and is centred on the pointer's angle, keeping an
        // even share of the ring: with six items, pi / 6 to either side.
        if (dragged) {
            const double half = pi / std::max(n, 1);
            fields.startAngle = dragAngle - half;
            fields.endAngle = dragAngle + half;
        }
        // Ghosts get the ghost look whatever their action and are not drawn as selected, though
        // one of them may still hold the paw.
        const bool unassigned = !showsGhosts && item.action.is<MenuAction::Unassigned>();
        const KindLook& kind = showsGhosts ? ghostLook : unassigned ? unassignedLook : plainLook;
        const double h = dragged || !hoverAmount ? 0 : hoverAmount(p);
        const bool isSelected = !showsGhosts && item.id == selectedItemId;
        const bool holdsPaw = canvas.appearance.pawDecorationEnabled && p == pawPosition;
        const PieSegmentView::Look look = sectorLook(kind, showsGhosts, isSelected, holdsPaw, h, cornerRadius);
        const PieSegmentView::Environment environment{reduceTransparency, false};
        // A picture is used for the two settled hover amounts alone. Amounts in between or past 1
        // would fill the cache with looks seen for one frame, and so would the changing angles of
        // a drag. On a device with another pixel ratio than 1 the sector is painted live as well.
        if (pictures && !dragged && (h == 0 || h == 1) && painter.device()->devicePixelRatioF() == 1) {
            const auto& picture = pictures->picture(fields, environment, look, palette);
            // The picture is placed relative to a frame around the origin, so the same one serves
            // wherever the wheel's centre lies.
            const QRect frame = PieSegmentView::frameFor(QPointF(0, 0), fields.appearance.radius);
            painter.drawImage(canvas.center + QPointF(frame.topLeft() + picture.offset), picture.image);
            return;
        }
        PieSegmentView::paint(painter, canvas.center, fields, environment, look, palette);
    };
    // The dragged sector is held back until the others are drawn, so that it passes over its
    // neighbours. If its id is not among the shown items, the position stays -1 and nothing more
    // is drawn.
    int draggedPosition = -1;
    for (int p = 0; p < n; ++p) {
        if (shownItems[p].id == draggedItemId)
            draggedPosition = p;
        else
            paintAt(p);
    }
    if (draggedPosition >= 0) paintAt(draggedPosition);
}

// As in the pie: the hole is filled behind the cat, so that neither a light
// window around the wheel nor a dark one swallows it.
void MenuPreviewWheelPainter::paintDiscBehindCat(QPainter& painter, const QPalette& palette) const {
    paintHubView(painter, PieCenterHubView::behindCat(canvas.innerRadius, canvas.appearance.liquidGlass), palette);
}

void MenuPreviewWheelPainter::paintHubView(QPainter& painter, const PieCenterHubView& hub,
                                           const QPalette& palette) const {
    if (hubPicture) hubPicture->paint(painter, hub, canvas.center, palette);
    else hub.paint(painter, canvas.center, palette);
}

void MenuPreviewWheelPainter::paintHub(QPainter& painter, const QPalette& palette) const {
    const QPointF c = canvas.center;
    switch (hub) {
    case Hub::addButton: {
        if (canvas.hubDiameter() <= 0) return;
        const PieCenterHubView button{canvas.hubDiameter(),
                                      hubHoverAmount > 0.5,
                                      offersAdding ? QStringLiteral("plus") : QStringLiteral("circle.grid.cross"),
                                      QColor::fromRgbF(1, 1, 1, 0.95f),
                                      DS::Colors::blueAccent(palette),
                                      1,
                                      canvas.appearance.liquidGlass,
                                      false,
                                      reduceTransparency};
        // At rest the button is the same in every frame.
        if (hubHoverAmount == 0) {
            paintHubView(painter, button, palette);
            return;
        }
        // Growing about the hub's centre needs both translations: a point 40 to the right of `c`
        // ends up 41.6 to the right at full hover, while `c` stays put. Without the second one the
        // button would be shifted away by `c`.
        const double scale = std::lerp(1, 1.04, hubHoverAmount);
        painter.save();
        painter.translate(c);
        painter.scale(scale, scale);
        painter.translate(-c);
        button.paint(painter, c, palette);
        painter.restore();
        return;
    }
    case Hub::catFace: {
        const double d = canvas.catFaceDiameter(centerCatScale);
        if (!canvas.drawsRing || d <= 0) return;
        paintDiscBehindCat(painter, palette);
        // Without a pointer the cat is given its own centre to look at.
        const QPointF look = PieCenterCatEyesView::lookOffset(pointerForCatEyes.value_or(c), c, d);
        PieCenterCatEyesView::paintCat(painter, QRectF(c.x() - d / 2, c.y() - d / 2, d, d), look, true, eyeOpenScaleY);
        return;
    }
    case Hub::catHoldingIcon: {
        const double s = canvas.heldIconSide(centerAppIconScale);
        if (!canvas.drawsRing || s <= 0) return;
        paintDiscBehindCat(painter, palette);
        const QPointF square = c + QPointF(0, MenuPreviewCanvasValues::heldIconDrop(s));
        // The eyes lie off the centre of the square, so the gaze is measured from the face and not
        // from `square`.
        const QPointF face = square + CatHoldingAppIconView::eyesOffsetFromCenter(s);
        // At rest the cat looks down at the icon it holds.
        const QPointF look = PieCenterCatEyesView::lookOffset(pointerForCatEyes.value_or(square), face,
                                                              CatHoldingAppIconView::eyesDiameter(s));
        CatHoldingAppIconView::paint(painter, QRectF(square.x() - s / 2, square.y() - s / 2, s, s), heldAppId,
                                     look, eyeOpenScaleY, palette);
        return;
    }
    }
}

}  // namespace quillet
