#pragma once

#include <memory>

namespace quillet {

class PieSegmentPictureCache;

// The pictures of the wheel previews' sectors, shared by every wheel: the
// settings window makes a new wheel for each menu chosen, and one chosen
// again, or one that looks like another, shows at once. They go with the
// last holder of shared(), a wheel or the settings window; the pie's own
// pictures are kept apart, so that the preview never pushes them out.
namespace MenuPreviewPictures {

std::shared_ptr<PieSegmentPictureCache> shared();

// While the settings window is closed only the pictures of about one menu
// are kept, those its wheel showed last.
void trimWhileClosed();

}  // namespace MenuPreviewPictures

}  // namespace quillet
