#include "views/appearance/MenuPreviewPictures.h"

#include "views/pie/PieSegmentPictureCache.h"

namespace quillet::MenuPreviewPictures {

namespace {

// The looks of the sectors of a dozen menus, at rest, selected and hovered.
constexpr std::size_t sharedCapacity = 160;
// A large menu's sectors, at rest and hovered.
constexpr std::size_t keptWhileClosed = 24;

std::weak_ptr<PieSegmentPictureCache>& sharedCache() {
    static std::weak_ptr<PieSegmentPictureCache> cache;
    return cache;
}

}  // namespace

std::shared_ptr<PieSegmentPictureCache> shared() {
    std::shared_ptr<PieSegmentPictureCache> pictures = sharedCache().lock();
    if (!pictures) {
        pictures = std::make_shared<PieSegmentPictureCache>(sharedCapacity, true);
        sharedCache() = pictures;
    }
    return pictures;
}

void trimWhileClosed() {
    if (const auto pictures = sharedCache().lock()) pictures->trim(keptWhileClosed);
}

}  // namespace quillet::MenuPreviewPictures
