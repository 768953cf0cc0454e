#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

namespace quillet::DrawnRegion {

// The pixels of `image` (premultiplied, with alpha) that are more than faintly
// drawn, moved by `offset`: what a window that cannot be translucent must keep
// of a drawing. Below a tenth of full opacity a pixel is only a shadow's or an
// edge's fading: left out it leaves no gap, kept it would show as a dark
// fringe.
QRegion of(const QImage& image, QPoint offset = {});

}  // namespace quillet::DrawnRegion
