/*
 * Describes the head as ten cubic curves in view box units, which PiePath::fittedOutline carries
 * into the caller's rectangle.
 */
#include "views/pie/CatSVGHeadShape.h"

#include "views/pie/PiePath.h"

namespace quillet {

namespace {

using PiePath::OutlineStep;
using enum OutlineStep::Kind;

// Each step names its end point first, then its two control points, and starts where the step
// before it ended.
const OutlineStep headSteps[] = {
    {curve, {90.4189, 0.844176}, {71.3823, 4.69493}, {82.5023, -2.58303}},
    {curve, {94.1777, 39.4662}, {97.5994, 3.95285}, {97.2199, 21.9127}},
    {curve, {98.0225, 54.2612}, {96.6536, 44.0141}, {98.0224, 49.0135}},
    {curve, {49.0117, 92.3032}, {98.0225, 75.271}, {76.0797, 92.303}},
    {curve, {0, 54.2612}, {21.9435, 92.3032}, {0, 75.271}},
    {curve, {3.03418, 41.0561}, {0.0000528279, 49.6182}, {1.07235, 45.1697}},
    {curve, {6.52441, 0.922301}, {-0.24872, 23.0352}, {-0.862363, 4.12037}},
    {curve, {34.0986, 18.0151}, {14.4723, -2.51843}, {25.6488, 4.83069}},
    {curve, {49.0117, 16.2202}, {38.8011, 16.8505}, {43.8117, 16.2202}},
    {curve, {62.9443, 17.7817}, {53.8521, 16.2202}, {58.5279, 16.767}},
};

}  // namespace

// The start point repeats the end of the last step, which closes the outline between the ears;
// change both together.
QPainterPath CatSVGHeadShape::path(const QRectF& rect) const {
    return PiePath::fittedOutline(rect, viewBoxWidth, viewBoxHeight, {62.9443, 17.7817}, headSteps);
}

}  // namespace quillet
