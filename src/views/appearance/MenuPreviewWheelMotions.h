#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quillet {

struct Orbik;
class Scheduler;
class ScheduledMotion;

// The wheel preview's animations, read from the scheduler's clock: each
// sector springing to and from its hovered look, the hub easing to and from
// its own, and the cats easing to the sizes the appearance panel sets.
// `changed` is called on every frame of any of them.
class MenuPreviewWheelMotions final {
public:
    MenuPreviewWheelMotions(std::shared_ptr<Scheduler> scheduler, const Orbik& menu, std::function<void()> changed);
    ~MenuPreviewWheelMotions();

    // How far the sector at `position` has come to its hovered look, 0 to 1
    // (the spring may overshoot).
    double sectorHover(int position) const;
    void hoverSector(int position, bool hovered);
    double hubHover() const;
    void hoverHub(bool hovered);
    double catScale() const;
    double appIconScale() const;
    // The cats ease to the menu's sizes.
    void followHubScales(const Orbik& menu);

private:
    ScheduledMotion& sectorMotion(int position);

    std::shared_ptr<Scheduler> scheduler_;
    std::function<void()> changed_;
    std::vector<std::unique_ptr<ScheduledMotion>> sectors_;
    std::unique_ptr<ScheduledMotion> hub_;
    std::unique_ptr<ScheduledMotion> catScale_;
    std::unique_ptr<ScheduledMotion> appIconScale_;
};

}  // namespace quillet
