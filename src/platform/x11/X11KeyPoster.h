#pragma once

#include <memory>

#include "platform/KeyPoster.h"

namespace quillet {

class X11Connection;

// Key presses through the XTest extension: they reach the window that has
// the keyboard focus, as typed keys do. The modifiers of the flags are
// pressed around the key (Command as Super, Option as Alt). Main thread only:
// a keyboard grab of the program's own is ended first.
class X11KeyPoster final : public KeyPoster {
public:
    explicit X11KeyPoster(std::shared_ptr<X11Connection> connection);

    bool isTrusted() const override;
    bool ownWindowHasFocus() const override;
    bool postKey(std::int64_t keyCode, std::uint64_t flags) override;

private:
    std::shared_ptr<X11Connection> x11_;
};

}  // namespace quillet
