// Reaching the buses that other applications' menus are read over, with
// stand-ins for the accessibility reader, the session bus and the clock.
#include "platform/x11/AtspiMenus.h"

#include <chrono>
#include <functional>
#include <vector>
#include <memory>

#include <QDBusConnection>
#include <QThread>

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

using testing::LogCapture;

constexpr double reconnectPause = std::chrono::duration<double>(AtspiMenus::retryPause).count();

// A bus that answers once the test says so; every attempt to reach it is
// noted.
struct StandInBus {
    bool answers = false;
    int attempts = 0;

    bool reach() {
        ++attempts;
        return answers;
    }
};

// The reader over the accessibility bus the test decides on.
class StandInAtspiLibrary final : public AtspiLibrary {
public:
    explicit StandInAtspiLibrary(std::shared_ptr<StandInBus> bus) : bus_(std::move(bus)) {}

    bool connect() override { return connected_ = bus_->reach(); }
    bool isConnected() const override { return connected_; }
    MenuBar menuBar(std::int32_t, double) override { return {}; }
    std::optional<std::vector<AtspiRef>> children(const AtspiRef&, double) override { return std::vector<AtspiRef>{}; }
    bool isPopupMenu(const AtspiRef&, double) override { return false; }
    std::optional<QString> name(const AtspiRef&, double) override { return QStringLiteral("File"); }
    std::optional<bool> isEnabled(const AtspiRef&, double) override { return true; }
    std::optional<QString> keyBinding(const AtspiRef&, double) override { return std::nullopt; }
    Accessibility::Error press(const AtspiRef&, double) override { return Accessibility::Error::success; }
    void stop() override {}

private:
    std::shared_ptr<StandInBus> bus_;
    bool connected_ = false;
};

DBusConnection* unreachableSession(DBusError& error) {
    dbus_set_error(&error, DBUS_ERROR_NO_SERVER, "no session bus in this test");
    return nullptr;
}

// One read, `wait` seconds after the one before, while the bus answers or
// not: whether it tried the bus, and whether it was answered.
struct ReconnectStep {
    double wait;
    bool busAnswers;
    bool tried;
    bool answered;
    const char* what;
};

void expectReads(FakeScheduler& clock, StandInBus& bus, const std::function<bool()>& read,
                 const std::vector<ReconnectStep>& steps) {
    for (const ReconnectStep& step : steps) {
        SCOPED_TRACE(step.what);
        clock.advance(step.wait);
        bus.answers = step.busAnswers;
        const int attemptsBefore = bus.attempts;
        EXPECT_EQ(read(), step.answered);
        EXPECT_EQ(bus.attempts > attemptsBefore, step.tried);
    }
}

// Reads while the bus comes up late. One is made at every opening of the
// app-commands pie: a bus that failed is not tried at each of them, yet one
// that comes up later is read.
const std::vector<ReconnectStep> busThatComesUpLate{
    {0, false, true, false, "the first read tries the bus"},
    {0, false, false, false, "the next one, at once, does not"},
    {reconnectPause - 0.01, true, false, false, "nor one within the pause, though the bus answers now"},
    {0.01, false, true, false, "the first read after the pause tries it again"},
    {reconnectPause / 2, true, false, false, "each failure starts the pause again"},
    {reconnectPause / 2, true, true, true, "the first read after that one reads"},
};

TEST(AtspiMenusTest, AnAccessibilityBusThatFailedIsTriedAgainAtTheFirstReadAfterThePause) {
    auto clock = std::make_shared<FakeScheduler>();
    auto bus = std::make_shared<StandInBus>();
    LogCapture log;
    AtspiMenus menus(AtspiMenus::Sources{[bus] { return std::make_unique<StandInAtspiLibrary>(bus); },
                                         unreachableSession, [clock] { return clock->uptime(); }});
    const auto read = [&] { return menus.name(AtspiRef(), 0.2).has_value(); };
    expectReads(*clock, *bus, read, busThatComesUpLate);
    expectReads(*clock, *bus, read, {{reconnectPause * 10, true, false, true, "a bus that answered is kept"}});
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("quillet.launcher: the accessibility bus cannot be reached: "
                                                      "other applications' menus are read once it answers")});
}

// The accessibility switch as the bus launcher serves it, switched on.
class AccessibilitySwitchedOn final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ isEnabled)
public:
    bool isEnabled() const { return true; }
};

// A session bus of the test's own with the switch on it, answered on a
// thread of its own: reading the switch blocks the thread that asks.
class SessionBusWithTheSwitch {
public:
    ~SessionBusWithTheSwitch() {
        QDBusConnection::disconnectFromBus(serviceName);
        thread_.quit();
        thread_.wait();
    }

    // False when no bus can be had here.
    bool start() {
        address_ = bus_.address().toUtf8();
        if (address_.isEmpty()) return false;
        accessibility_.moveToThread(&thread_);
        thread_.start();
        QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(address_), serviceName);
        return service.registerObject(QStringLiteral("/org/a11y/bus"), &accessibility_,
                                      QDBusConnection::ExportAllProperties) &&
               service.registerService(QStringLiteral("org.a11y.Bus"));
    }

    // A private connection, as the menus make to the user's session bus.
    DBusConnection* connect(DBusError& error) const {
        DBusConnection* connection = dbus_connection_open_private(address_.constData(), &error);
        if (connection && !dbus_bus_register(connection, &error)) {
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
            return nullptr;
        }
        return connection;
    }

private:
    static constexpr const char* serviceName = "quillet-test-accessibility-bus";
    testing::PrivateSessionBus bus_;
    QByteArray address_;
    QThread thread_;
    AccessibilitySwitchedOn accessibility_;
};

// The switch is looked at with every opening of the app-commands pie until
// the session bus answers: that bus is tried as the accessibility bus is.
TEST(AtspiMenusTest, ASessionBusThatFailedIsTriedAgainAtTheFirstLookAfterThePause) {
    SessionBusWithTheSwitch session;
    if (!session.start()) GTEST_SKIP() << "no session bus can be started here";
    auto clock = std::make_shared<FakeScheduler>();
    StandInBus bus;
    LogCapture log;
    AtspiMenus menus(AtspiMenus::Sources{[] { return std::unique_ptr<AtspiLibrary>(); },
                                         [&](DBusError& error) {
                                             return bus.reach() ? session.connect(error) : unreachableSession(error);
                                         },
                                         [clock] { return clock->uptime(); }});
    const auto read = [&] { return menus.isEnabled(); };
    expectReads(*clock, bus, read, busThatComesUpLate);
    menus.switchMayHaveChanged();
    expectReads(*clock, bus, read, {{0, true, false, true, "a change is read over the bus that answered"}});
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("quillet.launcher: the session bus cannot be reached: other "
                                                      "applications' menus are read once it answers: no session bus "
                                                      "in this test")});
}

}  // namespace
}  // namespace quillet

#include "AtspiMenusTest.moc"
