// The real program under a session manager of the test's own, which speaks
// XSMP as Plasma's and GNOME's do: asked for its state, Quillet tells it to
// restart the program with the next session only while no login item starts
// it, so that a login never starts it twice; the switch counts as it is at
// each request.
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>

#include "QuilletProcess.h"
#include "platform/x11/XdgAutostartLoginItems.h"
#include "support/Eventually.h"
// libICE's macros (Bool, Status, True …) after every Qt header; the line also
// keeps this file out of the unity batches.
#include <X11/SM/SMlib.h>
#include <sys/select.h>
#include <unistd.h>

namespace quillet {
namespace {

using endtoend::QuilletProcess;
using testing::eventually;

// A session manager that takes one client in, answers its registration and,
// when asked, has it save its state, keeping the restart hint it is told.
// libICE and libSM are driven on a thread of its own.
class SessionManager final {
public:
    SessionManager() {
        // libICE's own handler ends the process at a connection's error; the
        // serving loop closes that connection instead.
        IceSetIOErrorHandler([](IceConn) {});
        char error[256] = {};
        if (!SmsInitialize("quillet-test", "1", &SessionManager::newClient, this, &SessionManager::anyHost,
                           sizeof error, error))
            return;
        int count = 0;
        if (!IceListenForConnections(&count, &listenerArray_, sizeof error, error) || count == 0) return;
        for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listenerArray_[i], &SessionManager::anyHost);
        listeners_.assign(listenerArray_, listenerArray_ + count);
        char* ids = IceComposeNetworkIdList(count, listenerArray_);
        address_ = QString::fromLocal8Bit(ids);
        std::free(ids);
        if (::pipe(wake_) != 0) return;
        thread_ = std::thread([this] { serve(); });
    }
    ~SessionManager() {
        stop_ = true;
        if (wake_[1] >= 0) [[maybe_unused]] auto woken = ::write(wake_[1], "x", 1);
        if (thread_.joinable()) thread_.join();
        for (IceConn connection : connections_) IceCloseConnection(connection);
        if (listenerArray_) IceFreeListenObjs(int(listeners_.size()), listenerArray_);
        for (int end : wake_)
            if (end >= 0) ::close(end);
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // SESSION_MANAGER for the client; empty when none could be started.
    const QString& address() const { return address_; }
    bool hasClient() const { return registered_; }
    // Asks the client to save its state; its answers come in on their own.
    void askToSave() {
        {
            const std::lock_guard lock(mutex_);
            hint_.reset();
        }
        saves_ = saved_ + 1;
        [[maybe_unused]] auto woken = ::write(wake_[1], "s", 1);
    }
    bool saved() const { return saved_ >= saves_; }
    std::optional<int> restartHint() const {
        const std::lock_guard lock(mutex_);
        return hint_;
    }

private:
    static Bool anyHost(char*) { return True; }

    static Status newClient(SmsConn connection, SmPointer self, unsigned long* mask, SmsCallbacks* callbacks,
                            char** failure) {
        *failure = nullptr;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                SmsGetPropertiesProcMask;
        callbacks->register_client = {&SessionManager::registerClient, self};
        callbacks->interact_request = {[](SmsConn, SmPointer, int) {}, self};
        callbacks->interact_done = {[](SmsConn, SmPointer, Bool) {}, self};
        callbacks->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, self};
        callbacks->save_yourself_phase2_request = {[](SmsConn c, SmPointer) { SmsSaveYourselfPhase2(c); }, self};
        callbacks->save_yourself_done = {[](SmsConn, SmPointer data, Bool) { ++static_cast<SessionManager*>(data)->saved_; },
                                         self};
        callbacks->close_connection = {[](SmsConn c, SmPointer data, int count, char** reasons) {
                                           SmFreeReasons(count, reasons);
                                           static_cast<SessionManager*>(data)->client_ = nullptr;
                                           SmsCleanUp(c);
                                       },
                                       self};
        callbacks->set_properties = {&SessionManager::setProperties, self};
        callbacks->delete_properties = {[](SmsConn, SmPointer, int count, char** names) {
                                            for (int i = 0; i < count; ++i) std::free(names[i]);
                                            std::free(names);
                                        },
                                        self};
        callbacks->get_properties = {[](SmsConn c, SmPointer) { SmsReturnProperties(c, 0, nullptr); }, self};
        static_cast<SessionManager*>(self)->client_ = connection;
        return True;
    }

    static Status registerClient(SmsConn connection, SmPointer data, char* previousId) {
        std::free(previousId);
        char* id = SmsGenerateClientID(connection);
        const Status answered = SmsRegisterClientReply(connection, id);
        std::free(id);
        static_cast<SessionManager*>(data)->registered_ = true;
        return answered;
    }

    static void setProperties(SmsConn, SmPointer data, int count, SmProp** properties) {
        auto* self = static_cast<SessionManager*>(data);
        for (int i = 0; i < count; ++i) {
            SmProp* property = properties[i];
            if (std::string(property->name) == SmRestartStyleHint && property->num_vals == 1 &&
                property->vals[0].length >= 1) {
                const std::lock_guard lock(self->mutex_);
                self->hint_ = int(static_cast<const unsigned char*>(property->vals[0].value)[0]);
            }
            SmFreeProperty(property);
        }
        std::free(properties);
    }

    void serve() {
        int asked = 0;
        while (!stop_) {
            fd_set readable;
            FD_ZERO(&readable);
            int highest = wake_[0];
            FD_SET(wake_[0], &readable);
            for (IceListenObj listener : listeners_) {
                const int fd = IceGetListenConnectionNumber(listener);
                FD_SET(fd, &readable);
                highest = std::max(highest, fd);
            }
            for (IceConn connection : connections_) {
                const int fd = IceConnectionNumber(connection);
                FD_SET(fd, &readable);
                highest = std::max(highest, fd);
            }
            if (::select(highest + 1, &readable, nullptr, nullptr, nullptr) < 0) continue;
            if (FD_ISSET(wake_[0], &readable)) {
                char byte;
                [[maybe_unused]] auto read = ::read(wake_[0], &byte, 1);
            }
            for (IceListenObj listener : listeners_) {
                if (!FD_ISSET(IceGetListenConnectionNumber(listener), &readable)) continue;
                IceAcceptStatus status;
                if (IceConn connection = IceAcceptConnection(listener, &status)) {
                    // The ICE handshake runs to its end here.
                    while (IceConnectionStatus(connection) == IceConnectPending)
                        if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) break;
                    if (IceConnectionStatus(connection) == IceConnectAccepted) connections_.push_back(connection);
                    else IceCloseConnection(connection);
                }
            }
            for (auto it = connections_.begin(); it != connections_.end();) {
                if (FD_ISSET(IceConnectionNumber(*it), &readable) &&
                    IceProcessMessages(*it, nullptr, nullptr) == IceProcessMessagesIOError) {
                    IceCloseConnection(*it);
                    it = connections_.erase(it);
                    continue;
                }
                ++it;
            }
            if (client_ && registered_ && asked < saves_) {
                asked = saves_;
                SmsSaveYourself(client_, SmSaveLocal, False, SmInteractStyleNone, False);
            }
        }
    }

    QString address_;
    // libICE's array, which it frees itself.
    IceListenObj* listenerArray_ = nullptr;
    std::vector<IceListenObj> listeners_;
    std::vector<IceConn> connections_;
    SmsConn client_ = nullptr;
    std::atomic<bool> registered_ = false;
    std::atomic<int> saves_ = 0;
    std::atomic<int> saved_ = 0;
    std::atomic<bool> stop_ = false;
    mutable std::mutex mutex_;
    std::optional<int> hint_;
    int wake_[2] = {-1, -1};
    std::thread thread_;
};

TEST(SessionManagerEndToEnd, QuilletIsRestoredWithTheSessionOnlyWhileNoLoginItemStartsIt) {
    // Declared first, so that it outlives the program.
    SessionManager session;
    if (session.address().isEmpty()) GTEST_SKIP() << "no session manager can listen here";
    QuilletProcess quillet;
    ASSERT_TRUE(quillet.markIntroductionSeen());
    if (!quillet.startTrayHost()) GTEST_SKIP() << "no tray host (trayer)";
    quillet.setEnvironment("SESSION_MANAGER", session.address());
    // No authority of the user's: the session manager takes any client.
    quillet.setEnvironment("ICEAUTHORITY", quillet.dataHome() + "/../no-ICEauthority");
    ASSERT_TRUE(quillet.start());
    ASSERT_TRUE(eventually([&] { return session.hasClient(); })) << "Quillet does not join the session";

    struct Step {
        const char* what;
        bool opensAtLogin;
        int hint;
    };
    const Step steps[] = {{"open at login off", false, SmRestartIfRunning},
                          {"open at login turned on", true, SmRestartNever},
                          {"and off again", false, SmRestartIfRunning}};
    XdgAutostartLoginItems items(quillet.autostartFolder(), QuilletProcess::executable());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_EQ(step.opensAtLogin ? items.registerApp() : items.unregisterApp(), std::nullopt);
        session.askToSave();
        ASSERT_TRUE(eventually([&] { return session.saved(); })) << "Quillet does not save its state";
        EXPECT_EQ(session.restartHint(), step.hint);
    }
}

}  // namespace
}  // namespace quillet
