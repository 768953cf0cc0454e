#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/Accessibility.h"
#include "platform/x11/AtspiLibrary.h"

struct DBusConnection;
struct DBusError;
struct DBusMessage;

namespace quillet {

// Other applications' menu bars over AT-SPI. Every call blocks until the
// application answers or `timeout` seconds pass, and all calls take one lock:
// the library is not meant to be used from several threads at once; they are
// made on a worker thread, never the main thread. The accessibility reader
// is started the first time a menu bar is read; once it cannot be found, the
// switch counts as off. A session bus or an accessibility bus that cannot be
// reached (one not started yet, or a stale address a launcher left behind
// when it ended) is tried again at the next read, after a pause, and its
// failure is logged once until it answers; the accessibility bus's return
// is logged too, and so is each time it goes away. When the program quits, a read
// under way ends at once, a read of the switch too.
class AtspiMenus final {
public:
    // What the menus are read through.
    struct Sources {
        // The library; null when it cannot be had, which the loader explains.
        std::function<std::unique_ptr<AtspiLibrary>()> loadLibrary;
        // A private connection to the session bus; null, with `error` set,
        // when it cannot be reached.
        std::function<DBusConnection*(DBusError& error)> openSession;
        // Seconds since a fixed point, never going backwards.
        std::function<double()> uptime;
    };

    // The accessibility reader from the first of `readerPaths` that exists,
    // the user's session bus and the system's monotonic clock.
    explicit AtspiMenus(QStringList readerPaths);
    explicit AtspiMenus(Sources sources);
    ~AtspiMenus();
    AtspiMenus(const AtspiMenus&) = delete;
    AtspiMenus& operator=(const AtspiMenus&) = delete;

    // Assistive technologies are switched on for the session and the reader
    // was not found missing. The switch is asked once and then only again
    // after switchMayHaveChanged(), or at a later call while the session bus
    // cannot be reached. Waits on the bus: not for the main thread.
    bool isEnabled();
    // The same without asking the bus: the switch as last read or announced.
    bool lastKnown() const;
    // Whether isEnabled() would ask the bus.
    bool mayBeOutOfDate() const;
    // The bus announced a change of its switch, and the switch's new
    // position where the announcement holds it. Any thread.
    void switchMayHaveChanged(std::optional<bool> announced = std::nullopt);
    // Ends a read under way and every later one. Any thread, at once.
    void stop();

    // The menu bar of the application's active window, else of its first
    // window that has one.
    AtspiRef menuBar(std::int32_t pid, double timeout);
    // Why the application's menuBar() brought none (Accessibility::whyNoMenuBar).
    Accessibility::MissingMenuBar whyNoMenuBar(std::int32_t pid);
    std::optional<AtspiLibrary::Children> children(const AtspiRef& object, double timeout);
    bool isPopupMenu(const AtspiRef& object, double timeout);
    std::optional<QString> name(const AtspiRef& object, double timeout);
    std::optional<bool> isEnabled(const AtspiRef& object, double timeout);
    std::optional<bool> isWindowActive(const AtspiRef& object, double timeout);
    std::optional<QString> keyBinding(const AtspiRef& object, double timeout);
    Accessibility::Error press(const AtspiRef& object, std::int32_t pid, double timeout);

    // How long a connection that failed is left before it is tried again: a
    // menu read at every pie opening must not try one each time.
    static constexpr std::chrono::seconds retryPause{2};

private:
    // A connection that failed is tried again only after `retryPause`, and
    // its failure, or its loss, is told once for each run of failures.
    class Reconnection {
    public:
        bool mayTry(double now) const;
        // True at the first failure of a run: the one to log.
        bool failed(double now);
        // The connection that stood went away: true unless that is told.
        bool lost();
        // True when a failure or loss was told: the return is told too.
        bool succeeded();

    private:
        std::optional<double> retryAt_;
        bool failureLogged_ = false;
    };

    // The library, loaded and connected; null when the module is missing
    // (not looked for again) or the accessibility bus cannot be reached.
    AtspiLibrary* library();
    // `call` with the library under the lock, else `withoutLibrary`.
    template <typename Result, typename Call>
    Result ask(Result withoutLibrary, Call call);

    std::optional<bool> readSwitch();
    // The reply to `call` within `timeoutMs`; null, with `error` set, when
    // there is none in time or stop() is called meanwhile.
    DBusMessage* callUntilStopped(DBusConnection* bus, DBusMessage* call, int timeoutMs, DBusError& error);

    // The session bus, connected; null when it cannot be reached.
    DBusConnection* session();
    void dropSession();

    Sources sources_;
    std::recursive_mutex mutex_;
    // The switch's reading, apart from the menus', so that a read of the
    // switch never waits behind an application that is slow to answer.
    std::mutex switchMutex_;
    // Whether the switch was read.
    std::atomic<bool> switchKnown_ = false;
    std::atomic<bool> switchOn_ = false;
    std::atomic<bool> switchStale_ = false;
    std::atomic<bool> readerMissing_ = false;
    std::atomic<bool> stopped_ = false;
    // Written by stop(): wakes a read of the switch.
    int stopSignal_ = -1;
    std::unique_ptr<AtspiLibrary> library_;
    // The library, for stop(), which takes no lock.
    std::atomic<AtspiLibrary*> stoppable_ = nullptr;
    DBusConnection* session_ = nullptr;
    Reconnection sessionReconnection_;
    Reconnection busReconnection_;
    // Applications whose menus went unanswered, told once until they answer.
    std::set<std::int32_t> unanswering_;
    // Applications the bus did not list at their last read, told once until
    // they are listed.
    std::set<std::int32_t> unlisted_;
    // Ends reads when the program quits.
    std::unique_ptr<QObject> quitWatch_;
};

}  // namespace quillet
