#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPalette>
#include <QPointF>
#include <QString>
#include <QUuid>

#include "models/OrbikItem.h"
#include "services/appearance/MenuPreviewCanvasValues.h"

class QPainter;

namespace quillet {

class PieCenterHubPicture;
struct PieCenterHubView;
class PieSegmentPictureCache;

// One frame of the wheel preview: every shown item's sector drawn by the
// pie's own sector painter with the preview's looks (placeholders faint,
// unassigned items dimmed, the selected sector outlined and holding the
// paw), the dragged sector on top and following the pointer, and above them
// the hub: the add button, or the cat's face while the appearance panel is
// open, or the cat holding an application's icon in the app-commands menu.
struct MenuPreviewWheelPainter {
    enum class Hub { addButton, catFace, catHoldingIcon };

    MenuPreviewCanvasValues canvas;
    std::vector<OrbikItem> shownItems;
    bool showsGhosts = false;
    std::optional<QUuid> selectedItemId;
    std::optional<QUuid> draggedItemId;
    // The pointer's angle while a sector is dragged.
    double dragAngle = 0;
    // How far the sector at each position has come to its hovered look, 0
    // to 1 (a spring may overshoot); empty: every sector rests. The dragged
    // sector never looks hovered.
    std::function<double(int position)> hoverAmount;

    Hub hub = Hub::addButton;
    // The add button.
    bool offersAdding = false;
    double hubHoverAmount = 0;
    // The cats: where they look, how open their eyes are, and their sizes
    // as the panel's settings have them (animated by the owner).
    std::optional<QPointF> pointerForCatEyes;
    double eyeOpenScaleY = 1;
    double centerCatScale = 0.75;
    double centerAppIconScale = 0.4;
    QString heldAppId;
    // Where sectors at rest are kept once drawn, so that a frame redraws only
    // what moved (the dragged sector, a sector on its way to or from its
    // hovered look); none: everything is drawn live.
    PieSegmentPictureCache* pictures = nullptr;
    // Where the hub at rest is kept once drawn; none: drawn live.
    PieCenterHubPicture* hubPicture = nullptr;
    // The desktop asks for opaque surfaces: the sectors and the hub are
    // drawn as the pie draws them then.
    bool reduceTransparency = false;

    void paint(QPainter& painter, const QPalette& palette) const;

private:
    void paintSectors(QPainter& painter, const QPalette& palette) const;
    void paintHub(QPainter& painter, const QPalette& palette) const;
    void paintDiscBehindCat(QPainter& painter, const QPalette& palette) const;
    void paintHubView(QPainter& painter, const PieCenterHubView& hub, const QPalette& palette) const;
};

}  // namespace quillet
