#pragma once

#include <functional>

#include <QSessionManager>

class QGuiApplication;

// What the desktop's session manager is told of starting Quillet again when
// it restores the session, the next login's included. Where the login item
// starts it, a restore would be a second start at every login: the session
// manager leaves it to the login item. Elsewhere Quillet is restored as the
// user's other programs are, when it ran at the end of the session and the
// desktop restores sessions.
namespace quillet::SessionRestart {

QSessionManager::RestartHint hint(bool opensAtLogin);

// From now on, every time the session manager asks for the program's state,
// tells it the hint for what `opensAtLogin` says then: the switch may have
// changed since the last time.
void follow(QGuiApplication& application, std::function<bool()> opensAtLogin);

}  // namespace quillet::SessionRestart
