#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMarginsF>
#include <QPainterPath>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "models/OrbikAppearance.h"
#include "models/OrbikItem.h"
#include "platform/Scheduler.h"

namespace quillet {

class ScheduledMotion;
struct Spring;

// One sector of the pie: its translucent body, the hover highlight, the
// outline, the item's icon (or its text along the arc), the quick-select
// badge and the paw. The pie draws the bodies of all sectors first and their
// contents above them, through `layer`. A change of `isHovered` springs.
//
// The ring centre is the middle of the widget; give it frameFor() so that the
// hover growth, the glow and the paw are not cut off.
class PieSegmentView final : public QWidget {
    Q_OBJECT
public:
    enum class Layer { all, glass, content };

    struct Fields {
        OrbikItem item;
        std::optional<QString> shortcutLabel;
        bool isHovered = false;
        double startAngle = 0;
        double endAngle = 0;
        // The ring's look; a sector draws all of it but the rotation (its
        // angles carry that) and the hub's cat.
        OrbikAppearance appearance;
        bool glassInteractive = false;
        std::optional<bool> appearsDisabled;
        Layer layer = Layer::all;

        bool operator==(const Fields&) const = default;
    };

    // Sector `position` of a ring showing `items` with `appearance`: its item,
    // its span, and its quick-select key from `resolvedLabels` (the menu's
    // resolved labels for `items`), or the automatic one of its position
    // where that list has no entry. At rest, with its own look decided by
    // its item.
    static Fields fieldsFor(const OrbikAppearance& appearance, const std::vector<OrbikItem>& items,
                            std::size_t position, const std::vector<std::optional<QString>>& resolvedLabels);

    // The desktop's accessibility preferences, and how its compositor shows
    // the window behind, handed down by the pie.
    struct Environment {
        bool reduceTransparency = false;
        bool reduceMotion = false;
        // The window behind shows through unblurred.
        bool sharpBackdrop = false;

        bool operator==(const Environment&) const = default;
    };

    explicit PieSegmentView(Fields fields, std::shared_ptr<Scheduler> scheduler = {}, QWidget* parent = nullptr);
    ~PieSegmentView() override;

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);
    void setEnvironment(Environment environment);

    // How far the look has moved toward hovered: 0 resting, 1 hovered; the
    // spring overshoots 1 on the way.
    double hoverAmount() const;
    // The spring a change of `isHovered` moves along.
    static const Spring& hoverSpring();

    // The sector outline in the widget, unscaled: the sector's hit area.
    QPainterPath sectorShape() const;
    // Every pixel the sector may cover in the widget, at rest, hovered and
    // on its way between.
    QRect drawnRect() const;
    // The pixels the sector covers now in the widget: at rest, and grown
    // while it is hovered or on its way back.
    QRegion drawnRegion() const;

    // The sector came back to rest after being hovered.
    std::function<void()> onBackAtRest;

    // The widget's geometry for a ring of outer radius `radius` centred at
    // `ringCenter` in its parent.
    static QRect frameFor(QPointF ringCenter, double radius);

    static bool isDisabled(const Fields& fields);
    // What a sector shows of an action: the application a launch item
    // starts, or that it is unassigned. Every other action comes back as one
    // stand-in, so items that differ only in what they do look equal.
    static MenuAction drawnAction(const MenuAction& action);

    // The strengths a sector is drawn with. The pie derives them from its
    // item and hover; a canvas with looks of its own (the settings window's
    // wheel preview) passes its own.
    struct Look {
        double fillOpacityFactor = 1;
        double cornerRadius = 0;
        // Of the body, highlight and outline, about the ring centre.
        double scale = 1;
        double highlightOpacity = 0;
        double outlineWidth = 0.7;
        double outlineWhiteOpacity = 0.24;
        double outlineBlackOpacity = 0.16;
        double iconGrowth = 0;
        double iconOpacity = 1;
        double glowOpacity = 0;
        // Multiplies the badge opacity setting.
        double badgeOpacityFactor = 1;
        double pawOpacity = 0;
        double pawScale = 0.84;
        double pawGrabProgress = 0;

        bool operator==(const Look&) const = default;
    };
    // The pie's look of a sector `hoverAmount` of the way to hovered.
    static Look look(const Fields& fields, double hoverAmount);
    // The largest outer radius of a ring that draws within `reach` of its
    // centre with a sector hovered, as far as the hover spring carries it:
    // its body and outline grown, the outline's outer half included.
    static double radiusDrawnWithin(double reach);
    // How far past the ring centre a ring showing `items` with `appearance`
    // draws toward each side, in any look its sectors take: the ring grown
    // as far as the hover spring carries it, each paw at its largest and the
    // quick-select keys. What a screen must hold for the pie to show whole.
    static QMarginsF drawnReach(const OrbikAppearance& appearance, const std::vector<OrbikItem>& items);

    // Draws one sector about `center` as it looks `hoverAmount` of the way to
    // hovered, for canvases that draw sectors among their own artwork.
    static void paint(QPainter& painter, QPointF center, const Fields& fields, const Environment& environment,
                      double hoverAmount, const QPalette& palette);
    static void paint(QPainter& painter, QPointF center, const Fields& fields, const Environment& environment,
                      const Look& look, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fields fields_;
    Environment environment_;
    std::unique_ptr<ScheduledMotion> hover_;
};

}  // namespace quillet
