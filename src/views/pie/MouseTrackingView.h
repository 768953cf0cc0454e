#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointF>
#include <QWidget>

#include "models/OrbikItem.h"

namespace quillet {

class Haptics;
class Scheduler;
class Screens;

// The invisible top layer of the pie: maps the pointer to a sector, reports
// hovers and where the pointer is, ticks when it enters another sector, and
// turns a press into a choice or a request to close. It decides nothing.
//
// It spans the usable area of the screen, while the pie's window covers only
// what the pie draws: the pointer, held while the pie is open, is followed
// beyond the window too, and a pointer outside this layer counts as gone.
class MouseTrackingView final : public QWidget {
    Q_OBJECT
public:
    MouseTrackingView(std::shared_ptr<Haptics> haptics, std::shared_ptr<Scheduler> scheduler,
                      std::shared_ptr<Screens> screens, QWidget* parent = nullptr);

    QPointF center{0, 0};
    // Drawn by the owner; the hit test does not look at it.
    double radius = 0;
    double innerRadius = 32;
    int sectorCount = 1;
    double rotationDegrees = 0;
    std::vector<OrbikItem> items;
    bool innerCircleHighlightsFirstSector = false;
    bool hapticFeedbackEnabled = true;
    std::function<void(QPointF)> onPointerLocationUpdate;
    std::function<void(std::optional<int>)> onHover;
    std::function<void(const OrbikItem&)> onSelect;
    std::function<void()> onDismiss;

    std::optional<int> hoverSectorIndex(QPointF point) const;

    // The pointer the pie opened around: the eyes look there, nothing is hovered.
    void pointerOpenedAt(QPointF point);
    // Where the pointer is once the pie is on screen: a jump made since the pie
    // opened hovers the sector under it, whether or not an event reported it.
    void pointerAppeared(QPointF point);
    // Reads the pointer from the window system and, where it is no longer
    // where the last event left it, takes that movement as its event would:
    // letting go of the trigger can be handled before a flick's last movement
    // has arrived, and must choose what is under the pointer.
    void catchUpWithPointer();
    // Takes every movement and press within the usable area while the pie is
    // open. Over a panel of the desktop the pointer is the panel's, as with
    // a pie window spanning the usable area, until it comes back over the pie.
    void holdPointer();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pointerMoved(QPointF point);
    void reportPointer(QPointF point);
    void updateCursor(QPointF point);
    void hoverAt(QPointF point, std::optional<int> index);
    void pointerLeft();

    std::shared_ptr<Haptics> haptics_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<Screens> screens_;
    std::optional<int> lastHoveredSectorIndex_;
    // Where the last movement, or the opening, left the pointer.
    std::optional<QPointF> lastPointer_;
    // The pointer is beyond this layer's area, and its leaving was reported.
    bool pointerOutside_ = false;
    bool holdsPointer_ = false;
};

}  // namespace quillet
