/*
 * Answers from the installed platform's backend, or with both options off when there is no
 * platform or it has no such backend.
 */
#include "platform/DisplayAccessibility.h"

#include "platform/Platform.h"

namespace quillet {

DisplayAccessibilityOptions DisplayAccessibility::current() {
    if (!Platform::isInstalled() || !Platform::shared().displayAccessibility) return {};
    return Platform::shared().displayAccessibility->options();
}

}  // namespace quillet
