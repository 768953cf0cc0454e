/*
 * Looks an identifier up in the workspace directly and, failing that, through its well-known role,
 * whose default application takes its place.
 */
#include "services/actions/ApplicationResolver.h"

#include "models/ApplicationRole.h"
#include "platform/Workspace.h"

namespace quillet::ApplicationResolver {

std::optional<ResolvedApplication> resolve(const QString& bundleIdentifier, const Workspace& workspace) {
    if (auto path = workspace.applicationPath(bundleIdentifier)) return ResolvedApplication{bundleIdentifier, *path};
    const auto role = ApplicationRoles::ofWellKnownIdentifier(bundleIdentifier);
    if (!role) return std::nullopt;
    const auto standIn = workspace.defaultApplication(*role);
    if (!standIn) return std::nullopt;
    if (auto path = workspace.applicationPath(*standIn)) return ResolvedApplication{*standIn, *path};
    return std::nullopt;
}

}  // namespace quillet::ApplicationResolver
