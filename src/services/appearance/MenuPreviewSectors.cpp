/*
 * Converts between pointer angles and sector positions, using nothing but the item count and the
 * rotation. startAngle() and endAngle() add the twelve o'clock offset and the rotation, and
 * absoluteSectorIndex() takes both off again, so the two directions must change together.
 * Reordering works on differences of angles instead, measured from the middle that
 * dragStartAngle() gives.
 */
#include "services/appearance/MenuPreviewSectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet {

namespace {

using std::numbers::pi;
constexpr double turn = 2 * pi;
// The dead band's half width along a divider, in points.
constexpr double deadBandHalfWidth = 3.5;

// Brought into [0, 2π).
double fullTurnAngle(double radians) {
    double a = std::fmod(radians, turn);
    if (a < 0) a += turn;
    // Adding a turn to a tiny negative angle can round to exactly one turn, which lies outside the
    // range.
    if (a >= turn) a -= turn;
    return a;
}

}  // namespace

double MenuPreviewSectors::halfTurnAngle(double radians) {
    // An infinite angle stays infinite however many turns are taken off, so the loops below would
    // never end.
    if (!std::isfinite(radians)) return radians;
    // A huge angle would take as many steps as turns.
    if (std::abs(radians) > 2 * turn) radians = std::fmod(radians, turn);
    while (radians > pi) radians -= turn;
    while (radians < -pi) radians += turn;
    return radians;
}

double MenuPreviewSectors::sectorWidth() const { return turn / std::max(count, 1); }

double MenuPreviewSectors::startAngle(int position) const {
    return -pi / 2 + position * sectorWidth() + rotationDegrees * pi / 180;
}

double MenuPreviewSectors::endAngle(int position) const {
    return -pi / 2 + (position + 1) * sectorWidth() + rotationDegrees * pi / 180;
}

std::optional<int> MenuPreviewSectors::absoluteSectorIndex(double angle, double radius) const {
    const double rho = rotationDegrees * pi / 180;
    if (!std::isfinite(angle) || !std::isfinite(radius) || !std::isfinite(rho)) return std::nullopt;
    const int n = std::max(count, 1);
    if (n <= 1) return 0;
    const double u = fullTurnAngle(angle + pi / 2 - rho);
    const double w = sectorWidth();
    const double q = u / w;
    // Signed angle to the nearest divider: with four sectors, u = 89° gives q near 0.99, so the
    // divider at 90° is 1° away. At radius 100 the band is about 2°, and the result is none.
    const double d = halfTurnAngle(u - std::round(q) * w);
    // The arcsine turns the 3.5 points into an angle at this radius. The 0.95 cap keeps its
    // argument below 1 near the centre, and a radius under 1 is never divided by.
    double band = radius >= 1 ? std::asin(std::min(0.95 * radius, deadBandHalfWidth) / radius) : std::asin(0.95);
    // Narrow sectors keep a sliver around their middle that can still be hit.
    band = std::min(band, std::max(0.0, w / 2 - 0.001));
    if (band > std::abs(d)) return std::nullopt;
    return std::clamp(static_cast<int>(std::trunc(q)), 0, n - 1);
}

int MenuPreviewSectors::reorderDropIndex(double angle, double dragStartAngle, int dragStartSectorIndex) const {
    const int n = std::max(count, 1);
    const double delta = halfTurnAngle(angle - dragStartAngle);
    const int steps = std::isfinite(delta) ? static_cast<int>(std::round(delta / sectorWidth())) : 0;
    // The second modulo lifts negative results: with six sectors, two steps back from position 1
    // is -1, which becomes 5.
    return ((steps + dragStartSectorIndex) % n + n) % n;
}

double MenuPreviewSectors::dragStartAngle(int position) const {
    double middle = (startAngle(position) + endAngle(position)) / 2;
    if (middle > pi) middle -= turn;
    if (middle < -pi) middle += turn;
    return middle;
}

std::vector<OrbikItem> MenuPreviewSectors::displayItemsDuringDrag(std::vector<OrbikItem> items,
                                                                  const std::optional<QUuid>& draggedItemId,
                                                                  int dropIndex) {
    if (!draggedItemId) return items;
    const auto dragged = std::find_if(items.begin(), items.end(), [&](const OrbikItem& item) { return item.id == *draggedItemId; });
    if (dragged == items.end()) return items;
    const auto from = static_cast<int>(dragged - items.begin());
    // The same limits as in a drop, so the drawn order matches what releasing would store.
    if (from == dropIndex || dropIndex < 0 || dropIndex >= static_cast<int>(items.size())) return items;
    std::swap(items[from], items[dropIndex]);
    return items;
}

}  // namespace quillet
