/*
 * Two lookups that chain: an application identifier yields a role, and the role yields the MIME
 * type whose default handler can then be looked up. Either step may end in nullopt, so a caller
 * has to check both.
 */
#include "models/ApplicationRole.h"

#include <array>
#include <utility>

namespace quillet::ApplicationRoles {

std::optional<ApplicationRole> ofWellKnownIdentifier(const QString& bundleIdentifier) {
    static const std::array<std::pair<QString, ApplicationRole>, 6> wellKnown{{
        {QStringLiteral("com.apple.Safari"), ApplicationRole::webBrowser},
        {QStringLiteral("com.apple.Terminal"), ApplicationRole::terminal},
        {QStringLiteral("com.apple.finder"), ApplicationRole::fileManager},
        {QStringLiteral("com.apple.systempreferences"), ApplicationRole::settings},
        {QStringLiteral("com.apple.Music"), ApplicationRole::music},
        {QStringLiteral("com.apple.Notes"), ApplicationRole::notes},
    }};
    // The whole identifier has to match apart from case: "COM.APPLE.SAFARI" gives webBrowser,
    // while an empty string equals no row and ends in nullopt.
    for (const auto& [identifier, role] : wellKnown)
        if (identifier.compare(bundleIdentifier, Qt::CaseInsensitive) == 0) return role;
    return std::nullopt;
}

std::optional<QString> mimeType(ApplicationRole role) {
    switch (role) {
    case ApplicationRole::webBrowser: return QStringLiteral("x-scheme-handler/https");
    case ApplicationRole::fileManager: return QStringLiteral("inode/directory");
    case ApplicationRole::music: return QStringLiteral("audio/mpeg");
    case ApplicationRole::notes: return QStringLiteral("text/plain");
    case ApplicationRole::terminal:
    case ApplicationRole::settings: return std::nullopt;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new role is given no case.
    return std::nullopt;
}

}  // namespace quillet::ApplicationRoles
