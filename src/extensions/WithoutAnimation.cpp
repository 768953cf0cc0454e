#include "extensions/WithoutAnimation.h"

namespace quillet {
namespace {
// Views live on the main thread only, so a plain depth counter suffices.
int suppressionDepth = 0;
}  // namespace

bool animationsDisabled() {
    return suppressionDepth > 0;
}

namespace detail {
AnimationSuppressionScope::AnimationSuppressionScope() {
    ++suppressionDepth;
}
AnimationSuppressionScope::~AnimationSuppressionScope() {
    --suppressionDepth;
}
}  // namespace detail

}  // namespace quillet
