#pragma once

#include <functional>
#include <optional>

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/DesktopShell.h"

namespace quillet {

// The shell of the desktop the session runs, as XDG_CURRENT_DESKTOP names
// it: its overview is opened over the session bus where its shell listens
// there (GNOME Shell, Cinnamon, KDE's KWin), its panel's settings by the
// desktop's own command where that command is installed.
class SessionDesktopShell final : public DesktopShell {
public:
    // A program and its arguments.
    struct Command {
        QString program;
        QStringList arguments;
        bool operator==(const Command&) const = default;
    };
    // One method call on the session bus.
    struct BusCall {
        QString service;
        QString path;
        QString interface;
        QString method;
        // A property's new value travels as a QDBusVariant.
        QVariantList arguments;
    };
    // How the desktop is asked; the session's own by default, a test's
    // otherwise.
    struct Environment {
        QString currentDesktop;
        std::function<bool(const QString& program)> isInstalled;
        std::function<bool(const QString& busName)> hasBusName;
        std::function<bool(const Command&)> start;
        std::function<bool(const BusCall&)> call;

        // The running session's desktop, programs and bus.
        static Environment session();
        // The same over another bus connection.
        static Environment onBus(const QString& currentDesktop, QDBusConnection bus);
    };

    explicit SessionDesktopShell(Environment environment = Environment::session());

    bool canShowOverview() const override;
    bool showOverview() override;
    bool canOpenPanelSettings() const override;
    bool openPanelSettings() override;

    // The call that opens the overview of the first desktop in the list
    // (such as "ubuntu:GNOME") that has one.
    static std::optional<BusCall> overviewCall(const QString& currentDesktop);
    // The command that opens the panel's settings of the first desktop in
    // the list that has one.
    static std::optional<Command> panelSettingsCommand(const QString& currentDesktop);

private:
    std::optional<BusCall> availableOverview() const;
    std::optional<Command> availablePanelSettings() const;

    Environment environment_;
};

}  // namespace quillet
