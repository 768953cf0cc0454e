#pragma once

#include <QString>

namespace quillet {

// An application the user picked: how it is identified and what it is called.
struct AppDescriptor {
    // Never empty.
    QString bundleIdentifier;
    QString displayName;

    bool operator==(const AppDescriptor&) const = default;
};

}  // namespace quillet
