#include "platform/x11/DesktopPermissions.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QStandardPaths>

#include "logging/PieLog.h"
#include "platform/x11/AccessibilitySwitchNotices.h"

namespace quillet {

namespace {

const QString a11yService = QStringLiteral("org.a11y.Bus");
const QString a11yPath = QStringLiteral("/org/a11y/bus");
const QString a11yStatus = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The bus answers at once when it runs; a hung session must not stall polling.
constexpr int busTimeoutMs = 500;

// ABS_MT_POSITION_X: only devices that track several contacts carry it.
constexpr int absMtPositionX = 0x35;

// The kernel writes a capability bitmap as hexadecimal words, most
// significant first, separated by spaces.
bool hasAbsBit(const QByteArray& bitmap, int bit) {
    const QList<QByteArray> words = bitmap.trimmed().split(' ');
    const int bitsPerWord = sizeof(long) * 8;
    const int index = static_cast<int>(words.size()) - 1 - bit / bitsPerWord;
    if (index < 0) return false;
    bool ok = false;
    const unsigned long long word = words[index].toULongLong(&ok, 16);
    return ok && (word >> (bit % bitsPerWord)) & 1;
}

}  // namespace

DesktopPermissions::DesktopPermissions()
    : DesktopPermissions(QStringLiteral("/sys/class/input"), QStringLiteral("/dev/input"),
                         qEnvironmentVariable("XDG_CURRENT_DESKTOP")) {}

DesktopPermissions::DesktopPermissions(QString sysInputFolder, QString devFolder, QString currentDesktop,
                                       std::function<bool(const QString&)> isReadable, QDBusConnection sessionBus)
    : sysInput_(std::move(sysInputFolder)),
      dev_(std::move(devFolder)),
      desktop_(std::move(currentDesktop)),
      isReadable_(std::move(isReadable)),
      bus_(std::move(sessionBus)) {}

DesktopPermissions::~DesktopPermissions() = default;

bool DesktopPermissions::watchChanges(std::function<void()> onChange) {
    devices_ = std::make_unique<QFileSystemWatcher>();
    const QString parent = QFileInfo(dev_).absolutePath();
    const bool devicesWatched = devices_->addPath(QFileInfo(dev_).isDir() ? dev_ : parent);
    QObject::connect(devices_.get(), &QFileSystemWatcher::directoryChanged, devices_.get(),
                     [this, onChange, parent](const QString& changed) {
                         if (changed != parent) {
                             onChange();
                         } else if (QFileInfo(dev_).isDir() && !devices_->directories().contains(dev_)) {
                             devices_->removePath(parent);
                             devices_->addPath(dev_);
                             onChange();
                         }
                     });

    busNotices_ = std::make_unique<AccessibilitySwitchNotices>(onChange, bus_);
    if (!bus_.isConnected()) return devicesWatched;
    return devicesWatched && busNotices_->isListening();
}

bool DesktopPermissions::canRead(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
}

bool DesktopPermissions::isAccessibilityTrusted() const {
    QDBusInterface properties(a11yService, a11yPath, propertiesInterface, bus_);
    if (!properties.isValid()) return false;
    properties.setTimeout(busTimeoutMs);
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), a11yStatus, QStringLiteral("IsEnabled"));
    return reply.isValid() && reply.value().variant().toBool();
}

void DesktopPermissions::promptAccessibility() {
    QDBusInterface properties(a11yService, a11yPath, propertiesInterface, bus_);
    if (!properties.isValid()) {
        qCWarning(PieLog::ui(), "accessibility bus unavailable: %s",
                  qUtf8Printable(properties.lastError().message()));
        return;
    }
    properties.setTimeout(busTimeoutMs);
    properties.call(QDBus::NoBlock, QStringLiteral("Set"), a11yStatus, QStringLiteral("IsEnabled"),
                    QVariant::fromValue(QDBusVariant(true)));
}

QStringList DesktopPermissions::unreadableTouchDevices() const {
    QStringList unreadable;
    const QStringList events = QDir(sysInput_).entryList({QStringLiteral("event*")}, QDir::Dirs | QDir::System);
    for (const QString& event : events) {
        QFile capabilities(sysInput_ + u'/' + event + QStringLiteral("/device/capabilities/abs"));
        if (!capabilities.open(QIODevice::ReadOnly) || !hasAbsBit(capabilities.readAll(), absMtPositionX)) continue;
        const QString node = dev_ + u'/' + event;
        if (!isReadable_(node)) unreadable << node;
    }
    return unreadable;
}

bool DesktopPermissions::isInputMonitoringGranted() const { return unreadableTouchDevices().isEmpty(); }

void DesktopPermissions::requestInputMonitoring() {
    const QStringList unreadable = unreadableTouchDevices();
    if (unreadable.isEmpty()) return;
    qCWarning(PieLog::ui(), "touchpad devices not readable: %s",
              qUtf8Printable(unreadable.join(QStringLiteral(", "))));
}

QString DesktopPermissions::inputMonitoringCommand() const { return QStringLiteral("sudo adduser $USER input"); }

std::optional<DesktopPermissions::Command> DesktopPermissions::settingsCommand(const QString& currentDesktop,
                                                                               const QString& anchor) {
    if (anchor != QStringLiteral("Privacy_Accessibility")) return std::nullopt;
    const QStringList desktops = currentDesktop.toUpper().split(u':');
    if (desktops.contains(QStringLiteral("GNOME")))
        return Command{QStringLiteral("gnome-control-center"), {QStringLiteral("universal-access")}};
    if (desktops.contains(QStringLiteral("KDE")))
        return Command{QStringLiteral("systemsettings"), {QStringLiteral("kcm_access")}};
    return std::nullopt;
}

bool DesktopPermissions::openPrivacySettings(const QString& anchor) {
    const auto command = settingsCommand(desktop_, anchor);
    if (!command || QStandardPaths::findExecutable(command->program).isEmpty()) return false;
    return QProcess::startDetached(command->program, command->arguments);
}

Grants DesktopPermissions::grantsNeeded(PermissionFeature feature) const {
    switch (feature) {
    // The tap's triggers (Super+Tab) are plain key grabs on X11.
    case PermissionFeature::keyboardTap: return {};
    case PermissionFeature::applicationMenus: return {.accessibility = true};
    case PermissionFeature::trackpadTaps: return {.inputMonitoring = true};
    }
    return {};
}

}  // namespace quillet

