#pragma once

#include <optional>

#include <QString>

namespace quillet {

// Opening the program when the user logs in.
class LoginItems {
public:
    enum class Status { notRegistered, enabled };

    // The argument the login item starts the program with. A start at login
    // shows nothing when the program runs already: the session may have
    // restored it a moment before.
    static constexpr const char* loginStartArgument = "--at-login";

    virtual ~LoginItems() = default;

    // None on success, else the reason the registration could not change.
    virtual std::optional<QString> registerApp() = 0;
    virtual std::optional<QString> unregisterApp() = 0;
    virtual Status status() const = 0;
    // A registration of this program that starts it without
    // loginStartArgument, as earlier versions wrote it, is written again
    // with it; none is changed that does more than start this program. None
    // on success or with nothing to do, else why it could not be written.
    virtual std::optional<QString> renewRegistration() = 0;
};

}  // namespace quillet
