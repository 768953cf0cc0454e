/*
 * Keeps a login-item status in memory. Registering and unregistering share one helper, whose
 * returned string means failure and nullopt success.
 */
#pragma once

#include "platform/LoginItems.h"

namespace quillet {

// A login-item registration in memory; `refusal` makes every change fail.
class FakeLoginItems final : public LoginItems {
public:
    std::optional<QString> registerApp() override { return change(Status::enabled); }
    std::optional<QString> unregisterApp() override { return change(Status::notRegistered); }
    Status status() const override { return current; }
    std::optional<QString> renewRegistration() override { return std::nullopt; }

    Status current = Status::notRegistered;
    std::optional<QString> refusal;

private:
    std::optional<QString> change(Status to) {
        // Returns before `current` is written, so a refused change leaves status() as it was.
        if (refusal) return refusal;
        current = to;
        return std::nullopt;
    }
};

}  // namespace quillet
