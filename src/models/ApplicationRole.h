#pragma once

#include <optional>

#include <QString>

namespace quillet {

// What an application is for, as far as a desktop names a default for it.
enum class ApplicationRole {
    webBrowser,
    terminal,
    fileManager,
    settings,
    music,
    notes,
};

namespace ApplicationRoles {

// The role of an application of the former platform that ships with every
// installation there ("com.apple.Safari" is the web browser), compared
// without regard to case as bundle identifiers are. Default menus and
// exported settings name these; here they stand for the desktop's own.
std::optional<ApplicationRole> ofWellKnownIdentifier(const QString& bundleIdentifier);

// The MIME type whose default handler plays the role; none for the roles a
// desktop does not express as a MIME type (terminal, settings).
std::optional<QString> mimeType(ApplicationRole role);

}  // namespace ApplicationRoles

}  // namespace quillet
