/*
 * Builds the palm pad from curves, measured against the paw's view box rather than the pad's own
 * extent, so the same rectangle given to both shapes puts the pad in its place inside the paw.
 */
#include "views/pie/PawSVGPalmPadShape.h"

#include "views/pie/PawSVGBodyShape.h"
#include "views/pie/PiePath.h"

namespace quillet {

namespace {

using PiePath::OutlineStep;
using enum OutlineStep::Kind;

// End point first, then the two control points; the last curve returns to the start point given in
// path().
const OutlineStep padSteps[] = {
    {curve, {19.8182, 17.1259}, {17.7822, 13.8845}, {19.6315, 15.2861}},
    {curve, {22.0643, 22.0556}, {21.8798, 18.0966}, {22.885, 20.3015}},
    {curve, {16.8299, 23.4843}, {21.242, 23.8125}, {18.8986, 24.4523}},
    {curve, {15.5066, 22.5692}, {16.3209, 23.2461}, {15.876, 22.9325}},
    {curve, {15.3563, 22.7089}, {15.4575, 22.6163}, {15.4078, 22.6634}},
    {curve, {9.93145, 22.8124}, {13.6438, 24.2203}, {11.2152, 24.2666}},
    {curve, {10.7078, 17.4423}, {8.64775, 21.3579}, {8.99527, 18.9538}},
    {curve, {11.6502, 16.7899}, {11.0038, 17.1811}, {11.321, 16.9635}},
    {curve, {15.5799, 13.9589}, {12.0307, 15.2297}, {13.6277, 14.0251}},
};

}  // namespace

QPainterPath PawSVGPalmPadShape::path(const QRectF& rect) const {
    return PiePath::fittedOutline(rect, PawSVGBodyShape::viewBoxWidth, PawSVGBodyShape::viewBoxHeight,
                                  {15.5799, 13.9589}, padSteps);
}

}  // namespace quillet
