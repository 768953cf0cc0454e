#include "views/pie/DrawnRegion.h"

#include <vector>

namespace quillet::DrawnRegion {

QRegion of(const QImage& image, QPoint offset) {
    constexpr int faint = 26;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One rectangle per run of drawn pixels in a row: rows in order and runs
    // from left to right are what a region is built from directly.
    std::vector<QRect> runs;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width();) {
            if (qAlpha(line[x]) <= faint) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < pixels.width() && qAlpha(line[x]) > faint) ++x;
            runs.emplace_back(offset.x() + start, offset.y() + y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

}  // namespace quillet::DrawnRegion
