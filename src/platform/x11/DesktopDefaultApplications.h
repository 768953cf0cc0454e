#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "models/ApplicationRole.h"
#include "platform/x11/DesktopEntryIndex.h"

namespace quillet {

// The applications this desktop uses for a role, as desktop-entry IDs of the
// index: the default handler of the role's MIME type as the freedesktop
// MIME-apps rules choose it, the terminal Debian's alternatives point to, and
// the settings application of the running desktop.
class DesktopDefaultApplications final {
public:
    // The desktop-entry ID chosen for a MIME type, or none.
    using MimeDefault = std::function<std::optional<QString>(const QString& mimeType)>;

    // `terminalAlternative` is the command x-terminal-emulator where the
    // PATH finds it, as a program that runs it would: the link Debian's
    // alternatives keep ("/usr/bin/x-terminal-emulator"), or one of the
    // user's own before it; `currentDesktop` is
    // XDG_CURRENT_DESKTOP, a colon-separated list such as "ubuntu:GNOME".
    // MIME types are looked up in this session's mimeapps.list files.
    DesktopDefaultApplications(const DesktopEntryIndex& index, QString terminalAlternative, QString currentDesktop);
    // `mimeDefault` looks up MIME types instead; null, none are.
    DesktopDefaultApplications(const DesktopEntryIndex& index, QString terminalAlternative, QString currentDesktop,
                               MimeDefault mimeDefault);

    // None when the desktop has no installed application for the role.
    std::optional<QString> find(ApplicationRole role) const;

private:
    std::optional<QString> terminal() const;
    std::optional<QString> settings() const;

    const DesktopEntryIndex& index_;
    QString terminalAlternative_;
    QString currentDesktop_;
    MimeDefault mimeDefault_;
};

}  // namespace quillet
