#pragma once

#include <optional>

#include <QLocale>
#include <QString>

#include "services/actions/AppDescriptor.h"

// Turns a desktop entry the user chose in a file dialog into an application.
namespace quillet::AppDescriptorResolver {

// None when the file is no application's desktop entry or yields no valid ID.
// The name is Name for `locale`, else Name, else the file name.
std::optional<AppDescriptor> resolve(const QString& path, const QString& locale = QLocale::system().name());

}  // namespace quillet::AppDescriptorResolver
