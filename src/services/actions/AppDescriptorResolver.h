#pragma once

#include <optional>

#include <QLocale>
#include <QString>

#include "services/actions/AppDescriptor.h"

namespace quillet {
class Workspace;
}

// Turns a desktop entry the user chose in a file dialog into an application.
namespace quillet::AppDescriptorResolver {

// None when the file is no application's desktop entry or yields no valid ID.
// The name is Name for `locale`, else Name, else the file name.
std::optional<AppDescriptor> resolve(const QString& path, const QString& locale = QLocale::system().name());

// The name of the application that starts for `bundleIdentifier` (see
// ApplicationResolver), as resolve() names it; none when there is none.
std::optional<QString> installedName(const QString& bundleIdentifier, const Workspace& workspace,
                                     const QString& locale = QLocale::system().name());

}  // namespace quillet::AppDescriptorResolver
