/*
 * Mirrors the login-item registration in a bool that only refresh() updates. Activation, a change
 * request and the pane's appearance all lead there, and changed() goes out just when the reading
 * differs from the last.
 */
#include "services/settings/OpenAtLoginState.h"

#include <QGuiApplication>
#include <QPointer>

#include "logging/PieLog.h"
#include "platform/Platform.h"
#include "services/shell/LaunchAtLoginService.h"

namespace quillet {

OpenAtLoginState::OpenAtLoginState(QObject* parent) : QObject(parent) {
    // The cast gives null when there is no GUI application object; activation then triggers no
    // reading.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) refresh();
        });
    }
}

OpenAtLoginState::~OpenAtLoginState() { secondReading_.cancel(); }

void OpenAtLoginState::setOpenAtLogin(bool on) {
    try {
        LaunchAtLoginService::setOpenAtLogin(on);
    } catch (const LaunchAtLoginService::Error& error) {
        qCWarning(PieLog::ui(), "Could not turn open at login %s: %s", on ? "on" : "off", error.what());
    }
    refresh();
}

void OpenAtLoginState::refresh() {
    const bool on = LaunchAtLoginService::isOpenAtLogin();
    // on_ starts as false, so a first reading of off emits nothing.
    if (on == on_) return;
    on_ = on;
    emit changed();
}

void OpenAtLoginState::appeared() {
    refresh();
    // Showing the pane again restarts the wait, so at most one second reading is pending.
    secondReading_.cancel();
    QPointer<OpenAtLoginState> self(this);
    secondReading_ = Platform::shared().scheduler->postAfter(secondReadingDelay, [self] {
        if (self) self->refresh();
    });
}

}  // namespace quillet
