#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/ChildProcesses.h"
#include "support/Eventually.h"

#include "models/DesktopEntry.h"
#include "platform/x11/DesktopPermissions.h"
#include "platform/x11/XdgAutostartLoginItems.h"

namespace quillet {
namespace {

void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(XdgAutostartLoginItemsTest, WritesOneQuotedExecAndRemovesItAgain) {
    QTemporaryDir home;
    XdgAutostartLoginItems items(home.filePath("autostart"), QStringLiteral("/opt/my apps/quillet"));
    EXPECT_EQ(items.status(), LoginItems::Status::notRegistered);
    EXPECT_EQ(items.registerApp(), std::nullopt);
    EXPECT_EQ(items.status(), LoginItems::Status::enabled);
    QFile entry(items.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("\nExec=\"/opt/my apps/quillet\" --at-login\n"));
    // The desktop's list of programs started at login shows the cat, as its
    // list of applications does: the icon the installed entry names, which
    // the installation puts in the icon theme under the same name.
    QFile installed(QStringLiteral(QUILLET_DATA_DIR "/quillet.desktop.in"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const auto installedEntry = DesktopEntry::parse(installed.readAll());
    const auto autostartEntry = DesktopEntry::parse(text);
    ASSERT_TRUE(installedEntry && autostartEntry);
    EXPECT_FALSE(autostartEntry->icon.isEmpty());
    EXPECT_EQ(autostartEntry->icon, installedEntry->icon);
    EXPECT_TRUE(QFile::exists(QStringLiteral(QUILLET_DATA_DIR "/icons/%1.svg").arg(autostartEntry->icon)));
    EXPECT_EQ(items.unregisterApp(), std::nullopt);
    EXPECT_EQ(items.status(), LoginItems::Status::notRegistered);
    EXPECT_EQ(items.unregisterApp(), std::nullopt);  // already gone is fine

    // Characters the Exec line would otherwise read as its own syntax.
    EXPECT_EQ(XdgAutostartLoginItems::quotedExecArgument(QStringLiteral("/a\"$`\\b%c")),
              QStringLiteral("\"/a\\\\\"\\\\$\\\\`\\\\\\\\b%%c\""));
}

// The session's own tool switches an entry off without removing it; the
// status is what the desktop will do at the next login.
TEST(XdgAutostartLoginItemsTest, AnEntrySwitchedOffByTheSessionIsOffAndRegisteringSwitchesItOn) {
    struct Case {
        const char* entry;
        LoginItems::Status status;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=quillet\n", LoginItems::Status::enabled},
        {"[Desktop Entry]\nType=Application\nExec=quillet\nHidden=true\n", LoginItems::Status::notRegistered},
        {"[Desktop Entry]\nType=Application\nExec=quillet\nX-GNOME-Autostart-enabled=false\n",
         LoginItems::Status::notRegistered},
        {"[Desktop Entry]\nType=Application\nExec=quillet\nX-GNOME-Autostart-enabled=true\nHidden=false\n",
         LoginItems::Status::enabled},
        // Keys of another group say nothing about the entry.
        {"[Desktop Entry]\nExec=quillet\n[Desktop Action off]\nHidden=true\n", LoginItems::Status::enabled},
        {"not an entry at all\n", LoginItems::Status::notRegistered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        QTemporaryDir home;
        XdgAutostartLoginItems items(home.filePath("autostart"), QStringLiteral("/usr/bin/quillet"));
        write(items.entryPath(), c.entry);
        EXPECT_EQ(items.status(), c.status);
        EXPECT_EQ(items.registerApp(), std::nullopt);
        EXPECT_EQ(items.status(), LoginItems::Status::enabled);
    }
}

// An entry written before a start at login told itself apart from a start
// by hand gains the argument that tells it; one the user or another program
// made runs something else and is left as it is.
TEST(XdgAutostartLoginItemsTest, AnEntryOfAnEarlierVersionIsBroughtUpToDateAndNoOtherIsTouched) {
    struct Case {
        const char* what;
        QByteArray entry;
        QByteArray renewed;  // empty: left as it is
    };
    const QByteArray tail = "Terminal=false\nX-GNOME-Autostart-enabled=true\n";
    const Case cases[] = {
        {"the first versions'", "[Desktop Entry]\nType=Application\nName=Quillet\nExec=\"/usr/bin/quillet\"\n" + tail,
         "[Desktop Entry]\nType=Application\nName=Quillet\nExec=\"/usr/bin/quillet\" --at-login\n" + tail},
        {"with the icon and a key the user added",
         "[Desktop Entry]\nType=Application\nName=Quillet\nExec=\"/opt/q/quillet\"\nIcon=quillet\n" + tail +
             "X-GNOME-Autostart-Delay=5\n",
         "[Desktop Entry]\nType=Application\nName=Quillet\nExec=\"/opt/q/quillet\" --at-login\nIcon=quillet\n" + tail +
             "X-GNOME-Autostart-Delay=5\n"},
        {"through a shell, for a path with %",
         "[Desktop Entry]\nName=Quillet\nExec=sh -c \"exec \\\\\"\\\\$0\\\\\"\" \"/a%%b/quillet\"\n",
         "[Desktop Entry]\nName=Quillet\nExec=sh -c \"exec \\\\\"\\\\$0\\\\\" --at-login\" \"/a%%b/quillet\"\n"},
        {"up to date", XdgAutostartLoginItems::entryText("/usr/bin/quillet"), {}},
        {"another program's", "[Desktop Entry]\nName=Quillet\nExec=/usr/bin/quillet-wrapper\n", {}},
        {"with the user's arguments", "[Desktop Entry]\nName=Quillet\nExec=/usr/bin/quillet -platform xcb\n", {}},
        {"switched off by the session", "[Desktop Entry]\nName=Quillet\nExec=/usr/bin/quillet\nHidden=true\n", {}},
        {"an Exec of another group",
         "[Desktop Entry]\nName=Quillet\nExec=\n[Desktop Action x]\nExec=/usr/bin/quillet\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        XdgAutostartLoginItems items(home.filePath("autostart"), QStringLiteral("/usr/local/bin/quillet"));
        write(items.entryPath(), c.entry);
        EXPECT_EQ(items.renewRegistration(), std::nullopt);
        QFile entry(items.entryPath());
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        EXPECT_EQ(entry.readAll().toStdString(), (c.renewed.isEmpty() ? c.entry : c.renewed).toStdString());
    }
}

// The entry as a desktop's own parser reads it: GLib's, through gio. The
// program it starts is told that it was started at login.
TEST(XdgAutostartLoginItemsTest, TheWrittenEntryStartsTheProgramWhateverItsPath) {
    if (QStandardPaths::findExecutable("gio").isEmpty()) GTEST_SKIP() << "gio is missing";
    for (const char* folder : {"plain", "with % in it", "with %% and = in it", "with \"quotes\" and 'quotes'",
                               "with $HOME, `date` and \\"}) {
        SCOPED_TRACE(folder);
        QTemporaryDir home;
        const QString executable = home.filePath(QString::fromUtf8(folder) + "/quillet");
        const QString marker = home.filePath("started");
        write(executable, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/../started\"\n");
        ASSERT_TRUE(QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        XdgAutostartLoginItems items(home.filePath("autostart"), executable);
        ASSERT_EQ(items.registerApp(), std::nullopt);

        QProcess gio;
        gio.setProcessChannelMode(QProcess::ForwardedChannels);
        gio.start("gio", {"launch", items.entryPath()});
        ASSERT_TRUE(gio.waitForFinished(testing::otherProcessGuardMs));
        EXPECT_EQ(gio.exitCode(), 0);
        QFile started(marker);
        EXPECT_TRUE(testing::eventually([&] { return started.size() > 0; }));
        ASSERT_TRUE(started.open(QIODevice::ReadOnly));
        EXPECT_EQ(started.readAll(), "--at-login\n");
    }
}

TEST(DesktopPermissionsTest, InputMonitoringNeedsEveryMultitouchDeviceReadable) {
    QTemporaryDir root;
    const QString sys = root.filePath("sys"), dev = root.filePath("dev");
    // event0: a keyboard; event1: a touchpad (ABS_MT_POSITION_X is bit 53).
    write(sys + "/event0/device/capabilities/abs", "0\n");
    write(sys + "/event1/device/capabilities/abs", "660800011000003\n");
    QStringList unreadable{dev + "/event0"};
    DesktopPermissions permissions(sys, dev, QStringLiteral("GNOME"),
                                   [&](const QString& node) { return !unreadable.contains(node); });
    EXPECT_TRUE(permissions.isInputMonitoringGranted());
    unreadable << dev + "/event1";
    EXPECT_FALSE(permissions.isInputMonitoringGranted());
    EXPECT_EQ(permissions.unreadableTouchDevices(), QStringList{dev + "/event1"});
}

// New devices and changed access rights show in the device nodes' folder;
// a folder that is missing at first is watched for from its parent.
TEST(DesktopPermissionsTest, NewDevicesAndChangedAccessAreNoticed) {
    QTemporaryDir root;
    const QString dev = root.filePath("dev");
    DesktopPermissions permissions(root.filePath("sys"), dev, QStringLiteral("GNOME"));
    int notices = 0;
    ASSERT_TRUE(permissions.watchChanges([&] { ++notices; }));
    ASSERT_TRUE(QDir().mkpath(dev));
    ASSERT_TRUE(testing::eventually([&] { return notices == 1; }));
    write(dev + "/event3", "");
    ASSERT_TRUE(testing::eventually([&] { return notices >= 2; }));
    const int seen = notices;
    QFile::setPermissions(dev + "/event3", QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_TRUE(testing::eventually([&] { return notices > seen; }));
}

// The accessibility bus of a session of its own announces its switch.
TEST(DesktopPermissionsTest, TheAccessibilitySwitchIsNoticed) {
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty() || !QFile::exists(launcher))
        GTEST_SKIP() << "no session bus or accessibility bus here";
    testing::PrivateSessionBus session;
    const QString address = session.address();
    ASSERT_FALSE(address.isEmpty());
    // The bus is handed over: whatever ran before in this process may have
    // opened its own session bus already.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    // Switching accessibility on here must not reach the user's own desktop
    // settings, where the launcher would otherwise keep it.
    environment.insert("GSETTINGS_BACKEND", "memory");
    QProcess accessibility;
    accessibility.setProcessEnvironment(environment);
    testing::endWithThisProcess(accessibility, SIGTERM);
    accessibility.start(launcher, {"--launch-immediately"});
    const auto busCall = [&](QStringList arguments) {
        QProcess call;
        call.setProcessEnvironment(environment);
        call.start("dbus-send", QStringList{"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"} +
                                    arguments);
        return call.waitForFinished(testing::otherProcessGuardMs) && call.exitCode() == 0;
    };
    ASSERT_TRUE(testing::eventually([&] { return busCall({"org.a11y.Bus.GetAddress"}); }));

    const QString busName = QStringLiteral("accessibility-switch-test");
    {
        QTemporaryDir root;
        DesktopPermissions permissions(root.filePath("sys"), root.filePath("dev"), QStringLiteral("GNOME"),
                                       DesktopPermissions::canRead, QDBusConnection::connectToBus(address, busName));
        int notices = 0;
        EXPECT_TRUE(permissions.watchChanges([&] { ++notices; }));
        EXPECT_FALSE(permissions.isAccessibilityTrusted());
        ASSERT_TRUE(busCall({"org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                             "variant:boolean:true"}));
        EXPECT_TRUE(testing::eventually([&] { return notices > 0; }));
        EXPECT_TRUE(permissions.isAccessibilityTrusted());
    }
    QDBusConnection::disconnectFromBus(busName);
    accessibility.terminate();
    accessibility.waitForFinished(5000);
}

// An accessibility bus that answers the switch's questions only when told
// to, as a hung or still starting one does.
class HeldAccessibilityBus final : public QDBusVirtualObject {
public:
    explicit HeldAccessibilityBus(QDBusConnection connection) : connection_(std::move(connection)) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        std::lock_guard lock(mutex_);
        if (message.member() == QStringLiteral("Set")) {
            enabled_ = true;
            connection_.send(message.createReply());
            return true;
        }
        if (message.member() != QStringLiteral("Get")) {
            connection_.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
            return true;
        }
        if (answerAtOnce_) connection_.send(message.createReply(QVariant::fromValue(QDBusVariant(enabled_))));
        else held_.push_back(message);
        return true;
    }

    void hold() {
        std::lock_guard lock(mutex_);
        answerAtOnce_ = false;
    }
    std::size_t heldQuestions() {
        std::lock_guard lock(mutex_);
        return held_.size();
    }
    // Switches on and announces it.
    void switchOn() {
        std::lock_guard lock(mutex_);
        enabled_ = true;
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        changed << QStringLiteral("org.a11y.Status") << QVariantMap{{QStringLiteral("IsEnabled"), true}}
                << QStringList();
        connection_.send(changed);
    }
    void answerHeld() {
        std::lock_guard lock(mutex_);
        for (const auto& question : held_)
            connection_.send(question.createReply(QVariant::fromValue(QDBusVariant(enabled_))));
        held_.clear();
    }

private:
    QDBusConnection connection_;
    std::mutex mutex_;
    bool answerAtOnce_ = true;
    bool enabled_ = false;
    std::vector<QDBusMessage> held_;
};

// Every opening of a pie reads the switch: a bus that does not answer must
// not hold it, and its answer counts whenever it comes.
TEST(DesktopPermissionsTest, AnAccessibilityBusThatDoesNotAnswerHoldsNothing) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
    testing::PrivateSessionBus session;
    const QString address = session.address();
    ASSERT_FALSE(address.isEmpty());
    const QString busSide = QStringLiteral("held-accessibility-bus"), programSide = QStringLiteral("held-program");
    {
        QDBusConnection busConnection = QDBusConnection::connectToBus(address, busSide);
        HeldAccessibilityBus bus(busConnection);
        ASSERT_TRUE(busConnection.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &bus));
        ASSERT_TRUE(busConnection.registerService(QStringLiteral("org.a11y.Bus")));

        QTemporaryDir root;
        DesktopPermissions permissions(root.filePath("sys"), root.filePath("dev"), QStringLiteral("GNOME"),
                                       DesktopPermissions::canRead, QDBusConnection::connectToBus(address, programSide));
        int notices = 0;
        EXPECT_FALSE(permissions.isAccessibilityTrusted());
        EXPECT_TRUE(permissions.watchChanges([&] { ++notices; }));

        bus.hold();
        // Announced until heard: the program may not have its match rule
        // in place yet.
        ASSERT_TRUE(testing::eventually([&] {
            bus.switchOn();
            return bus.heldQuestions() > 0;
        }));
        // The question of the notice is still open: readings take the last
        // answer and ask nothing.
        const std::size_t asked = bus.heldQuestions();
        EXPECT_FALSE(permissions.isAccessibilityTrusted());
        EXPECT_FALSE(permissions.isAccessibilityTrusted());
        QCoreApplication::processEvents();
        EXPECT_EQ(bus.heldQuestions(), asked);
        EXPECT_EQ(notices, 0);

        // Answered now, and any question asked again after the notices that
        // came while it waited.
        EXPECT_TRUE(testing::eventually([&] {
            bus.answerHeld();
            return notices == 1;
        }));
        EXPECT_TRUE(permissions.isAccessibilityTrusted());
        busConnection.unregisterObject(QStringLiteral("/org/a11y/bus"));
    }
    QDBusConnection::disconnectFromBus(programSide);
    QDBusConnection::disconnectFromBus(busSide);
}

// Allow is told whether the switch could be set, and why not: the user is
// told, not only the log.
TEST(DesktopPermissionsTest, AllowSaysWhetherTheSwitchCouldBeSetAndWhyNot) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
    QTemporaryDir root;
    // A session bus that starts no service by itself: the desktop's own
    // accessibility bus would answer otherwise.
    const QString busConfig = root.filePath("session.conf");
    write(busConfig, "<busconfig><type>session</type><listen>unix:tmpdir=" + root.path().toUtf8() +
                         "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    QProcess session;
    testing::endWithThisProcess(session);
    session.start("dbus-daemon", {"--config-file=" + busConfig, "--nofork", "--print-address=1"});
    ASSERT_TRUE(testing::eventually([&] { return session.canReadLine() || session.waitForReadyRead(100); }));
    const QString address = QString::fromUtf8(session.readLine().trimmed());
    ASSERT_FALSE(address.isEmpty());
    // None: the session has no session bus.
    const auto answerTo = [&](const std::optional<QString>& busAddress, const QString& name) {
        std::optional<std::optional<AccessibilityRequestFailure>> answer;
        {
            DesktopPermissions permissions(
                root.filePath("sys"), root.filePath("dev"), QStringLiteral("GNOME"), DesktopPermissions::canRead,
                busAddress ? QDBusConnection::connectToBus(*busAddress, name) : QDBusConnection(name));
            permissions.promptAccessibility([&](std::optional<AccessibilityRequestFailure> failure) { answer = failure; });
            EXPECT_TRUE(testing::eventually([&] { return answer.has_value(); }));
        }
        if (busAddress) QDBusConnection::disconnectFromBus(name);
        return answer.value_or(std::nullopt);
    };
    EXPECT_EQ(answerTo(std::nullopt, "allow-without-bus"), AccessibilityRequestFailure::noSessionBus);
    EXPECT_EQ(answerTo(address, "allow-without-accessibility-bus"), AccessibilityRequestFailure::notTaken);
    {
        const QString busSide = QStringLiteral("allowed-accessibility-bus");
        QDBusConnection busConnection = QDBusConnection::connectToBus(address, busSide);
        HeldAccessibilityBus bus(busConnection);
        ASSERT_TRUE(busConnection.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &bus));
        ASSERT_TRUE(busConnection.registerService(QStringLiteral("org.a11y.Bus")));
        EXPECT_EQ(answerTo(address, "allow-with-accessibility-bus"), std::nullopt);
        busConnection.unregisterObject(QStringLiteral("/org/a11y/bus"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("allowed-accessibility-bus"));
    testing::stopProcess(session);
}

TEST(DesktopPermissionsTest, SettingsPagesExistOnlyWhereTheDesktopHasThem) {
    using Command = DesktopPermissions::Command;
    EXPECT_EQ(DesktopPermissions::settingsCommand("ubuntu:GNOME", "Privacy_Accessibility"),
              (Command{"gnome-control-center", {"universal-access"}}));
    EXPECT_EQ(DesktopPermissions::settingsCommand("KDE", "Privacy_Accessibility"),
              (Command{"systemsettings", {"kcm_access"}}));
    EXPECT_EQ(DesktopPermissions::settingsCommand("GNOME", "Privacy_ListenEvent"), std::nullopt);
    EXPECT_EQ(DesktopPermissions::settingsCommand("", "Privacy_Accessibility"), std::nullopt);
}

}  // namespace
}  // namespace quillet
