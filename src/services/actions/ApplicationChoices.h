#pragma once

#include <vector>

#include <QLocale>
#include <QString>

#include "platform/Workspace.h"
#include "services/actions/AppDescriptor.h"

// The installed applications a user can pick from a list.
namespace quillet::ApplicationChoices {

// One choice per application entry that a menu of applications would show:
// entries of another type, marked NoDisplay or Hidden, or without a valid
// ID are left out. Named by Name for `locale`, else Name, else the file name;
// ordered by name as the user's language sorts text, without regard to case,
// then by ID.
std::vector<AppDescriptor> from(const std::vector<InstalledApplication>& installed,
                                const QString& locale = QLocale::system().name());

}  // namespace quillet::ApplicationChoices
