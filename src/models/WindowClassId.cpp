/*
 * Turns a window class into a prefixed identifier and back, giving nothing where no class is
 * present.
 */
#include "models/WindowClassId.h"

namespace quillet::WindowClassId {

namespace {
const QString windowClassPrefix = QStringLiteral("wmclass:");
}

std::optional<QString> of(const QString& windowClass) {
    if (windowClass.isEmpty()) return std::nullopt;
    return windowClassPrefix + windowClass;
}

std::optional<QString> windowClass(const QString& appId) {
    // The bare prefix is refused because of() never makes it: an empty class has no identifier.
    if (!appId.startsWith(windowClassPrefix) || appId.size() == windowClassPrefix.size()) return std::nullopt;
    return appId.mid(windowClassPrefix.size());
}

QString nameWithoutEntry(const QString& appId) { return windowClass(appId).value_or(appId); }

}  // namespace quillet::WindowClassId
