#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/Accessibility.h"

namespace quillet {

// An object of another application as the accessibility reader holds it for
// the program: good only while the reader that handed it out (`run`) runs.
struct AtspiObject {
    std::uint64_t run = 0;
    std::uint64_t id = 0;
};
// One handle per object for as long as it is held, so that handles of the
// same object compare equal.
using AtspiRef = std::shared_ptr<const AtspiObject>;

// Other applications' menu bars as libatspi reads them. Not thread-safe:
// callers take one lock around every call but stop(). Each call blocks until
// the application answers or its time-out passes.
class AtspiLibrary {
public:
    virtual ~AtspiLibrary() = default;

    // Connects to the accessibility bus; nothing else may be asked unless
    // this succeeded. After a failure it may be called again.
    virtual bool connect() = 0;
    // Whether the last connection still stands; once it does not, every
    // object it handed out is gone.
    virtual bool isConnected() const = 0;
    // Whether the last connection ended because the accessibility bus it
    // reached went away (its daemon ended, often to be served again at once
    // at another address).
    virtual bool lostTheBus() const = 0;

    struct MenuBar {
        AtspiRef bar;
        // The application let a request go unanswered in its time.
        bool late = false;
        // What reads the menus ended, or lost the bus, before it answered:
        // the application was not asked, and one started now may answer.
        bool readerLost = false;
        // The bus's list of programs was read, and none of them is this
        // process: the application was not asked.
        bool notListed = false;
    };
    // The menu bar of the application's active window, else of its first
    // window that has one.
    virtual MenuBar menuBar(std::int32_t pid, double timeout) = 0;

    struct Children {
        std::vector<AtspiRef> objects;
        // None, and the object opens a menu all the same: one that the
        // application fills only as it opens.
        bool opensMenu = false;
    };
    virtual std::optional<Children> children(const AtspiRef& object, double timeout) = 0;
    virtual bool isPopupMenu(const AtspiRef& object, double timeout) = 0;
    virtual std::optional<QString> name(const AtspiRef& object, double timeout) = 0;
    virtual std::optional<bool> isEnabled(const AtspiRef& object, double timeout) = 0;
    virtual std::optional<QString> keyBinding(const AtspiRef& object, double timeout) = 0;
    // Whether the window `object` lies in is active as its application
    // sees it; nothing where that cannot be told.
    virtual std::optional<bool> isWindowActive(const AtspiRef&, double) { return std::nullopt; }
    // Presses `object`, a command of the program `pid`'s.
    virtual Accessibility::Error press(const AtspiRef& object, std::int32_t pid, double timeout) = 0;

    // Ends what the library waits on, at once and for good: a call under
    // way returns, later ones fail. Any thread, without the callers' lock.
    virtual void stop() = 0;
};

}  // namespace quillet
