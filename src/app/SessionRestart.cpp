#include "app/SessionRestart.h"

#include <QGuiApplication>

namespace quillet::SessionRestart {

QSessionManager::RestartHint hint(bool opensAtLogin) {
    return opensAtLogin ? QSessionManager::RestartNever : QSessionManager::RestartIfRunning;
}

void follow(QGuiApplication& application, std::function<bool()> opensAtLogin) {
    // Qt sends the hint along with the state it was asked for, right after
    // this signal; the hint set elsewhere would go out with the next one.
    QObject::connect(&application, &QGuiApplication::saveStateRequest, &application,
                     [opensAtLogin = std::move(opensAtLogin)](QSessionManager& manager) {
                         manager.setRestartHint(hint(opensAtLogin()));
                     });
}

}  // namespace quillet::SessionRestart
