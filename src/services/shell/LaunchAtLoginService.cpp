#include "services/shell/LaunchAtLoginService.h"

#include "platform/LoginItems.h"
#include "platform/Platform.h"

namespace quillet::LaunchAtLoginService {

void setOpenAtLogin(bool openAtLogin) {
    LoginItems& items = *Platform::shared().loginItems;
    if (auto failure = openAtLogin ? items.registerApp() : items.unregisterApp())
        throw Error(failure->toStdString());
}

bool isOpenAtLogin() { return Platform::shared().loginItems->status() == LoginItems::Status::enabled; }

}  // namespace quillet::LaunchAtLoginService
