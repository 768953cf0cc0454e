#include "services/shell/MenuBarIconStatus.h"

#include "platform/Permissions.h"
#include "platform/Platform.h"

namespace quillet {

MenuBarIconStatus& MenuBarIconStatus::shared() {
    static MenuBarIconStatus* status = new MenuBarIconStatus;
    return *status;
}

QString MenuBarIconStatus::name(Problem problem) {
    switch (problem) {
    case Problem::notPlacedBySystem: return QStringLiteral("notPlacedBySystem");
    case Problem::hiddenByNotch: return QStringLiteral("hiddenByNotch");
    }
    return {};
}

std::optional<MenuBarIconStatus::Problem> MenuBarIconStatus::detectProblem(bool itemExists, bool itemVisible,
                                                                           bool trayHostPresent) {
    if (!itemExists || !itemVisible || !trayHostPresent) return Problem::notPlacedBySystem;
    return std::nullopt;
}

void MenuBarIconStatus::setProblem(std::optional<Problem> problem) {
    problem_ = problem;
    emit problemChanged();
}

void MenuBarIconStatus::openMenuBarSettings() { Platform::shared().permissions->openMenuBarSettings(); }

}  // namespace quillet
