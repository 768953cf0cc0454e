#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QUuid>

#include "models/OrbikItem.h"
#include "services/appearance/MenuPreviewCanvasValues.h"
#include "services/appearance/MenuPreviewContent.h"
#include "services/appearance/MenuPreviewHost.h"
#include "services/appearance/MenuPreviewSectors.h"

namespace quillet {

// One press on the wheel preview, from the press to the release. A press
// that moves no more than 6 points is a tap: on the hub it asks the host for
// a new item, on a sector it selects that item or clears the selection. A
// press on the ring that moves further with a turning key held turns the
// wheel, in steps of half a sector; any other press on a movable sector drags it, and
// on release the dragged item and the one at the drop slot change places.
class MenuPreviewGestures {
public:
    // A pointer position during the press and where the press began, in
    // canvas coordinates.
    struct Pointer {
        QPointF location;
        QPointF startLocation;
    };

    // Beyond this the press is no tap: the slack of a click.
    static constexpr double tapSlop = 6.0;

    explicit MenuPreviewGestures(MenuPreviewHost host);

    // At the press and at every movement after it. `turnKeyHeld` says a key
    // that turns the wheel is down now: a press becomes a rotation if one is
    // down when it first moves far enough, whenever it went down.
    void change(const Pointer& pointer, const MenuPreviewCanvasValues& canvas, bool turnKeyHeld);
    // At the release.
    void end(const Pointer& pointer, const MenuPreviewCanvasValues& canvas);
    // The press ended without a release reaching the canvas (a popup took
    // the pointer): whatever it started stops without committing.
    void cancel();

    // Puts the item of `itemId` at `position` of the shown items and the
    // item there where it was: what a drag dropped there does, and what the
    // keyboard does to move an item.
    void exchange(const QUuid& itemId, int position);

    bool isRotatingWheel() const { return rotating_; }
    const std::optional<QUuid>& draggedItemId() const { return draggedItemId_; }
    // The latest pointer angle of a reordering.
    double dragAngle() const { return dragAngle_; }
    // The slot under the pointer of a reordering.
    int dropIndex(const MenuPreviewContent& content) const;
    // What the canvas draws: the preview items, or their drag order while a
    // sector is dragged.
    std::vector<OrbikItem> shownItems(const MenuPreviewContent& content) const;

private:
    void startIfFarEnough(const Pointer& pointer, const MenuPreviewCanvasValues& canvas, bool turnKeyHeld,
                          const MenuPreviewContent& content);
    void rotate(QPointF location, QPointF center, const MenuPreviewContent& content);
    void tap(QPointF location, const MenuPreviewCanvasValues& canvas, const MenuPreviewContent& content);
    void toggleSelection(const QUuid& itemId);
    MenuPreviewSectors sectorsOf(const MenuPreviewContent& content) const;

    MenuPreviewHost host_;
    std::optional<QUuid> draggedItemId_;
    double dragAngle_ = 0;
    double dragStartAngle_ = 0;
    int dragStartSectorIndex_ = 0;
    bool rotating_ = false;
    double rotationAnchorMenuDegrees_ = 0;
    double rotationAnchorPointerAngle_ = 0;
    std::optional<double> lastRotationSnapForHaptic_;
    std::optional<int> lastReorderHapticSlot_;
};

}  // namespace quillet
