/*
 * Holds the moving values the wheel preview is painted from, and starts them when hover or the
 * menu's sizes change. The hub and the two cat scales exist from construction, while sector
 * motions are made once a position is first hovered. Setters hand a target and a curve to a
 * `ScheduledMotion`, getters read its current value, and the motions share one `changed_` callback
 * to the owner.
 */
#include "views/appearance/MenuPreviewWheelMotions.h"

#include <algorithm>
#include <cmath>

#include <QEasingCurve>

#include "models/Orbik.h"
#include "views/design/DS.h"
#include "views/design/Spring.h"
#include "views/pie/ScheduledMotion.h"

namespace quillet {

namespace {

const Spring sectorHoverSpring{0.25, 0.7, 0};
constexpr double hubHoverSeconds = 0.15;
constexpr double catScaleSeconds = 0.14;

// The new target is compared with the motion's target, not with its current value, so a repeated
// hover report does not restart a spring already on its way.
void springTo(ScheduledMotion& motion, double target) {
    if (motion.target() == target) return;
    motion.animate(target, sectorHoverSpring.settlingDuration(),
                   [](double seconds) { return sectorHoverSpring.value(seconds); });
}

// Progress is held at 1 once the time is up: with 0.15 seconds, a read at 0.18 would otherwise ask
// the curve for 1.2.
void easeTo(ScheduledMotion& motion, double target, double seconds, const QEasingCurve& curve) {
    if (motion.target() == target) return;
    motion.animate(target, seconds,
                   [seconds, curve](double s) { return curve.valueForProgress(std::min(s / seconds, 1.0)); });
}

}  // namespace

MenuPreviewWheelMotions::MenuPreviewWheelMotions(std::shared_ptr<Scheduler> scheduler, const Orbik& menu,
                                                 std::function<void()> changed)
    : scheduler_(std::move(scheduler)),
      changed_(std::move(changed)),
      hub_(std::make_unique<ScheduledMotion>(scheduler_, 0)),
      catScale_(std::make_unique<ScheduledMotion>(scheduler_, menu.centerCatScale)),
      appIconScale_(std::make_unique<ScheduledMotion>(scheduler_, menu.centerAppIconScale)) {
    for (ScheduledMotion* motion : {hub_.get(), catScale_.get(), appIconScale_.get()})
        motion->changed = [this] { changed_(); };
}

MenuPreviewWheelMotions::~MenuPreviewWheelMotions() = default;

double MenuPreviewWheelMotions::sectorHover(int position) const {
    return position < static_cast<int>(sectors_.size()) ? sectors_[std::size_t(position)]->value() : 0.0;
}

void MenuPreviewWheelMotions::hoverSector(int position, bool hovered) { springTo(sectorMotion(position), hovered ? 1 : 0); }

double MenuPreviewWheelMotions::hubHover() const { return hub_->value(); }

void MenuPreviewWheelMotions::hoverHub(bool hovered) {
    easeTo(*hub_, hovered ? 1 : 0, hubHoverSeconds, DS::Motion::easeInOut());
}

double MenuPreviewWheelMotions::catScale() const { return catScale_->value(); }

double MenuPreviewWheelMotions::appIconScale() const { return appIconScale_->value(); }

void MenuPreviewWheelMotions::followHubScales(const Orbik& menu) {
    // A NaN differs from every target, so without the finite check it would start a new animation
    // on each call.
    for (auto [motion, value] : {std::pair{catScale_.get(), menu.centerCatScale},
                                 std::pair{appIconScale_.get(), menu.centerAppIconScale}})
        if (std::isfinite(value)) easeTo(*motion, value, catScaleSeconds, DS::Motion::easeOut());
}

// Fills the list up to `position`: hovering position 3 first makes motions 0 to 3, the others
// resting at 0.
ScheduledMotion& MenuPreviewWheelMotions::sectorMotion(int position) {
    while (static_cast<int>(sectors_.size()) <= position) {
        auto motion = std::make_unique<ScheduledMotion>(scheduler_, 0);
        motion->changed = [this] { changed_(); };
        sectors_.push_back(std::move(motion));
    }
    return *sectors_[std::size_t(position)];
}

}  // namespace quillet
