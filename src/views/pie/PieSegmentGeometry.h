#pragma once

#include <QPointF>

namespace quillet {

// Where a sector's badge and paw sit and how large they are, from the ring's
// radii and the menu's appearance settings. Positions are offsets from the
// ring centre in the pie's y-down space.
namespace PieSegmentGeometry {

// The ring width, at least 1 so a ring whose hole is not smaller than its
// outer radius still lays out.
double ringWidth(double radius, double innerRadius);

// The rounding of a sector's corners for a ring of outer radius `radius`.
double cornerRadius(double radius);

double badgeFontSize(double ringWidth, double sizeScale);
double badgeOpacity(double opacitySetting, bool disabled);
// In the corner where the outer arc meets the start edge: `insetLeftScale`
// moves the badge in from the outer circle, `insetRightScale` along the
// tangent away from the start edge.
QPointF shortcutBadgePosition(double radius, double ringWidth, double startAngle, double insetLeftScale,
                              double insetRightScale);

double pawSize(double ringWidth, double sizeScale);
// Distance of the paw's centre from the ring centre along the mid-angle:
// the outer circle for the smallest inset, the centre for the largest.
double pawDistance(double radius, double radialInset);

}  // namespace PieSegmentGeometry

}  // namespace quillet
