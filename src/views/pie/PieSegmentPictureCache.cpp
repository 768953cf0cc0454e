#include "views/pie/PieSegmentPictureCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QPainter>

#include "views/pie/DrawnRegion.h"

namespace quillet {

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
// Premultiplied, such a pixel is all zero bits, so whole empty rows are
// skipped by comparing memory.
QRect coveredRect(const QImage& image) {
    const int width = image.width();
    const std::vector<QRgb> empty(static_cast<std::size_t>(width), 0);
    const std::size_t rowBytes = empty.size() * sizeof(QRgb);
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::memcmp(line, empty.data(), rowBytes) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int first = 0;
        while (line[first] == 0) ++first;
        int last = width - 1;
        while (line[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The fields with what a sector does not draw (its item's identity, title,
// position and shortcut, what its action does beyond the application it
// launches or being unassigned, the ring's rotation, which its angles
// already carry, and the hub's cat) left out, so that equal-looking sectors
// share a picture whichever menu they come from, and a snippet typed into in
// the settings window keeps its picture. How hovered it looks is the
// picture's own hover amount, not the target it moves to.
PieSegmentView::Fields drawnPart(PieSegmentView::Fields fields) {
    fields.isHovered = false;
    fields.item.id = QUuid();
    fields.item.title.clear();
    fields.item.sectorIndex = 0;
    fields.item.customShortcut.reset();
    fields.item.action = PieSegmentView::drawnAction(fields.item.action);
    const OrbikAppearance resting;
    fields.appearance.rotationDegrees = resting.rotationDegrees;
    fields.appearance.centerCatScale = resting.centerCatScale;
    fields.appearance.centerAppIconScale = resting.centerAppIconScale;
    return fields;
}

}  // namespace

const QRegion& PieSegmentPictureCache::Picture::coverage() const {
    if (!drawn) drawn = DrawnRegion::of(image, offset);
    return *drawn;
}

PieSegmentPictureCache::PieSegmentPictureCache(std::size_t capacity, bool keepsCanvas)
    : capacity_(std::max<std::size_t>(capacity, 1)), keepsCanvas_(keepsCanvas) {}

PieSegmentPictureCache& PieSegmentPictureCache::shared() {
    static PieSegmentPictureCache cache(sharedCapacity);
    return cache;
}

const PieSegmentPictureCache::Picture& PieSegmentPictureCache::picture(const PieSegmentView::Fields& fields,
                                                                      const PieSegmentView::Environment& environment,
                                                                      double hoverAmount, const QPalette& palette) {
    return picture(fields, environment, PieSegmentView::look(fields, hoverAmount), palette);
}

const PieSegmentPictureCache::Picture& PieSegmentPictureCache::picture(const PieSegmentView::Fields& fields,
                                                                      const PieSegmentView::Environment& environment,
                                                                      const PieSegmentView::Look& look,
                                                                      const QPalette& palette) {
    return find(fields, environment, look, palette, Entry::Pixels::kept);
}

const PieSegmentPictureCache::Picture& PieSegmentPictureCache::outline(const PieSegmentView::Fields& fields,
                                                                      const PieSegmentView::Environment& environment,
                                                                      double hoverAmount, const QPalette& palette) {
    return find(fields, environment, PieSegmentView::look(fields, hoverAmount), palette, Entry::Pixels::none);
}

const PieSegmentPictureCache::Picture& PieSegmentPictureCache::hovered(const PieSegmentView::Fields& fields,
                                                                      const PieSegmentView::Environment& environment,
                                                                      const QPalette& palette) {
    return find(fields, environment, PieSegmentView::look(fields, 1), palette, Entry::Pixels::keptForAWhile);
}

const PieSegmentPictureCache::Picture& PieSegmentPictureCache::find(const PieSegmentView::Fields& fields,
                                                                   const PieSegmentView::Environment& environment,
                                                                   const PieSegmentView::Look& look,
                                                                   const QPalette& palette, Entry::Pixels pixels) {
    const PieSegmentView::Fields drawn = drawnPart(fields);
    const std::size_t drawnPalette = paletteIndex(palette);
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.look == look && entry.environment == environment && entry.palette == drawnPalette &&
               entry.fields == drawn;
    });
    if (found != entries_.end() && (found->pixels != Entry::Pixels::none || pixels == Entry::Pixels::none)) {
        entries_.splice(entries_.begin(), entries_, found);
        return entries_.front().picture;
    }
    if (found != entries_.end()) entries_.erase(found);
    Picture picture = draw(fields, environment, look, palette);
    if (pixels == Entry::Pixels::none) {
        picture.coverage();
        picture.image = QImage();
    }
    entries_.push_front({drawn, environment, look, drawnPalette, std::move(picture), pixels});
    if (entries_.size() > capacity_) entries_.pop_back();
    if (pixels == Entry::Pixels::keptForAWhile) forgetOlderHoveredPixels();
    return entries_.front().picture;
}

std::size_t PieSegmentPictureCache::paletteIndex(const QPalette& palette) {
    if (const auto known = paletteKeys_.constFind(palette.cacheKey()); known != paletteKeys_.cend()) return *known;
    // Widgets come and go with every opening, and so do their copies' keys.
    constexpr qsizetype mostKeys = 256;
    if (paletteKeys_.size() >= mostKeys) paletteKeys_.clear();
    auto same = std::find(palettes_.begin(), palettes_.end(), palette);
    if (same == palettes_.end()) {
        // Only a change of the desktop's colours brings a new palette: the
        // pictures of the ones before it are no longer asked for.
        constexpr std::size_t mostPalettes = 8;
        if (palettes_.size() >= mostPalettes) {
            entries_.clear();
            palettes_.clear();
            paletteKeys_.clear();
        }
        palettes_.push_back(palette);
        same = std::prev(palettes_.end());
    }
    const auto index = static_cast<std::size_t>(same - palettes_.begin());
    paletteKeys_.insert(palette.cacheKey(), index);
    return index;
}

void PieSegmentPictureCache::trim(std::size_t kept) {
    while (entries_.size() > kept) entries_.pop_back();
    canvas_ = QImage();
    canvasDrawn_ = QRect();
}

void PieSegmentPictureCache::forgetOlderHoveredPixels() {
    std::size_t kept = 0;
    for (Entry& entry : entries_) {
        if (entry.pixels != Entry::Pixels::keptForAWhile || ++kept <= hoveredWithPixels) continue;
        entry.picture.coverage();
        entry.picture.image = QImage();
        entry.pixels = Entry::Pixels::none;
    }
}

PieSegmentPictureCache::Picture PieSegmentPictureCache::draw(const PieSegmentView::Fields& fields,
                                                            const PieSegmentView::Environment& environment,
                                                            const PieSegmentView::Look& look, const QPalette& palette) {
    const QSize frame = PieSegmentView::frameFor(QPointF(0, 0), fields.appearance.radius).size();
    QImage fresh;
    QImage& canvas = keepsCanvas_ ? canvas_ : fresh;
    if (canvas.size() != frame) {
        canvas = QImage(frame, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
    } else {
        // Only what the last picture covered is cleared: every other pixel
        // is still transparent.
        const auto rowBytes = std::size_t(canvasDrawn_.width()) * sizeof(QRgb);
        for (int y = canvasDrawn_.top(); y <= canvasDrawn_.bottom(); ++y)
            std::memset(canvas.scanLine(y) + std::size_t(canvasDrawn_.left()) * sizeof(QRgb), 0, rowBytes);
    }
    {
        QPainter painter(&canvas);
        PieSegmentView::paint(painter, QRectF(canvas.rect()).center(), fields, environment, look, palette);
    }
    const QRect covered = coveredRect(canvas);
    canvasDrawn_ = covered;
    if (covered.isEmpty()) return {};
    return {canvas.copy(covered), covered.topLeft(), covered.size(), std::nullopt};
}

}  // namespace quillet
