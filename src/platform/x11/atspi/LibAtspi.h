#pragma once

// The only code that calls libatspi and GObject. It runs in the
// accessibility reader, a process of its own: libatspi attaches its
// connections to applications to the default GLib main context, which the
// program's own Qt event loop iterates, so inside the program the library
// would be dispatched by two threads at once, and an application that stops
// answering would hold the program's main thread with it.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/x11/AtspiReaderProtocol.h"

struct _AtspiAccessible;
struct _GError;
struct DBusConnection;

namespace quillet {

class LibAtspi final {
public:
    struct Said {
        int level = 0;
        std::string text;
    };

    LibAtspi() = default;
    ~LibAtspi();
    LibAtspi(const LibAtspi&) = delete;
    LibAtspi& operator=(const LibAtspi&) = delete;

    // Reaches the accessibility bus; what libatspi said while it tried goes
    // to `said`.
    bool connect(std::vector<Said>& said);
    // The bus reached went away (its daemon ended, to be started again at
    // another address). libatspi then reaches the new one by itself, but
    // keeps what it knew, the desktop included, on the old one, and reads
    // nothing more: a reader of its own has to take over.
    bool busGone() const;

    struct Children {
        // Those the application shows in it: a hidden one is none of its
        // commands.
        std::vector<std::uint64_t> objects;
        // None, and the object opens a menu all the same: one the
        // application fills only as it opens.
        bool opensMenu = false;
    };

    struct MenuBar {
        std::uint64_t bar = 0;
        // The desktop's list of programs was read whole, and none of them
        // is the process asked about.
        bool notListed = false;
    };

    // Objects are handed out by number, one number per object for as long
    // as the program holds it; 0 is none.
    MenuBar menuBar(std::int32_t pid, double timeout);
    std::optional<Children> children(std::uint64_t object, double timeout);
    bool isPopupMenu(std::uint64_t object, double timeout);
    std::optional<std::string> name(std::uint64_t object, double timeout);
    std::optional<bool> isEnabled(std::uint64_t object, double timeout);
    std::optional<std::string> keyBinding(std::uint64_t object, double timeout);
    // Whether the window `object` lies in says it is active: the
    // application counts it as holding the keyboard focus.
    std::optional<bool> isWindowActive(std::uint64_t object, double timeout);
    struct Press {
        AtspiReaderProtocol::PressResult result = AtspiReaderProtocol::PressResult::invalidElement;
        // The process of the application pressed; 0 when not known.
        std::int32_t application = 0;
        // The connection it was pressed over went to the keeper.
        bool handedOver = false;
    };
    // The connection the press goes over, one opened for it alone where
    // the application offers connections of its own, is handed over
    // `keeperChannel` first (see PressKeeperProtocol).
    Press press(std::uint64_t object, double timeout, int keeperChannel);
    // The program holds these no longer.
    void release(const std::vector<std::uint64_t>& objects);

    // The time-out libatspi gives a request made with `timeout`.
    static double effectiveTimeout(double timeout);

    // Whether the application let a request go unanswered in its time since
    // this was last reset.
    bool wasLate() const { return late_; }
    void resetLate() { late_ = false; }

private:
    std::uint64_t handOut(_AtspiAccessible* object);
    _AtspiAccessible* find(std::uint64_t id) const;
    // Frees `error`; true when there was one. A request that timed out
    // marks the operation late.
    bool failed(_GError* error);
    AtspiReaderProtocol::PressResult pressResultOf(_GError* error);
    // Whether the application keeps `child` out of the menu it lies in;
    // an answer too late marks the operation late.
    bool isHidden(_AtspiAccessible* child);
    // Whether the window says it is active, read afresh.
    std::optional<bool> isActive(_AtspiAccessible* window, double timeout);
    // The address of the application's own connections for readers: empty
    // when it offers none, absent when it did not say in time.
    std::optional<std::string> ownAddress(const char* busName, double timeout);

    std::unordered_map<std::uint64_t, _AtspiAccessible*> objects_;
    std::unordered_map<_AtspiAccessible*, std::uint64_t> ids_;
    std::uint64_t nextId_ = 1;
    bool late_ = false;
    DBusConnection* bus_ = nullptr;
    // By the application's name on the bus, which no other takes while the
    // bus lives.
    std::unordered_map<std::string, std::string> addresses_;
};

}  // namespace quillet
