/*
 * Fits the list to its content up to a cap: 600 offered leaves 451, 150 offered leaves 48.
 */
#include "services/settings/SidebarListArea.h"

#include <algorithm>

namespace quillet::SidebarListArea {

double height(double offered, double measuredContent) {
    const double cap = std::max(offered - barBlockHeight, minimumHeight);
    return measuredContent > 0 ? std::min(cap, measuredContent) : cap;
}

}  // namespace quillet::SidebarListArea
