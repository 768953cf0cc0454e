/*
 * Describes the mouth as one closed outline of fourteen curves, which PiePath::fittedOutline
 * carries from the head's view box into the caller's rectangle.
 */
#include "views/pie/CatSVGMouthShape.h"

#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/PiePath.h"

namespace quillet {

namespace {

using PiePath::OutlineStep;
using enum OutlineStep::Kind;

// Runs from the top of the stem down its right side, around the right branch, back to the fork,
// around the left branch and up again. The stem's sides lie at x 50.05 and 52.05, so it is 2 units
// wide. The last end point must stay equal to the start point given in path().
const OutlineStep mouthSteps[] = {
    {curve, {52.0513, 64.1152}, {51.6036, 63.1152}, {52.0513, 63.5629}},
    {curve, {53.4751, 69.4863}, {52.0513, 66.228}, {52.5469, 68.1372}},
    {curve, {57.5513, 71.6152}, {54.3771, 70.7972}, {55.7038, 71.6152}},
    {curve, {58.5513, 72.6152}, {58.1036, 71.6152}, {58.5513, 72.0629}},
    {curve, {57.5513, 73.6152}, {58.5513, 73.1675}, {58.1036, 73.6152}},
    {curve, {51.8276, 70.6191}, {54.9988, 73.6152}, {53.0756, 72.4331}},
    {curve, {50.9761, 69.0508}, {51.4946, 70.135}, {51.2123, 69.6084}},
    {curve, {49.9946, 70.6621}, {50.7001, 69.6259}, {50.3744, 70.1676}},
    {curve, {44.0513, 73.6152}, {48.6226, 72.4486}, {46.5892, 73.6152}},
    {curve, {43.0513, 72.6152}, {43.499, 73.6152}, {43.0513, 73.1675}},
    {curve, {44.0513, 71.6152}, {43.0513, 72.0629}, {43.499, 71.6152}},
    {curve, {48.4077, 69.4434}, {45.9133, 71.6152}, {47.3798, 70.7818}},
    {curve, {50.0513, 64.1152}, {49.4515, 68.0843}, {50.0513, 66.1842}},
    {curve, {51.0513, 63.1152}, {50.0513, 63.5629}, {50.499, 63.1152}},
};

}  // namespace

QPainterPath CatSVGMouthShape::path(const QRectF& rect) const {
    return PiePath::fittedOutline(rect, CatSVGHeadShape::viewBoxWidth, CatSVGHeadShape::viewBoxHeight,
                                  {51.0513, 63.1152}, mouthSteps);
}

}  // namespace quillet
