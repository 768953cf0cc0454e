#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QString>

using Display = struct _XDisplay;
using XID = unsigned long;
using Atom = unsigned long;

namespace quillet {

// Our own Xlib connection for the workspace, window and key backends, apart
// from Qt's, so that none of them depends on the Qt platform plugin. Requests
// may come from the main thread and from background queues: every use holds
// the lock. Errors of our requests (a window that vanished meanwhile) are
// recorded instead of ending the process, and so is the loss of the server:
// the program ends where Qt finds its own connection broken, on the main
// thread.
class X11Connection final {
public:
    // A connection to $DISPLAY; display() is null when there is none.
    static std::shared_ptr<X11Connection> open();
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* display() const { return display_; }
    XID root() const { return root_; }
    std::recursive_mutex& mutex() const { return mutex_; }
    // Whether the server has gone, as a request found; every request
    // returns at once from then on.
    bool isLost() const { return lost_.load(); }

    Atom atom(const char* name) const;

    // Property readers; empty or none when the property is missing, of
    // another format, or the window is gone. At most `limit` values.
    static constexpr long valuesLimit = 4096;
    std::vector<unsigned long> cardinals(XID window, const char* property, long limit = valuesLimit) const;
    std::optional<unsigned long> cardinal(XID window, const char* property) const;
    // A property of the root window as cardinals(), with the serial of the
    // request that read it: an event whose serial is lower came before the
    // reading, so what it announced is in the values.
    struct RootReading {
        std::vector<unsigned long> values;
        unsigned long serial = 0;
    };
    RootReading rootCardinals(const char* property) const;
    std::vector<Atom> atoms(XID window, const char* property) const;
    // Each text property of `properties` (UTF8_STRING or STRING) as UTF-8,
    // cut after about `limit` bytes; empty where one is missing or holds no
    // text. One wait for the server for them all.
    std::vector<QString> texts(XID window, const std::vector<const char*>& properties, long limit) const;
    // WM_CLASS as instance and class name.
    std::pair<QString, QString> windowClass(XID window) const;
    // _NET_WM_PID, else the client's process as the X server knows it.
    std::optional<std::int32_t> processOf(XID window) const;
    bool windowExists(XID window) const;

    // Sends an EWMH request about `window` to the window manager.
    void sendRootMessage(XID window, const char* type, const std::vector<long>& data) const;

    // Runs `requests`, waits for the server, and returns the first error code
    // they caused (0 for none).
    template <typename F>
    int trapped(F&& requests) const {
        std::lock_guard lock(mutex_);
        beginTrap();
        requests();
        return endTrap();
    }

private:
    explicit X11Connection(Display* display);
    void beginTrap() const;
    int endTrap() const;
    static int handleError(Display* display, void* event);
    static int handleIOError(Display* display);
    static void handleLoss(Display* display, void* connection);

    Display* display_ = nullptr;
    XID root_ = 0;
    mutable std::recursive_mutex mutex_;
    mutable std::atomic<int> lastError_{0};
    std::atomic<bool> lost_{false};
};

}  // namespace quillet
