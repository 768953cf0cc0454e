#pragma once

#include <optional>

#include <QString>

namespace quillet {

// Opening the program when the user logs in.
class LoginItems {
public:
    enum class Status { notRegistered, enabled };

    virtual ~LoginItems() = default;

    // None on success, else the reason the registration could not change.
    virtual std::optional<QString> registerApp() = 0;
    virtual std::optional<QString> unregisterApp() = 0;
    virtual Status status() const = 0;
};

}  // namespace quillet
