/*
 * Turns three observations about the tray icon into an optional problem, keeps the one last
 * published and signals each publication; apart from that, it asks the installed platform's
 * desktop shell whether the panel has settings and opens them.
 */
#include "services/shell/TrayIconStatus.h"

#include "logging/PieLog.h"
#include "platform/DesktopShell.h"
#include "platform/Platform.h"

namespace quillet {

TrayIconStatus& TrayIconStatus::shared() {
    // Allocated once and never deleted, so no QObject destructor runs during static teardown at
    // exit.
    static TrayIconStatus* status = new TrayIconStatus;
    return *status;
}

QString TrayIconStatus::name(Problem problem) {
    switch (problem) {
    case Problem::notPlacedBySystem: return QStringLiteral("notPlacedBySystem");
    }
    return {};
}

std::optional<TrayIconStatus::Problem> TrayIconStatus::detectProblem(bool itemExists, bool itemVisible,
                                                                           bool trayHostPresent) {
    if (!itemExists || !itemVisible || !trayHostPresent) return Problem::notPlacedBySystem;
    return std::nullopt;
}

void TrayIconStatus::setProblem(std::optional<Problem> problem) {
    problem_ = problem;
    // Emitted even when the value did not change.
    emit problemChanged();
}

namespace {

// Null before a platform is installed; both callers check.
DesktopShell* desktopShell() { return Platform::isInstalled() ? Platform::shared().desktopShell.get() : nullptr; }

}  // namespace

bool TrayIconStatus::hasPanelSettings() {
    DesktopShell* shell = desktopShell();
    return shell && shell->canOpenPanelSettings();
}

void TrayIconStatus::openPanelSettings() {
    DesktopShell* shell = desktopShell();
    if (!shell || !shell->openPanelSettings()) qCWarning(PieLog::ui(), "the panel's settings could not be opened");
}

}  // namespace quillet
