/*
 * Reports two grants: the accessibility switch, asked over D-Bus, and read access to the
 * multitouch device nodes, checked anew at each call. The switch is held in `switch_`:
 * isAccessibilityTrusted() may block once to fill it, after which askSwitch() and takeSwitch()
 * renew it from answers that arrive through the event loop. watchChanges() joins device folder
 * changes and bus notices into one callback. Calls still under way belong to `questions_`, so that
 * no answer reaches a destroyed object.
 */
#include "platform/x11/DesktopPermissions.h"

#include <unistd.h>

#include <utility>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QStandardPaths>

#include "logging/PieLog.h"
#include "platform/x11/AccessibilitySwitchNotices.h"
#include "platform/x11/InputEventNodes.h"

namespace quillet {

namespace {

const QString a11yService = QStringLiteral("org.a11y.Bus");
const QString a11yPath = QStringLiteral("/org/a11y/bus");
const QString a11yStatus = QStringLiteral("org.a11y.Status");
const QString permissionsPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The bus answers at once when it runs; a hung one must not hold start-up
// for long.
constexpr int busTimeoutMs = 500;

QDBusMessage switchQuestion() {
    // A plain message: an interface object would first ask the bus to
    // describe itself, and wait the bus's full time-out for that.
    QDBusMessage message = QDBusMessage::createMethodCall(a11yService, a11yPath, permissionsPropertiesInterface, QStringLiteral("Get"));
    message << a11yStatus << QStringLiteral("IsEnabled");
    return message;
}

// None when the bus did not answer in time: it may still be starting.
// Any other failure means there is no accessibility bus, so no switch on.
std::optional<bool> switchIn(const QDBusMessage& answer) {
    // Get returns its value wrapped in a variant, so it is unwrapped twice: the argument to a
    // QDBusVariant, then that to the bool.
    if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty())
        return qvariant_cast<QDBusVariant>(answer.arguments().first()).variant().toBool();
    // A reply without arguments also comes here; it has no error name and so counts as off.
    const QString error = answer.errorName();
    if (error == QStringLiteral("org.freedesktop.DBus.Error.NoReply") ||
        error == QStringLiteral("org.freedesktop.DBus.Error.Timeout"))
        return std::nullopt;
    return false;
}

// ABS_MT_POSITION_X: only devices that track several contacts carry it.
constexpr int absMtPositionX = 0x35;

// The kernel writes a capability bitmap as hexadecimal words, most
// significant first, separated by spaces.
bool hasAbsBit(const QByteArray& bitmap, int bit) {
    const QList<QByteArray> words = bitmap.trimmed().split(' ');
    const int bitsPerWord = sizeof(long) * 8;
    // The lowest bits are in the last word. Bit 53 with 64-bit words is in the last one, shifted
    // by 53; with 32-bit words it is in the one before, shifted by 21.
    const int index = static_cast<int>(words.size()) - 1 - bit / bitsPerWord;
    // The bitmap is too short to hold this bit, so the bit is not set.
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

// `questions_` is declared last and so destroyed first: pending answers are dropped while the
// members they use still exist.
DesktopPermissions::~DesktopPermissions() = default;

bool DesktopPermissions::watchChanges(std::function<void()> onChange) {
    devices_ = std::make_unique<QFileSystemWatcher>();
    const QString parent = QFileInfo(dev_).absolutePath();
    // A path that does not exist cannot be watched. While "/dev/input" is missing, "/dev" is
    // watched in its place.
    const bool devicesWatched = devices_->addPath(QFileInfo(dev_).isDir() ? dev_ : parent);
    QObject::connect(devices_.get(), &QFileSystemWatcher::directoryChanged, devices_.get(),
                     [this, onChange, parent](const QString& changed) {
                         // A change in the device folder itself is always reported. One in the
                         // parent counts only once the device folder exists and is not yet
                         // watched; the watch then moves over to it.
                         if (changed != parent) {
                             onChange();
                         } else if (QFileInfo(dev_).isDir() && !devices_->directories().contains(dev_)) {
                             devices_->removePath(parent);
                             devices_->addPath(dev_);
                             onChange();
                         }
                     });

    onChange_ = onChange;
    // The value in the notice is ignored and the bus asked instead, so `switch_` is only ever set
    // from answers to our own questions.
    busNotices_ = std::make_unique<AccessibilitySwitchNotices>([this](std::optional<bool>) { askSwitch(); }, bus_);
    // Without a session bus, the result depends on the device folder alone.
    if (!bus_.isConnected()) return devicesWatched;
    return devicesWatched && busNotices_->isListening();
}

bool DesktopPermissions::canRead(const QString& path) {
    // access() checks against the real user ID, without opening the device.
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
}

bool DesktopPermissions::isAccessibilityTrusted() const {
    if (!bus_.isConnected()) return false;
    if (!switch_) {
        // The first reading decides what start-up shows, before any pie.
        const auto answer = switchIn(bus_.call(switchQuestion(), QDBus::Block, busTimeoutMs));
        // No answer in time is stored as off, so that later readings do not block again. The
        // question sent next corrects it, and takeSwitch() reports the change if the switch proves
        // to be on.
        switch_ = answer.value_or(false);
        if (!answer) askSwitch();
    } else if (!busNotices_ || !busNotices_->isListening()) {
        // Nothing announces a change: each reading asks for the next one.
        askSwitch();
    }
    return *switch_;
}

void DesktopPermissions::askSwitch() const {
    if (!bus_.isConnected()) return;
    // Only one question is under way at a time. Three notices during it set the same flag and lead
    // to a single further question.
    if (asking_) {
        askAgain_ = true;
        return;
    }
    asking_ = true;
    // Waiting holds nothing here: a slow bus is given its full time.
    auto* question = new QDBusPendingCallWatcher(bus_.asyncCall(switchQuestion()), questions_.get());
    QObject::connect(question, &QDBusPendingCallWatcher::finished, question, [this](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        // Cleared before askSwitch() can run again below; otherwise that call would only set
        // `askAgain_` and send nothing.
        asking_ = false;
        takeSwitch(switchIn(answered->reply()));
        // The flag is reset before asking, so one round of notices causes one repeat and not an
        // endless chain.
        if (std::exchange(askAgain_, false)) askSwitch();
    });
}

void DesktopPermissions::takeSwitch(std::optional<bool> answer) const {
    // A time-out keeps the last known value. A first answer of off still differs from none, so it
    // is reported.
    if (!answer || answer == switch_) return;
    switch_ = answer;
    if (onChange_) onChange_();
}

void DesktopPermissions::promptAccessibility(AccessibilityRequestDone done) {
    // An empty callback is replaced by one that does nothing, so the paths below can call it
    // without a test.
    if (!done) done = [](std::optional<AccessibilityRequestFailure>) {};
    if (!bus_.isConnected()) {
        qCWarning(PieLog::ui(), "accessibility bus unavailable: no session bus");
        done(AccessibilityRequestFailure::noSessionBus);
        return;
    }
    QDBusMessage set = QDBusMessage::createMethodCall(a11yService, a11yPath, permissionsPropertiesInterface, QStringLiteral("Set"));
    // Set expects its value inside a variant; a bare bool would give the message another
    // signature.
    set << a11yStatus << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(true));
    // Asked in the background, so a bus that is still starting has its full time.
    auto* request = new QDBusPendingCallWatcher(bus_.asyncCall(set), questions_.get());
    // Success does not touch `switch_`: the new value comes through a notice or a later question.
    // If this object is destroyed first, `done` is not called.
    QObject::connect(request, &QDBusPendingCallWatcher::finished, request,
                     [done = std::move(done)](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         if (!answered->isError()) {
                             done(std::nullopt);
                             return;
                         }
                         qCWarning(PieLog::ui(), "accessibility bus unavailable: %s",
                                   qUtf8Printable(answered->error().message()));
                         done(AccessibilityRequestFailure::notTaken);
                     });
}

QStringList DesktopPermissions::unreadableTouchDevices() const {
    QStringList unreadable;
    const QStringList events = inputEventNodeNames(sysInput_, QDir::Dirs | QDir::System);
    for (const QString& event : events) {
        QFile capabilities(sysInput_ + u'/' + event + QStringLiteral("/device/capabilities/abs"));
        // A device whose capabilities cannot be read is passed over, not counted as unreadable.
        // For "event5" the file is "/sys/class/input/event5/device/capabilities/abs", and the node
        // tested is "/dev/input/event5".
        if (!capabilities.open(QIODevice::ReadOnly) || !hasAbsBit(capabilities.readAll(), absMtPositionX)) continue;
        const QString node = dev_ + u'/' + event;
        if (!isReadable_(node)) unreadable << node;
    }
    return unreadable;
}

// With no multitouch device there is nothing unreadable, so this counts as granted.
bool DesktopPermissions::isInputMonitoringGranted() const { return unreadableTouchDevices().isEmpty(); }

// Changes no access rights: it only logs the nodes that cannot be read.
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
    // Whole names are compared in upper case: "ubuntu:GNOME" becomes "UBUNTU" and "GNOME", and the
    // second matches. GNOME is tested before KDE if a list names both.
    const QStringList desktops = currentDesktop.toUpper().split(u':');
    if (desktops.contains(QStringLiteral("GNOME")))
        return Command{QStringLiteral("gnome-control-center"), {QStringLiteral("universal-access")}};
    if (desktops.contains(QStringLiteral("KDE")))
        return Command{QStringLiteral("systemsettings"), {QStringLiteral("kcm_access")}};
    return std::nullopt;
}

bool DesktopPermissions::openPrivacySettings(const QString& anchor) {
    const auto command = settingsCommand(desktop_, anchor);
    // False tells the caller that no page was opened: the anchor or desktop has none, or its
    // program is not on PATH.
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
    // Reached only by a value outside the cases above, which then needs no grant.
    return {};
}

}  // namespace quillet

