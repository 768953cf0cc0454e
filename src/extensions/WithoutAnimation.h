#pragma once

#include <utility>

namespace quillet {

// True while a withoutAnimation() body runs: animated controls then jump to
// their end state instead of animating.
bool animationsDisabled();

namespace detail {
class AnimationSuppressionScope {
public:
    AnimationSuppressionScope();
    ~AnimationSuppressionScope();
    AnimationSuppressionScope(const AnimationSuppressionScope&) = delete;
    AnimationSuppressionScope& operator=(const AnimationSuppressionScope&) = delete;
};
}  // namespace detail

// Runs `body` with animations switched off and returns its result.
template <class Body>
decltype(auto) withoutAnimation(Body&& body) {
    detail::AnimationSuppressionScope scope;
    return std::forward<Body>(body)();
}

}  // namespace quillet
