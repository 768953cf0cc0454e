/*
 * Opens the desktop's overview or its panel's settings, chosen by the names in
 * XDG_CURRENT_DESKTOP. A fixed table first gives the bus call or command of the first name that
 * has one; then the environment says whether the service is on the bus or the program is
 * installed. The queries and the actions go through the same two steps, so an action needs no
 * query before it. The session is reached only through the functions in Environment, which lets
 * the choice be tried without a desktop.
 */
#include "platform/x11/SessionDesktopShell.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>

#include "logging/PieLog.h"

namespace quillet {

namespace {

// The bus answers at once when it runs; a hung session must not stall the
// editor that asks.
constexpr int shellBusTimeoutMs = 500;

// The desktops of XDG_CURRENT_DESKTOP, most specific first, in upper case.
QStringList desktopsOf(const QString& currentDesktop) {
    // "ubuntu:GNOME" gives UBUNTU, then GNOME. An unset or empty variable gives an empty list, and
    // so neither an overview nor panel settings.
    return currentDesktop.toUpper().split(u':', Qt::SkipEmptyParts);
}

// Both shells that come through here name the interface that holds OverviewActive like their bus
// service, so one name fills both places.
SessionDesktopShell::BusCall overviewProperty(const QString& service, const QString& path) {
    const QString propertyInterface = service;
    return {service,
            path,
            QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"),
            {propertyInterface, QStringLiteral("OverviewActive"), QVariant::fromValue(QDBusVariant(true))}};
}

}  // namespace

SessionDesktopShell::Environment SessionDesktopShell::Environment::session() {
    return onBus(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), QDBusConnection::sessionBus());
}

SessionDesktopShell::Environment SessionDesktopShell::Environment::onBus(const QString& currentDesktop,
                                                                         QDBusConnection bus) {
    Environment environment;
    environment.currentDesktop = currentDesktop;
    environment.isInstalled = [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); };
    // The lambdas hold the connection by value, as they outlive this function; copies of a
    // QDBusConnection refer to the same connection.
    environment.hasBusName = [bus](const QString& name) {
        if (!bus.isConnected()) return false;
        QDBusMessage question = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        question << name;
        // This blocks the caller, for half a second at most, because the answer decides whether an
        // overview is offered at all.
        const QDBusMessage answer = bus.call(question, QDBus::Block, shellBusTimeoutMs);
        // An error or a timeout is no ReplyMessage and so counts as a name without an owner.
        return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
               answer.arguments().first().toBool();
    };
    environment.start = [](const Command& command) {
        // True says that the program was started, not that its window came up; being detached, it
        // runs on when Quillet quits.
        return QProcess::startDetached(command.program, command.arguments);
    };
    environment.call = [bus](const BusCall& call) {
        if (!bus.isConnected()) return false;
        QDBusMessage message = QDBusMessage::createMethodCall(call.service, call.path, call.interface, call.method);
        message.setArguments(call.arguments);
        // The shell may refuse a program the request (GNOME Shell keeps some
        // of its calls to itself); the answer is only logged, so the pie
        // never waits for it.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, shellBusTimeoutMs));
        // Only the service's name is captured: the call is a reference that may be gone when the
        // answer comes.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [service = call.service](QDBusPendingCallWatcher* finished) {
                             // A timeout ends here too, as an error, so a shell that never answers
                             // still gets its line in the log.
                             if (finished->isError())
                                 qCWarning(PieLog::launcher(), "%s did not open its overview: %s",
                                           qUtf8Printable(service), qUtf8Printable(finished->error().message()));
                             // Nothing else owns the watcher, so it has to remove itself; it does
                             // so later because it is still sending its signal here.
                             finished->deleteLater();
                         });
        // True says only that the request was handed to the bus; a refusal comes after this and
        // does not change the result.
        return true;
    };
    return environment;
}

SessionDesktopShell::SessionDesktopShell(Environment environment) : environment_(std::move(environment)) {}

// The order of the list decides, not that of the tests: "ubuntu:GNOME" has nothing for UBUNTU and
// goes on to GNOME. Names are compared in upper case, so "X-Cinnamon" matches too.
std::optional<SessionDesktopShell::BusCall> SessionDesktopShell::overviewCall(const QString& currentDesktop) {
    for (const QString& desktop : desktopsOf(currentDesktop)) {
        if (desktop == QStringLiteral("GNOME"))
            return overviewProperty(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"));
        if (desktop == QStringLiteral("X-CINNAMON"))
            return overviewProperty(QStringLiteral("org.Cinnamon"), QStringLiteral("/org/Cinnamon"));
        // KWin's "show all windows of all desktops".
        if (desktop == QStringLiteral("KDE"))
            return BusCall{QStringLiteral("org.kde.kglobalaccel"),
                           QStringLiteral("/component/kwin"),
                           QStringLiteral("org.kde.kglobalaccel.Component"),
                           QStringLiteral("invokeShortcut"),
                           {QStringLiteral("ExposeAll")}};
    }
    return std::nullopt;
}

// "Budgie:GNOME" gives Budgie's own settings, as BUDGIE comes first, while overviewCall() passes
// over BUDGIE and gives GNOME's call for the same list.
std::optional<SessionDesktopShell::Command> SessionDesktopShell::panelSettingsCommand(const QString& currentDesktop) {
    for (const QString& desktop : desktopsOf(currentDesktop)) {
        if (desktop == QStringLiteral("XFCE"))
            return Command{QStringLiteral("xfce4-panel"), {QStringLiteral("--preferences")}};
        if (desktop == QStringLiteral("LXDE")) return Command{QStringLiteral("lxpanelctl"), {QStringLiteral("config")}};
        // The tray is one of Cinnamon's applets.
        if (desktop == QStringLiteral("X-CINNAMON"))
            return Command{QStringLiteral("cinnamon-settings"), {QStringLiteral("applets")}};
        if (desktop == QStringLiteral("BUDGIE")) return Command{QStringLiteral("budgie-desktop-settings"), {}};
        // GNOME's panel shows tray icons only through an extension.
        if (desktop == QStringLiteral("GNOME")) return Command{QStringLiteral("gnome-extensions-app"), {}};
    }
    return std::nullopt;
}

std::optional<SessionDesktopShell::BusCall> SessionDesktopShell::availableOverview() const {
    // A desktop's name alone does not say its shell runs: Budgie and GNOME
    // Flashback call themselves GNOME as well.
    auto call = overviewCall(environment_.currentDesktop);
    // Where the table has no call the bus is not asked, so an unknown desktop costs no blocking
    // question.
    if (!call || !environment_.hasBusName(call->service)) return std::nullopt;
    return call;
}

std::optional<SessionDesktopShell::Command> SessionDesktopShell::availablePanelSettings() const {
    auto command = panelSettingsCommand(environment_.currentDesktop);
    // Only the first match is tried: with "Budgie:GNOME" and no budgie-desktop-settings installed
    // there is no command, even if GNOME's program is there.
    if (!command || !environment_.isInstalled(command->program)) return std::nullopt;
    return command;
}

// Nothing is remembered between calls: each one may ask the bus again and wait for it.
bool SessionDesktopShell::canShowOverview() const { return availableOverview().has_value(); }

bool SessionDesktopShell::showOverview() {
    const auto call = availableOverview();
    // The shell may have gone since canShowOverview() was asked, so availability is looked up
    // anew; false means that no request was sent.
    return call && environment_.call(*call);
}

bool SessionDesktopShell::canOpenPanelSettings() const { return availablePanelSettings().has_value(); }

bool SessionDesktopShell::openPanelSettings() {
    const auto command = availablePanelSettings();
    // False covers both a command that is not available and a program that did not start.
    return command && environment_.start(*command);
}

}  // namespace quillet
