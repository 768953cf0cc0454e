#pragma once

#include <optional>

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantAnimation>

class QWidget;

namespace quillet {

// A control's hover state with its short eased transition: it follows the
// pointer entering and leaving the control, and `amount()` runs from 0
// (resting) to 1 (hovered) over `seconds`, repainting the control on every
// step, along `curve` (ease-in-out unless given). Inside withoutAnimation()
// the change is immediate. Told not to follow the pointer, it eases any flag
// its owner sets (a selection, or a hover another widget reports).
class HoverAnimation final : public QObject {
    Q_OBJECT
public:
    HoverAnimation(QWidget* control, double seconds);
    HoverAnimation(QWidget* control, double seconds, const QEasingCurve& curve);

    // Only this part of the control counts as under the pointer, for a
    // control that draws beyond what it answers to. The control needs
    // Qt::WA_Hover so that moves within it are seen.
    void setHoverArea(const QRectF& area) { area_ = area; }

    void setFollowsPointer(bool follows) { followsPointer_ = follows; }

    void setHovered(bool hovered);
    bool isHovered() const { return hovered_; }

    // How far the look has moved towards the hovered state.
    double amount() const { return amount_; }

    // Ends a running transition at its target.
    void finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> control_;
    QVariantAnimation animation_;
    std::optional<QRectF> area_;
    bool followsPointer_ = true;
    bool hovered_ = false;
    double amount_ = 0.0;
};

}  // namespace quillet
