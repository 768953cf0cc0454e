/*
 * Keeps the one installed platform in a function-local static, empty before install() and after
 * uninstall(). A reference from shared() points into it, so it must not be used past uninstall().
 */
#include "platform/Platform.h"

#include <optional>

#include <QtGlobal>

namespace quillet {

namespace {
std::optional<Platform>& installed() {
    static std::optional<Platform> platform;
    return platform;
}
}  // namespace

Platform& Platform::shared() {
    auto& platform = installed();
    if (!platform) qFatal("Platform::shared() used before Platform::install()");
    return *platform;
}

void Platform::install(Platform platform) { installed() = std::move(platform); }

// Drops only this share of each backend: one whose shared_ptr is also held elsewhere lives on.
void Platform::uninstall() { installed().reset(); }

bool Platform::isInstalled() { return installed().has_value(); }

}  // namespace quillet
