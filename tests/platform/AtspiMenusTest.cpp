// Reaching the buses that other applications' menus are read over, with
// stand-ins for the accessibility reader, the session bus and the clock.
#include "platform/x11/AtspiMenus.h"

#include <chrono>
#include <deque>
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
// noted. Reads of a menu bar take the answers the test lines up, one each.
struct StandInBus {
    bool answers = false;
    // A reader found gone went with the bus.
    bool wentAway = false;
    int attempts = 0;
    std::deque<AtspiLibrary::MenuBar> menuBars;
    int menuBarReads = 0;

    bool reach() {
        ++attempts;
        return answers;
    }
};

// The reader over the accessibility bus the test decides on.
class StandInAtspiLibrary final : public AtspiLibrary {
public:
    explicit StandInAtspiLibrary(std::shared_ptr<StandInBus> bus) : bus_(std::move(bus)) {}

    bool connect() override {
        lostTheBus_ = false;
        return connected_ = bus_->reach();
    }
    bool isConnected() const override { return connected_; }
    bool lostTheBus() const override { return lostTheBus_; }
    MenuBar menuBar(std::int32_t, double) override {
        ++bus_->menuBarReads;
        if (bus_->menuBars.empty()) return {};
        MenuBar answer = bus_->menuBars.front();
        bus_->menuBars.pop_front();
        // What reads the menus is gone: the next read reaches the bus anew.
        if (answer.readerLost) {
            connected_ = false;
            lostTheBus_ = bus_->wentAway;
        }
        return answer;
    }
    std::optional<Children> children(const AtspiRef&, double) override { return Children{}; }
    bool isPopupMenu(const AtspiRef&, double) override { return false; }
    std::optional<QString> name(const AtspiRef&, double) override { return QStringLiteral("File"); }
    std::optional<bool> isEnabled(const AtspiRef&, double) override { return true; }
    std::optional<QString> keyBinding(const AtspiRef&, double) override { return std::nullopt; }
    Accessibility::Error press(const AtspiRef&, std::int32_t, double) override { return Accessibility::Error::success; }
    void stop() override {}

private:
    std::shared_ptr<StandInBus> bus_;
    bool connected_ = false;
    bool lostTheBus_ = false;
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
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("quillet.launcher: the accessibility bus cannot be reached: "
                                                       "other applications' menus are read once it answers"),
                                        QStringLiteral("quillet.launcher: the accessibility bus answers again: "
                                                       "other applications' menus are read")}));
}

// The accessibility bus goes away, to be served again at once or only after
// a while: each loss is told once, and so is each return, however many
// reads there are meanwhile.
TEST(AtspiMenusTest, EachLossOfTheAccessibilityBusAndEachReturnIsToldOnce) {
    const AtspiRef bar = std::make_shared<const AtspiObject>(AtspiObject{1, 7});
    const AtspiLibrary::MenuBar found{bar}, lost{nullptr, false, true};
    const QString wentAway = QStringLiteral("quillet.launcher: the accessibility bus went away: other applications' "
                                            "menus are read once it answers again");
    const QString answersAgain = QStringLiteral("quillet.launcher: the accessibility bus answers again: other "
                                                "applications' menus are read");
    struct Read {
        double wait;
        bool busAnswers;
        bool busGoes;
        std::vector<AtspiLibrary::MenuBar> answers;
        QStringList told;
        const char* what;
    };
    const std::vector<Read> reads{
        {0, true, false, {found}, {}, "the bus answers"},
        {0, true, true, {lost, found}, {wentAway, answersAgain}, "it goes, and is served again at once"},
        {0, false, true, {lost}, {wentAway}, "it goes again, and stays away"},
        {reconnectPause, false, false, {}, {}, "it is still away"},
        {reconnectPause, true, false, {found}, {answersAgain}, "it answers again"},
        {0, true, false, {found}, {}, "and goes on answering"},
    };
    auto clock = std::make_shared<FakeScheduler>();
    auto bus = std::make_shared<StandInBus>();
    AtspiMenus menus(AtspiMenus::Sources{[bus] { return std::make_unique<StandInAtspiLibrary>(bus); },
                                         unreachableSession, [clock] { return clock->uptime(); }});
    for (const Read& read : reads) {
        SCOPED_TRACE(read.what);
        LogCapture log;
        clock->advance(read.wait);
        bus->answers = read.busAnswers;
        bus->wentAway = read.busGoes;
        bus->menuBars.assign(read.answers.begin(), read.answers.end());
        const bool readsIt = !read.answers.empty() && read.answers.back().bar == bar;
        EXPECT_EQ(menus.menuBar(42, 0.2) == bar, readsIt);
        EXPECT_EQ(log.lines(), read.told);
    }
}

// One application's menu bar read again and again, the reader answering
// each read as a row says: a reader found gone is replaced and asked again
// within the same read, and only an application that lets a read go
// unanswered is told, once until it answers in time.
TEST(AtspiMenusTest, AReaderFoundGoneIsReplacedWithinTheReadAndIsNoApplicationThatDidNotAnswer) {
    const AtspiRef bar = std::make_shared<const AtspiObject>(AtspiObject{1, 7});
    const AtspiLibrary::MenuBar found{bar}, lost{nullptr, false, true}, late{nullptr, true};
    const QString unanswered = QStringLiteral("quillet.launcher: the application with process 42 did not answer "
                                              "over the accessibility bus in time: its menus are read again at the "
                                              "next request");
    struct Read {
        std::vector<AtspiLibrary::MenuBar> answers;
        bool read;
        int asked;
        bool told;
        const char* what;
    };
    const std::vector<Read> reads{
        {{lost, found}, true, 2, false, "a reader found gone is replaced and asked again"},
        {{lost, lost}, false, 2, false, "but only once in a read, and its end is no unanswered read"},
        {{late}, false, 1, true, "an application that does not answer is told"},
        {{late}, false, 1, false, "once"},
        {{lost, late}, false, 2, false, "still once, whatever reads it"},
        {{found}, true, 1, false, "until it answers in time"},
        {{late}, false, 1, true, "after which it is told again"},
    };
    auto clock = std::make_shared<FakeScheduler>();
    auto bus = std::make_shared<StandInBus>();
    bus->answers = true;
    AtspiMenus menus(AtspiMenus::Sources{[bus] { return std::make_unique<StandInAtspiLibrary>(bus); },
                                         unreachableSession, [clock] { return clock->uptime(); }});
    for (const Read& read : reads) {
        SCOPED_TRACE(read.what);
        LogCapture log;
        bus->menuBars.assign(read.answers.begin(), read.answers.end());
        bus->menuBarReads = 0;
        EXPECT_EQ(menus.menuBar(42, 0.2) == bar, read.read);
        EXPECT_EQ(bus->menuBarReads, read.asked);
        EXPECT_EQ(log.lines(), read.told ? QStringList{unanswered} : QStringList{});
    }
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
