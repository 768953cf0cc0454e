#pragma once

#include <vector>

#include "platform/KeyPoster.h"

namespace quillet {

// Records the keys posted instead of sending them.
class FakeKeyPoster final : public KeyPoster {
public:
    struct PostedKey {
        std::int64_t keyCode = 0;
        std::uint64_t flags = 0;
        bool operator==(const PostedKey&) const = default;
    };

    bool isTrusted() const override { return trusted; }
    bool ownWindowHasFocus() const override { return ownWindowFocused; }
    bool postKey(std::int64_t keyCode, std::uint64_t flags) override {
        if (failing) return false;
        posted.push_back({keyCode, flags});
        return true;
    }

    bool trusted = true;
    // Makes every key impossible to synthesise.
    bool failing = false;
    bool ownWindowFocused = false;
    std::vector<PostedKey> posted;
};

}  // namespace quillet
