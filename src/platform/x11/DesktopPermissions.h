#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/Permissions.h"

class QFileSystemWatcher;

namespace quillet {

class AccessibilitySwitchNotices;

// The grants as the Linux desktop has them: the accessibility bus's
// "IsEnabled" switch on the session bus, and read access to every input
// device that reports several touch contacts.
//
// The switch is read every time the program comes to the front, which every
// opening of a pie does: the bus is asked once, at the first reading, and
// after that only in the background, so that a slow or silent accessibility
// bus never holds the main thread. Its answer is the switch from then on.
class DesktopPermissions final : public Permissions {
public:
    // `sysInputFolder` lists the input devices with their capabilities
    // ("/sys/class/input"), `devFolder` holds their nodes ("/dev/input").
    DesktopPermissions();
    // `isReadable` stands in for this user's read access to a device node;
    // `sessionBus` is the bus the accessibility bus is asked on.
    DesktopPermissions(QString sysInputFolder, QString devFolder, QString currentDesktop,
                       std::function<bool(const QString&)> isReadable = canRead,
                       QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~DesktopPermissions() override;

    static bool canRead(const QString& path);

    Grants grantsNeeded(PermissionFeature feature) const override;
    // The switch as last answered.
    bool isAccessibilityTrusted() const override;
    bool isInputMonitoringGranted() const override;
    // The accessibility bus announces each change of its switch; the device
    // nodes' folder announces new devices and changed access rights (and,
    // while it is missing, its parent announces its coming). Without a
    // session bus the switch cannot be on, so there is nothing to watch.
    bool watchChanges(std::function<void()> onChange) override;
    void promptAccessibility(AccessibilityRequestDone done) override;
    void requestInputMonitoring() override;
    // Joining the "input" group, which may read the device nodes; it counts
    // from the next login. Debian's own tool, whose command has no hyphen for
    // a wrapping line to break at.
    QString inputMonitoringCommand() const override;
    bool openPrivacySettings(const QString& anchor) override;

    // The device nodes of the multitouch devices that cannot be read.
    QStringList unreadableTouchDevices() const;

    struct Command {
        QString program;
        QStringList arguments;
        bool operator==(const Command&) const = default;
    };
    // The desktop's own settings page for a privacy anchor, when it has one.
    static std::optional<Command> settingsCommand(const QString& currentDesktop, const QString& anchor);

private:
    void askSwitch() const;
    void takeSwitch(std::optional<bool> answer) const;

    QString sysInput_;
    QString dev_;
    QString desktop_;
    std::function<bool(const QString&)> isReadable_;
    QDBusConnection bus_;
    std::unique_ptr<QFileSystemWatcher> devices_;
    std::unique_ptr<AccessibilitySwitchNotices> busNotices_;
    std::function<void()> onChange_;
    // None until first answered.
    mutable std::optional<bool> switch_;
    mutable bool asking_ = false;
    // A notice came while a question was on its way: its answer may be older
    // than the change.
    mutable bool askAgain_ = false;
    // Parent of the questions on their way: their answers die with it.
    std::unique_ptr<QObject> questions_ = std::make_unique<QObject>();
};

}  // namespace quillet
