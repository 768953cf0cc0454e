#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "models/AppSubMenuEntry.h"
#include "models/json/JsonFwd.h"

namespace quillet {

// The command set one application shows in the app-commands menu.
struct AppSubMenu {
    // Matched without regard to case.
    QString bundleIdentifier;
    std::vector<AppSubMenuEntry> entries;
    // Replaces the app-commands menu's own rotation for this application.
    std::optional<double> rotationDegrees;

    bool operator==(const AppSubMenu&) const = default;

    // Sets whose identifiers differ only in case share an id.
    QString id() const { return bundleIdentifier.toLower(); }
    // Whether this is the set of that application, letter case aside.
    bool isFor(const QString& application) const {
        return bundleIdentifier.compare(application, Qt::CaseInsensitive) == 0;
    }

    static AppSubMenu fromJson(const json::Json& value);
    json::Json toJson() const;
    void writeMembers(json::ObjectWriter& out) const;
};

}  // namespace quillet
