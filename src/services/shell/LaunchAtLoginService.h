#pragma once

#include <stdexcept>

#include <QString>

// Opening the program at login, for the switch in the settings.
namespace quillet::LaunchAtLoginService {

class Error final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Registers (true) or removes (false) the login item of the installed
// platform; throws Error with the platform's reason when that fails.
void setOpenAtLogin(bool openAtLogin);
bool isOpenAtLogin();

}  // namespace quillet::LaunchAtLoginService
