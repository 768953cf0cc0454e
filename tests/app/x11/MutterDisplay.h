#pragma once

#include <memory>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include "support/ChildProcesses.h"
#include "support/DisplayLeftAsFound.h"
#include "support/Eventually.h"

#include <X11/Xlib.h>

namespace quillet::endtoend {

// An X display of the test's own with GNOME's window manager on it, mutter,
// as the window and compositing manager: windows are drawn to the screen by
// it, as on a GNOME desktop, not by the X server. It has a session bus of its
// own, which mutter needs, and everything ends with the object.
class MutterDisplay final {
public:
    MutterDisplay() {
        for (const char* program : {"Xvfb", "mutter", "dbus-daemon"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
                missing_ = QStringLiteral("%1 is not installed").arg(QLatin1String(program));
                return;
            }
        testing::endWithThisProcess(server_);
        // The server picks a free display and tells its number.
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1440x900x24", "-nolisten", "tcp"});
        if (!testing::eventually([&] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; },
                                 testing::otherProcessGuardMs) ||
            !server_.canReadLine()) {
            missing_ = QStringLiteral("Xvfb does not start");
            return;
        }
        name_ = u':' + QString::fromLatin1(server_.readLine().trimmed());
        display_ = XOpenDisplay(name_.toLocal8Bit().constData());
        if (!display_) {
            missing_ = QStringLiteral("the display of its own does not open");
            return;
        }
        bus_ = std::make_unique<testing::PrivateSessionBus>();
        if (bus_->address().isEmpty()) {
            missing_ = QStringLiteral("no session bus for mutter");
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", name_);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus_->address());
        // Its settings in memory, not the user's; its runtime files here.
        environment.insert("GSETTINGS_BACKEND", "memory");
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        environment.remove("SESSION_MANAGER");
        environment.remove("WAYLAND_DISPLAY");
        manager_.setProcessEnvironment(environment);
        // Its log shows only when it does not come up.
        manager_.setProcessChannelMode(QProcess::MergedChannels);
        testing::endWithThisProcess(manager_, SIGTERM);
        manager_.start(QStringLiteral("mutter"), {"--x11", "--replace", "--sm-disable"});
        // Up once it manages windows and composites them.
        const bool up = testing::eventually(
            [&] {
                return manager_.state() != QProcess::NotRunning && owned("_NET_WM_CM_S0") && owned("WM_S0") &&
                       testing::windowManagerRuns(display_);
            },
            testing::otherProcessGuardMs);
        if (!up) missing_ = QStringLiteral("mutter does not come up:\n") + QString::fromLocal8Bit(manager_.readAll());
    }
    ~MutterDisplay() {
        testing::stopProcess(manager_);
        if (display_) XCloseDisplay(display_);
        bus_.reset();
        testing::stopProcess(server_);
    }
    MutterDisplay(const MutterDisplay&) = delete;
    MutterDisplay& operator=(const MutterDisplay&) = delete;

    // Why it cannot be had; empty when it is up.
    const QString& missing() const { return missing_; }
    // As DISPLAY names it.
    const QString& name() const { return name_; }
    Display* display() const { return display_; }

private:
    bool owned(const char* selection) const {
        return XGetSelectionOwner(display_, XInternAtom(display_, selection, False)) != None;
    }
    QString missing_;
    QProcess server_;
    QString name_;
    Display* display_ = nullptr;
    std::unique_ptr<testing::PrivateSessionBus> bus_;
    QTemporaryDir runtime_;
    QProcess manager_;
};

// Has this process, and what it starts from now on, use `display` as its X
// display until the object goes.
class DisplayInUse final {
public:
    explicit DisplayInUse(const QString& display) : before_(qgetenv("DISPLAY")) {
        qputenv("DISPLAY", display.toLocal8Bit());
    }
    ~DisplayInUse() { qputenv("DISPLAY", before_); }
    DisplayInUse(const DisplayInUse&) = delete;
    DisplayInUse& operator=(const DisplayInUse&) = delete;

private:
    QByteArray before_;
};

}  // namespace quillet::endtoend
