#pragma once

#include <optional>
#include <vector>

#include <QUuid>

#include "models/OrbikItem.h"

namespace quillet {

// The ring of the settings window's wheel preview: `count` equal sectors,
// position 0 starting at twelve o'clock and the others following clockwise,
// all turned by the menu's rotation. Angles are radians about the canvas
// centre in a y-down space, so they grow clockwise on screen.
struct MenuPreviewSectors {
    // The shown items; a ring without any still counts one sector.
    int count = 0;
    double rotationDegrees = 0;

    double sectorWidth() const;
    double startAngle(int position) const;
    double endAngle(int position) const;

    // The position under a point at `angle` and `radius` from the centre;
    // none within 3.5 points of a divider (measured at right angles to it),
    // so a click meant for one sector never lands in its neighbour, and none
    // when a number is not finite. A ring of one sector has no divider.
    std::optional<int> absoluteSectorIndex(double angle, double radius) const;

    // The slot a dragged sector drops into when the pointer is at `angle`:
    // the drag began on `dragStartSectorIndex`, whose middle is
    // `dragStartAngle`, and the slot moves on once the pointer has turned
    // more than half a sector further either way.
    int reorderDropIndex(double angle, double dragStartAngle, int dragStartSectorIndex) const;

    // The middle of a position, brought once into [−π, π], where a
    // reordering measures the pointer's turn from.
    double dragStartAngle(int position) const;

    // The order drawn while the item `draggedItemId` hovers over `dropIndex`:
    // it and the item there change places and nothing else moves.
    static std::vector<OrbikItem> displayItemsDuringDrag(std::vector<OrbikItem> items,
                                                         const std::optional<QUuid>& draggedItemId, int dropIndex);

    // An angle brought into [−π, π].
    static double halfTurnAngle(double radians);
};

}  // namespace quillet
