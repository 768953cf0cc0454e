#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QString>

#include "models/OrbikAppearance.h"
#include "models/OrbikItem.h"
#include "models/PieSubAction.h"

namespace quillet {

// What one opening of the pie draws, fixed when the view is made.
struct OrbikViewContent {
    std::vector<OrbikItem> items;
    OrbikAppearance appearance;
    QPointF menuCenter;
    bool innerCircleHighlightsFirstSector = false;
    bool sectorGlassInteractive = false;
    bool appearsInstantly = false;
    std::optional<std::vector<PieSubAction>> commands;
    std::optional<QString> commandsAppId;
    bool hapticFeedbackEnabled = true;
    // By position, the items known to do nothing on this desktop, which are
    // shown unavailable; empty when there are none.
    std::vector<bool> unavailableItems;
    // The compositor shows the window behind the pie unblurred.
    bool sharpBackdrop = false;

    bool operator==(const OrbikViewContent&) const = default;
};

}  // namespace quillet
