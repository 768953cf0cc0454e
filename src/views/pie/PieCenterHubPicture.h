#pragma once

#include <optional>

#include <QImage>
#include <QPalette>
#include <QPointF>

#include "views/pie/PieCenterHubView.h"

class QPainter;

namespace quillet {

// A hub drawn once and shown again while it looks the same: drawn live, its
// glass disc is the largest fill of a frame of the menu preview, which a
// drag repaints many times a second. The picture keeps where in its pixel
// the centre lies, so it shows exactly what drawing live would.
class PieCenterHubPicture final {
public:
    // Draws `hub` centred on `center`, as hub.paint() does.
    void paint(QPainter& painter, const PieCenterHubView& hub, QPointF center, const QPalette& palette);

private:
    std::optional<PieCenterHubView> hub_;
    QPalette palette_;
    QPointF fraction_;
    QImage image_;
};

}  // namespace quillet
