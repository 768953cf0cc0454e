#pragma once

#include <functional>

namespace quillet {

// The permissions introduction window as the shell drives it.
class PermissionsOnboarding {
public:
    virtual ~PermissionsOnboarding() = default;

    // Shows the window; `onFinished` runs once when it is finished or closed.
    virtual void present(std::function<void()> onFinished) = 0;
    // Brings the program forward and finishes, when the window exists and
    // its finish is still pending; otherwise does nothing.
    virtual void finishIfPresented() = 0;
};

}  // namespace quillet
