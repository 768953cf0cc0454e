#include "QuilletProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include "models/PieConfiguration.h"
#include "models/json/Json.h"
#include "support/Eventually.h"

namespace quillet::endtoend {

namespace {

const QString accessibilityBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QStringList accessibilityBusCall(const QString& method) {
    return {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", method};
}

}  // namespace

QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void xdotool(const QStringList& arguments) { run("xdotool", arguments); }

QStringList visibleQuilletWindows() {
    return run("xdotool", {"search", "--onlyvisible", "--class", "quillet"}).split('\n', Qt::SkipEmptyParts);
}

QuilletProcess::QuilletProcess() : environment_(QProcessEnvironment::systemEnvironment()) {
    environment_.insert("XDG_DATA_HOME", dataHome());
    environment_.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    environment_.insert("XDG_CACHE_HOME", home_.filePath("cache"));
    QDir().mkpath(home_.filePath("run"));
    QFile::setPermissions(home_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment_.insert("XDG_RUNTIME_DIR", home_.filePath("run"));
    environment_.insert("QT_QPA_PLATFORM", "xcb");
}

QuilletProcess::~QuilletProcess() {
    stop(quillet_);
    stop(accessibilityBus_);
    stop(sessionBus_);
}

bool QuilletProcess::write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool QuilletProcess::writeConfig(const PieConfiguration& configuration) const {
    return write(dataHome() + "/Quillet/config.json",
                 QByteArray::fromStdString(json::write(configuration.toJson(), json::Style::Pretty)));
}

bool QuilletProcess::markIntroductionSeen() const {
    return write(home_.filePath("config/Quillet/Quillet.conf"),
                 "[General]\npie.hasSeenPermissionIntro=true\npie.hasAutoOpenedSettingsAfterPermissions=true\n");
}

bool QuilletProcess::startAccessibilityBus() {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty() || !QFile::exists(accessibilityBusLauncher))
        return false;
    sessionBus_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!testing::eventually([&] { return sessionBus_.canReadLine() || sessionBus_.waitForReadyRead(100); }))
        return false;
    const QString address = QString::fromUtf8(sessionBus_.readLine()).trimmed();
    if (address.isEmpty()) return false;
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", address);

    accessibilityBus_.setProcessEnvironment(environment_);
    accessibilityBus_.start(accessibilityBusLauncher, {"--launch-immediately"});
    const bool answers = testing::eventually(
        [&] { return !run("dbus-send", accessibilityBusCall("org.a11y.Bus.GetAddress"), environment_).isEmpty(); });
    if (!answers) return false;
    return !run("dbus-send",
                accessibilityBusCall("org.freedesktop.DBus.Properties.Set") +
                    QStringList{"string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"},
                environment_)
                .isEmpty();
}

bool QuilletProcess::start() {
    quillet_.setProcessEnvironment(environment_);
    quillet_.setProcessChannelMode(QProcess::ForwardedChannels);
    quillet_.start(QCoreApplication::applicationDirPath() + "/../quillet", {});
    if (!quillet_.waitForStarted(5000)) return false;
    return QTest::qWaitFor([] { return !visibleQuilletWindows().isEmpty(); }, 10000);
}

bool QuilletProcess::holdUntilPieShows(const QString& keys) const {
    const QStringList before = visibleQuilletWindows();
    xdotool({"keydown", keys});
    return QTest::qWaitFor([&] { return visibleQuilletWindows().size() > before.size(); }, 5000);
}

}  // namespace quillet::endtoend
