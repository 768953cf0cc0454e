#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointF>
#include <QRegion>
#include <QWidget>

#include "models/PieSubAction.h"

namespace quillet {

class Scheduler;
class ScheduledMotion;

// The label of the highlighted application command, just outside the ring on
// the line through the middle of its sector; when the highlight moves the old
// label fades out and the new one fades in at its own place. It takes no
// pointer input.
class PieCommandLabelLayer final : public QWidget {
    Q_OBJECT
public:
    struct Ring {
        QPointF center;
        double radius = 0;
        int sectorCount = 1;
        double rotationDegrees = 0;
    };

    PieCommandLabelLayer(std::vector<PieSubAction> commands, Ring ring, std::shared_ptr<Scheduler> scheduler,
                         QWidget* parent = nullptr);
    ~PieCommandLabelLayer() override;

    void setHighlightedIndex(std::optional<int> index);
    // The same sectors' commands as they are now.
    void setCommands(std::vector<PieSubAction> commands);
    // The label's frame for a highlighted position; none when it has no
    // command. Kept inside `bounds`, the layer's own size unless given.
    std::optional<QRectF> labelFrame(std::optional<int> index, std::optional<QSizeF> bounds = std::nullopt) const;
    // The labels on screen now, the one fading out included.
    QRegion drawnRegion() const;

    // The label of the previous highlight has faded out.
    std::function<void()> onFadeDone;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PieSubAction> commands_;
    Ring ring_;
    std::optional<int> current_;
    std::optional<int> previous_;
    std::unique_ptr<ScheduledMotion> crossFade_;
};

}  // namespace quillet
