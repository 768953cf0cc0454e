#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

class QWidget;

namespace quillet {

// A control's hover state with its short eased transition: it follows the
// pointer entering and leaving the control, and `amount()` runs from 0
// (resting) to 1 (hovered) over `seconds`, repainting the control on every
// step. Inside withoutAnimation() the change is immediate. Built not to
// follow the pointer, it eases any flag its owner sets (a selection, or a
// hover that another widget reports).
class HoverAnimation final : public QObject {
    Q_OBJECT
public:
    HoverAnimation(QWidget* control, double seconds, bool followsPointer = true);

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
    bool hovered_ = false;
    double amount_ = 0.0;
};

}  // namespace quillet
