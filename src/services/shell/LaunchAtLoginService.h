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
// Brings a registration an earlier version made up to date, so that its
// start at login stays quiet beside a running instance; logs what fails.
void renewRegistration();

}  // namespace quillet::LaunchAtLoginService
