/*
 * Traces the paw as a run of curves and lines in view box units and leaves fitting it into the
 * rectangle to PiePath::fittedOutline().
 */
#include "views/pie/PawSVGBodyShape.h"

#include "views/pie/PiePath.h"

namespace quillet {

namespace {

using PiePath::OutlineStep;
using enum OutlineStep::Kind;

// A curve lists its end point first, then its two control points. Each step starts where the one
// before it ended, and the last ends on the start point given in path(), which closes the outline.
const OutlineStep bodySteps[] = {
    {curve, {24.939, 4.24805}, {17.6639, -0.748993}, {23.6636, -0.751842}},
    {curve, {30.6069, 16.1172}, {29.3842, 4.92529}, {33.164, 8.25122}},
    {curve, {27.937, 24.4785}, {30.6047, 16.171}, {30.3975, 21.0086}},
    {line, {28.8042, 32.8516}},
    {curve, {19.8784, 42.749}, {29.3517, 38.1445}, {25.1996, 42.7489}},
    {line, {13.0024, 42.749}},
    {curve, {4.02881, 33.7754}, {8.0464, 42.749}, {4.02886, 38.7314}},
    {line, {4.02881, 23.4053}},
    {curve, {2.9126, 22.125}, {3.63245, 23.0041}, {3.25867, 22.5782}},
    {curve, {7.66357, 4.24805}, {-2.33615, 15.2512}, {-0.336785, 3.24792}},
    {curve, {16.6636, 1.24902}, {8.16361, 1.2489}, {12.664, -1.24939}},
};

}  // namespace

QPainterPath PawSVGBodyShape::path(const QRectF& rect) const {
    return PiePath::fittedOutline(rect, viewBoxWidth, viewBoxHeight, {16.6636, 1.24902}, bodySteps);
}

}  // namespace quillet
