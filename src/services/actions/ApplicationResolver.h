#pragma once

#include <optional>

#include <QString>

namespace quillet {

class Workspace;

// Where a configured bundle identifier becomes an installed application.
// Everything that turns an item's identifier into an application (launching,
// focusing, its icon, its name) goes through here, so an item always shows
// and starts the same application.
namespace ApplicationResolver {

struct ResolvedApplication {
    // The desktop-entry ID of the application that runs for the identifier.
    QString bundleIdentifier;
    // Its desktop entry.
    QString path;

    bool operator==(const ResolvedApplication&) const = default;
};

// The entry of that ID; when there is none and the identifier names a
// well-known application of the former platform ("com.apple.Terminal"), the
// desktop's own application for the same role. None when neither exists.
std::optional<ResolvedApplication> resolve(const QString& bundleIdentifier, const Workspace& workspace);

}  // namespace ApplicationResolver
}  // namespace quillet
