/*
 * Passes the login switch on to the platform's login items. Failures come back as an optional
 * text: setOpenAtLogin() throws it to its caller, while renewRegistration() only logs it.
 */
#include "services/shell/LaunchAtLoginService.h"

#include "logging/PieLog.h"
#include "platform/LoginItems.h"
#include "platform/Platform.h"

namespace quillet::LaunchAtLoginService {

void setOpenAtLogin(bool openAtLogin) {
    LoginItems& items = *Platform::shared().loginItems;
    if (auto failure = openAtLogin ? items.registerApp() : items.unregisterApp())
        throw Error(failure->toStdString());
}

// Any status other than enabled reads as off.
bool isOpenAtLogin() { return Platform::shared().loginItems->status() == LoginItems::Status::enabled; }

void renewRegistration() {
    if (const auto failure = Platform::shared().loginItems->renewRegistration())
        qCWarning(PieLog::ui(), "the login item could not be brought up to date: %s", qUtf8Printable(*failure));
}

}  // namespace quillet::LaunchAtLoginService
