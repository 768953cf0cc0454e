#pragma once

#include <optional>

#include <QLocale>
#include <QString>

#include "services/actions/AppDescriptor.h"

namespace quillet {
class Workspace;
}

// Turns a desktop entry into an application.
namespace quillet::AppDescriptorResolver {

// None when the file is no application's desktop entry or yields no valid ID.
// The name is Name for `locale`, else Name, else the file name, without a
// ".app" that ends it (a name copied from the former platform's bundle).
std::optional<AppDescriptor> resolve(const QString& path, const QString& locale = QLocale::system().name());

// The application that runs for this ID (the one its icon and launch use);
// none when there is none.
std::optional<AppDescriptor> installed(const QString& bundleIdentifier, const Workspace& workspace,
                                       const QString& locale = QLocale::system().name());

// What the application of this ID is called wherever Quillet shows it: the
// installed application's name, else the window class of a program known by
// it, else the ID itself.
QString displayName(const QString& bundleIdentifier, const Workspace& workspace,
                    const QString& locale = QLocale::system().name());

}  // namespace quillet::AppDescriptorResolver
