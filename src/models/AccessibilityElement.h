#pragma once

#include <memory>
#include <utility>

namespace quillet {

// An element of another application (a menu item, a window) as the
// accessibility backend knows it. Only the backend looks inside; everyone else
// carries it around and compares it. Two handles are equal when they refer to
// the same backend object, so a backend hands out one object per element.
class AccessibilityElement {
public:
    AccessibilityElement() = default;
    explicit AccessibilityElement(std::shared_ptr<const void> handle) : handle_(std::move(handle)) {}

    bool isNull() const { return handle_ == nullptr; }
    const std::shared_ptr<const void>& handle() const { return handle_; }

    bool operator==(const AccessibilityElement& other) const { return handle_ == other.handle_; }

private:
    std::shared_ptr<const void> handle_;
};

}  // namespace quillet
