#include "platform/x11/AtspiMenus.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include <dbus/dbus.h>

#include <QCoreApplication>

#include "logging/PieLog.h"
#include "platform/x11/AtspiReader.h"
#include "platform/x11/QtScheduler.h"

namespace quillet {

AtspiMenus::AtspiMenus(QStringList readerPaths)
    : AtspiMenus(Sources{
          [paths = std::move(readerPaths)] { return std::unique_ptr<AtspiLibrary>(AtspiReader::find(paths)); },
          [](DBusError& error) { return dbus_bus_get_private(DBUS_BUS_SESSION, &error); },
          QtScheduler::steadyUptime,
      }) {}

AtspiMenus::AtspiMenus(Sources sources)
    : sources_(std::move(sources)), stopSignal_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // The queue that reads waits for its reads when the program ends: a read
    // under way then must not wait for an application that does not answer.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        quitWatch_ = std::make_unique<QObject>();
        QObject::connect(app, &QCoreApplication::aboutToQuit, quitWatch_.get(), [this] { stop(); });
    }
}

AtspiMenus::~AtspiMenus() {
    quitWatch_.reset();
    library_.reset();
    dropSession();
    if (stopSignal_ >= 0) close(stopSignal_);
}

void AtspiMenus::stop() {
    stopped_ = true;
    const std::uint64_t one = 1;
    if (stopSignal_ >= 0) [[maybe_unused]] const auto written = write(stopSignal_, &one, sizeof one);
    if (AtspiLibrary* library = stoppable_.load()) library->stop();
}

bool AtspiMenus::Reconnection::mayTry(double now) const { return !retryAt_ || now >= *retryAt_; }

bool AtspiMenus::Reconnection::failed(double now) {
    retryAt_ = now + std::chrono::duration<double>(retryPause).count();
    return !std::exchange(failureLogged_, true);
}

bool AtspiMenus::Reconnection::lost() { return !std::exchange(failureLogged_, true); }

bool AtspiMenus::Reconnection::succeeded() {
    retryAt_.reset();
    return std::exchange(failureLogged_, false);
}

AtspiLibrary* AtspiMenus::library() {
    if (stopped_) return nullptr;
    if (library_ && library_->isConnected()) return library_.get();
    if (readerMissing_) return nullptr;
    if (!library_) {
        // The loader says itself why it cannot have the library.
        library_ = sources_.loadLibrary();
        if (!library_) {
            readerMissing_ = true;
            return nullptr;
        }
        stoppable_ = library_.get();
        if (stopped_) library_->stop();
    }
    // Each loss of the bus is told once, and so is each return: a bus that
    // went is often served again at once, at another address.
    if (library_->lostTheBus() && busReconnection_.lost())
        qCWarning(PieLog::launcher(), "the accessibility bus went away: other applications' menus are read once "
                                      "it answers again");
    const double now = sources_.uptime();
    if (!busReconnection_.mayTry(now)) return nullptr;
    if (library_->connect()) {
        if (busReconnection_.succeeded())
            qCInfo(PieLog::launcher(), "the accessibility bus answers again: other applications' menus are read");
        return library_.get();
    }
    if (busReconnection_.failed(now))
        qCWarning(PieLog::launcher(), "the accessibility bus cannot be reached: other applications' menus are "
                                      "read once it answers");
    return nullptr;
}

// Only the thread that reads the switch uses the session connection.
DBusConnection* AtspiMenus::session() {
    if (session_ && !dbus_connection_get_is_connected(session_)) dropSession();
    if (session_) return session_;
    const double now = sources_.uptime();
    if (!sessionReconnection_.mayTry(now)) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    session_ = sources_.openSession(error);
    if (!session_) {
        if (sessionReconnection_.failed(now))
            qCWarning(PieLog::launcher(), "the session bus cannot be reached: other applications' menus are read once "
                                          "it answers: %s",
                      error.message ? error.message : "no reason given");
        dbus_error_free(&error);
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(session_, FALSE);
    sessionReconnection_.succeeded();
    return session_;
}

void AtspiMenus::dropSession() {
    if (!session_) return;
    dbus_connection_close(session_);
    dbus_connection_unref(session_);
    session_ = nullptr;
}

bool AtspiMenus::isEnabled() {
    {
        std::lock_guard lock(switchMutex_);
        // Asked at every opening of the app-commands pie: a blocking call to
        // the bus there would delay each one.
        if (switchStale_.exchange(false) || !switchKnown_) {
            // A bus that does not answer yet leaves the switch off, and the
            // next look asks the bus again.
            const std::optional<bool> read = readSwitch();
            switchKnown_ = read.has_value();
            switchOn_ = read.value_or(false);
        }
    }
    return lastKnown();
}

bool AtspiMenus::lastKnown() const {
    // The reader is started only when a menu is first read. Until then it
    // counts as there.
    return switchOn_ && !readerMissing_;
}

bool AtspiMenus::mayBeOutOfDate() const { return switchStale_ || !switchKnown_; }

void AtspiMenus::switchMayHaveChanged(std::optional<bool> announced) {
    if (announced) switchOn_ = *announced;
    switchStale_ = true;
}

DBusMessage* AtspiMenus::callUntilStopped(DBusConnection* bus, DBusMessage* call, int timeoutMs, DBusError& error) {
    DBusPendingCall* pending = nullptr;
    int socket = -1;
    if (!dbus_connection_send_with_reply(bus, call, &pending, timeoutMs) || !pending ||
        !dbus_connection_get_socket(bus, &socket)) {
        if (pending) dbus_pending_call_unref(pending);
        dbus_set_error(&error, DBUS_ERROR_DISCONNECTED, "the session bus connection is closed");
        return nullptr;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Sends what waits to be sent, reads what came, and hands the reply
        // to the pending call.
        dbus_connection_read_write(bus, 0);
        while (dbus_connection_dispatch(bus) == DBUS_DISPATCH_DATA_REMAINS) {}
        if (dbus_pending_call_get_completed(pending)) break;
        if (!dbus_connection_get_is_connected(bus)) {
            dbus_set_error(&error, DBUS_ERROR_DISCONNECTED, "the session bus went away");
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (stopped_ || left.count() <= 0) {
            dbus_set_error(&error, DBUS_ERROR_NO_REPLY, stopped_ ? "the program quits" : "no reply in time");
            break;
        }
        pollfd waits[2] = {{socket, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
        if (poll(waits, stopSignal_ >= 0 ? 2 : 1, int(left.count())) < 0 && errno != EINTR) {
            dbus_set_error(&error, DBUS_ERROR_FAILED, "cannot wait for the session bus");
            break;
        }
    }
    DBusMessage* reply = nullptr;
    if (dbus_pending_call_get_completed(pending)) {
        reply = dbus_pending_call_steal_reply(pending);
        if (reply && dbus_set_error_from_message(&error, reply)) {
            dbus_message_unref(reply);
            reply = nullptr;
        }
    } else {
        dbus_pending_call_cancel(pending);
    }
    dbus_pending_call_unref(pending);
    return reply;
}

std::optional<bool> AtspiMenus::readSwitch() {
    DBusConnection* bus = session();
    if (!bus) return std::nullopt;
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                     "org.freedesktop.DBus.Properties", "Get");
    const char* interface = "org.a11y.Status";
    const char* property = "IsEnabled";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
    DBusMessage* reply = callUntilStopped(bus, call, 500, error);
    dbus_message_unref(call);
    bool enabled = false;
    if (reply) {
        DBusMessageIter iter, variant;
        if (dbus_message_iter_init(reply, &iter) && dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
            dbus_message_iter_recurse(&iter, &variant);
            if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
                dbus_bool_t value = FALSE;
                dbus_message_iter_get_basic(&variant, &value);
                enabled = value;
            }
        }
        dbus_message_unref(reply);
    }
    // A bus too slow to answer this time, or one that went away, is asked
    // again next time; any other answer holds until the bus announces a
    // change.
    const bool late = !reply && (dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) ||
                                 dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT) ||
                                 dbus_error_has_name(&error, DBUS_ERROR_DISCONNECTED) ||
                                 !dbus_connection_get_is_connected(bus));
    dbus_error_free(&error);
    if (late) return std::nullopt;
    return enabled;
}

// Elements come only from a loaded library: without one there are none to
// ask about, and the answers are those for an element that is gone.
template <typename Result, typename Call>
Result AtspiMenus::ask(Result withoutLibrary, Call call) {
    std::lock_guard lock(mutex_);
    AtspiLibrary* atspi = library();
    return atspi ? call(*atspi) : withoutLibrary;
}

AtspiRef AtspiMenus::menuBar(std::int32_t pid, double timeout) {
    std::lock_guard lock(mutex_);
    // A reader found gone (ended, or its bus gone) is replaced and asked
    // again at once: the read the user waits for must not be the one that
    // finds out.
    for (int attempt = 0; attempt < 2; ++attempt) {
        AtspiLibrary* atspi = library();
        if (!atspi) return nullptr;
        const AtspiLibrary::MenuBar found = atspi->menuBar(pid, timeout);
        if (found.readerLost) continue;
        // It is looked for again at every read: a program still starting
        // makes itself known a moment later.
        if (!found.notListed) {
            unlisted_.erase(pid);
        } else if (unlisted_.insert(pid).second) {
            qCWarning(PieLog::launcher(),
                      "the application with process %d is not among the programs the accessibility bus lists: it "
                      "did not make itself known there, and its menus cannot be read; it is looked for again at "
                      "the next request",
                      int(pid));
        }
        // Only a menu bar read in time shows that the application answers
        // again: one that finds none may not have asked it at all.
        if (!found.late) {
            if (found.bar) unanswering_.erase(pid);
        } else if (unanswering_.insert(pid).second) {
            qCWarning(PieLog::launcher(),
                      "the application with process %d did not answer over the accessibility bus in time: its "
                      "menus are read again at the next request",
                      int(pid));
        }
        return found.bar;
    }
    return nullptr;
}

Accessibility::MissingMenuBar AtspiMenus::whyNoMenuBar(std::int32_t pid) {
    std::lock_guard lock(mutex_);
    if (unlisted_.contains(pid)) return Accessibility::MissingMenuBar::notListed;
    return unanswering_.contains(pid) ? Accessibility::MissingMenuBar::unanswered
                                      : Accessibility::MissingMenuBar::notShown;
}

std::optional<AtspiLibrary::Children> AtspiMenus::children(const AtspiRef& object, double timeout) {
    return ask(std::optional<AtspiLibrary::Children>(),
               [&](AtspiLibrary& atspi) { return atspi.children(object, timeout); });
}

bool AtspiMenus::isPopupMenu(const AtspiRef& object, double timeout) {
    return ask(false, [&](AtspiLibrary& atspi) { return atspi.isPopupMenu(object, timeout); });
}

std::optional<QString> AtspiMenus::name(const AtspiRef& object, double timeout) {
    return ask(std::optional<QString>(), [&](AtspiLibrary& atspi) { return atspi.name(object, timeout); });
}

std::optional<bool> AtspiMenus::isEnabled(const AtspiRef& object, double timeout) {
    return ask(std::optional<bool>(), [&](AtspiLibrary& atspi) { return atspi.isEnabled(object, timeout); });
}

std::optional<bool> AtspiMenus::isWindowActive(const AtspiRef& object, double timeout) {
    return ask(std::optional<bool>(), [&](AtspiLibrary& atspi) { return atspi.isWindowActive(object, timeout); });
}

std::optional<QString> AtspiMenus::keyBinding(const AtspiRef& object, double timeout) {
    return ask(std::optional<QString>(), [&](AtspiLibrary& atspi) { return atspi.keyBinding(object, timeout); });
}

Accessibility::Error AtspiMenus::press(const AtspiRef& object, std::int32_t pid, double timeout) {
    return ask(Accessibility::Error::invalidElement,
               [&](AtspiLibrary& atspi) { return atspi.press(object, pid, timeout); });
}

}  // namespace quillet
