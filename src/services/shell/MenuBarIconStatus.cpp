/*
 * Tracks whether the program's icon has its place in the panel and opens the desktop's settings
 * for it. detectProblem() judges from three facts without touching any state, and setProblem()
 * stores a result and announces it.
 */
#include "services/shell/MenuBarIconStatus.h"

#include "logging/PieLog.h"
#include "platform/DesktopShell.h"
#include "platform/Platform.h"

namespace quillet {

// Created on first use and never deleted, so the reference stays valid until the process ends.
MenuBarIconStatus& MenuBarIconStatus::shared() {
    static MenuBarIconStatus* status = new MenuBarIconStatus;
    return *status;
}

QString MenuBarIconStatus::name(Problem problem) {
    switch (problem) {
    case Problem::notPlacedBySystem: return QStringLiteral("notPlacedBySystem");
    }
    return {};
}

std::optional<MenuBarIconStatus::Problem> MenuBarIconStatus::detectProblem(bool itemExists, bool itemVisible,
                                                                           bool trayHostPresent) {
    // One missing condition is enough: an existing, visible item still counts as not placed when
    // no tray host is present.
    if (!itemExists || !itemVisible || !trayHostPresent) return Problem::notPlacedBySystem;
    return std::nullopt;
}

void MenuBarIconStatus::setProblem(std::optional<Problem> problem) {
    problem_ = problem;
    // Emitted on every call, even when the problem is the same as before.
    emit problemChanged();
}

namespace {

// Null while no platform is installed or when it has no shell, so callers check before using it.
DesktopShell* desktopShell() { return Platform::isInstalled() ? Platform::shared().desktopShell.get() : nullptr; }

}  // namespace

bool MenuBarIconStatus::hasMenuBarSettings() {
    DesktopShell* shell = desktopShell();
    return shell && shell->canOpenPanelSettings();
}

void MenuBarIconStatus::openMenuBarSettings() {
    DesktopShell* shell = desktopShell();
    if (!shell || !shell->openPanelSettings()) qCWarning(PieLog::ui(), "the panel's settings could not be opened");
}

}  // namespace quillet
