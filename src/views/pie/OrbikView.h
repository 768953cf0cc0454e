#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "models/OrbikItem.h"
#include "models/OrbikSelection.h"
#include "models/PieSubAction.h"
#include "views/pie/OrbikViewContent.h"
#include "views/pie/PieSegmentView.h"

namespace quillet {

class BlinkingCatView;
class DisplayAccessibility;
class Haptics;
class MouseTrackingView;
class OrbikHighlightState;
class PieAppearEffect;
class PieCommandLabelLayer;
class ScheduledMotion;
class Scheduler;
class Screens;

// The root of the pie: the ring of sectors around the ring centre, the cat in
// the hub, the label of the highlighted command and, over everything, the
// pointer layer. Hovers move the highlight it shares with the window
// controller; choices and requests to close go out through the callbacks.
class OrbikView final : public QWidget {
    Q_OBJECT
public:
    struct Services {
        std::shared_ptr<Haptics> haptics;
        std::shared_ptr<Scheduler> scheduler;
        std::shared_ptr<Screens> screens;
        // Read as the pie opens; without it nothing is asked for.
        std::shared_ptr<DisplayAccessibility> displayAccessibility = {};
    };

    OrbikView(OrbikViewContent content, std::shared_ptr<OrbikHighlightState> highlightState, Services services,
              QWidget* parent = nullptr);
    ~OrbikView() override;

    // What the pie and its sectors draw with: its own dark palette over the
    // application's. Pictures drawn ahead with it are the ones its sectors
    // look for.
    static QPalette drawingPalette();
    // What the sectors of `content` are drawn for on this desktop now: its
    // accessibility preferences, and how the window behind shows. Pictures
    // drawn ahead for it are the ones those sectors look for.
    static PieSegmentView::Environment sectorEnvironment(const OrbikViewContent& content,
                                                         const DisplayAccessibility* displayAccessibility);
    // What each sector of one layer of the ring shows, in sector order.
    static std::vector<PieSegmentView::Fields> sectorFields(const OrbikViewContent& content,
                                                           PieSegmentView::Layer layer,
                                                           std::optional<int> highlighted);

    const OrbikViewContent& content() const { return content_; }
    // The commands of the open pie as they are now, with the items made of
    // them; taken only with one for each sector shown.
    void updateCommands(std::vector<OrbikItem> items, std::vector<PieSubAction> commands);
    const std::shared_ptr<OrbikHighlightState>& highlightState() const { return highlightState_; }
    MouseTrackingView* trackingLayer() const { return tracking_; }
    // The sectors' bodies (the glass layer) and, above them, their contents.
    const std::vector<PieSegmentView*>& sectorGlassViews() const { return glassViews_; }
    const std::vector<PieSegmentView*>& sectorContentViews() const { return contentViews_; }
    BlinkingCatView* hub() const { return hub_; }
    // Present only while application commands are shown.
    PieCommandLabelLayer* commandLabel() const { return commandLabel_; }

    // Everything the pie can draw in this opening, in its own coordinates:
    // the ring with every sector at rest and hovered (grown, glowing, with
    // its paw), the hub, and the label of every command.
    QRect drawnBounds() const;
    // Where the pie draws now, in its own coordinates: the disc of its ring
    // with the hub in it, and beyond it what its sectors cover at the moment
    // (a hovered one grows) and the label on screen.
    QRegion drawnRegion() const;
    // The disc of the ring at rest, its hole included.
    QRegion ringDisc() const;
    // Called with the drawn region whenever it changes, once set.
    std::function<void(const QRegion&)> onDrawnRegionChanged;

    // Starts the appear animation ahead of showing, so that the first frame
    // is ready before the window is on screen; it shows the ring one display
    // refresh into its growth, since the growth starts fully transparent.
    void prepareFirstFrame();
    // The pie as it looks now over `area` of the view, for a window that
    // shows exactly that area, translucent or opaque, in its device pixels.
    QImage renderFrame(const QRect& area, bool translucent);

    bool appeared() const { return appeared_; }
    // 0 before the appear animation, 1 once the pie shows at full size.
    double appearProgress() const;
    QPointF pointerForEyes() const { return pointerForEyes_; }
    // Where the hub's eyes look from, and their diameter.
    QPointF hubEyesCenter() const { return hubEyesCenter_; }

    // What the desktop asked for when the pie opened.
    bool reduceMotion = false;
    bool reduceTransparency = false;

    // The pointer's choice of an item: reported as what choosing its sector
    // means, the item or the command behind it.
    void select(const OrbikItem& item);

    std::function<void(const OrbikSelection&)> onSelect;
    std::function<void(const std::optional<OrbikItem>&)> onHoverChanged;
    std::function<void()> onDismiss;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildRing(const PieSegmentView::Environment& environment);
    void buildHub();
    void hover(std::optional<int> position);
    void appear(double alreadyElapsed);
    void applyAppearance();
    void followHighlight();
    void lookAt(QPointF point);
    void refreshDrawnRegion();

    OrbikViewContent content_;
    std::shared_ptr<OrbikHighlightState> highlightState_;
    Services services_;
    QWidget* ring_ = nullptr;
    std::vector<PieSegmentView*> glassViews_;
    std::vector<PieSegmentView*> contentViews_;
    BlinkingCatView* hub_ = nullptr;
    PieCommandLabelLayer* commandLabel_ = nullptr;
    MouseTrackingView* tracking_ = nullptr;
    QPointer<PieAppearEffect> ringEffect_;
    QPointer<PieAppearEffect> hubEffect_;
    std::unique_ptr<ScheduledMotion> appear_;
    bool appeared_ = false;
    QPointF pointerForEyes_{0, 0};
    // The hub artwork's own centre, which it grows about.
    QPointF hubCenter_;
    QPointF hubEyesCenter_;
    double hubEyesDiameter_ = 0;
    // The pupils spring from one offset to the next.
    std::unique_ptr<ScheduledMotion> eyes_;
    QPointF eyesFrom_;
    QPointF eyesTo_;
};

}  // namespace quillet
