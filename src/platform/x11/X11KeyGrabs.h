#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>

#include "models/HeldTrigger.h"

typedef struct _XDisplay Display;
struct xcb_connection_t;

namespace quillet {

class X11FreezeWatch;

// Passive key grabs on the root window, taken on Qt's own X connection, and
// the key events they bring. The hotkey service and the keyboard tap share
// one instance: X lets a client grab a combination once, and the tap must see
// a key event before the hotkey service does. Main thread only.
//
// A grab is checked with xcb's checked requests, whose errors come back to
// the request alone: Xlib's error handler is process-wide, and swapping it
// around a grab would catch the errors of every other connection meanwhile.
//
// X refuses a passive grab only where it collides with another of the same
// kind: a core grab is taken beside another client's XInput2 grab of the
// same keys (GNOME's window manager holds its bindings so), and the keys then
// go to whichever of the two was taken last, until the other program takes
// its own again. Such a combination is held elsewhere all the same: before a
// core grab, an XInput2 grab of the same is tried and let go at once; the
// server tells its refusals in the reply, not as errors. The same look, made
// later beside the core grab, finds a program that took the keys since: a
// window manager that started after Quillet took its own.
//
// A look takes a grab for a moment, and a key pressed in that moment goes
// to it. What a look at a combination of Quillet's own catches is handed on
// as its core grab would have; a look at the Super key alone is taken so
// that the server holds what it catches and then hands it on as if the look
// had not been there, to the focused window or whoever else asks for it.
//
// Every key pressed through it is released through it exactly once. When the
// release went to another client (a keyboard grab taken and dropped while the
// key was down), the raw XInput2 release stands in for it; otherwise the next
// press would look like a repeat of the old one.
class X11KeyGrabs final : public QAbstractNativeEventFilter {
public:
    // Core modifier bits of the combinations grabbed: Shift, Control, Mod1 (Alt)
    // and Mod4 (Super).
    static constexpr unsigned shiftMask = 1U << 0;
    static constexpr unsigned controlMask = 1U << 2;
    static constexpr unsigned altMask = 1U << 3;
    static constexpr unsigned superMask = 1U << 6;
    static constexpr unsigned comboMask = shiftMask | controlMask | altMask | superMask;

    struct KeyEvent {
        bool press = true;
        int xKeycode = 0;
        // The modifier state before the key, lock bits removed.
        unsigned modifiers = 0;
        // A press the keyboard's auto-repeat made while the key was held.
        // The server repeats a held key to whoever grabs it now, so a grab
        // taken while the key is down gets presses whose real press went
        // elsewhere.
        bool repeat = false;
    };
    // Returns true to keep the event from listeners further down and from Qt.
    using Listener = std::function<bool(const KeyEvent& event)>;

    // Command is Super, Option is Alt. Fn has no X modifier: nothing.
    static std::optional<unsigned> modifiersOf(std::int64_t carbonModifiers);
    // X modifiers as the flags of keyboard events.
    static std::uint64_t eventFlagsOf(unsigned modifiers);

    // Without an X11 connection (another platform plugin) every grab fails.
    // `freezes`, when given, is told the keys grabbed: each of their grabs
    // freezes the keyboard as it takes a press.
    explicit X11KeyGrabs(std::shared_ptr<X11FreezeWatch> freezes = nullptr);
    ~X11KeyGrabs() override;
    X11KeyGrabs(const X11KeyGrabs&) = delete;
    X11KeyGrabs& operator=(const X11KeyGrabs&) = delete;

    bool hasDisplay() const { return display_ != nullptr; }

    enum class GrabResult {
        grabbed,
        // Another client holds the combination, through either kind of
        // passive grab.
        heldElsewhere,
        // Another client holds the Super key alone and the combination has
        // Super: that grab takes the whole keyboard as Super goes down, so
        // the rest of the combination never comes here.
        superKeyHeldElsewhere,
        // No display, or X refused it for another reason.
        failed,
    };
    // What another client holds, for the two results that say so.
    static std::optional<TriggerHold> holdOf(GrabResult result);

    // Grabs the combination whatever the state of Caps Lock and Num Lock.
    // Grabs are counted: the combination is let go when the last holder
    // ungrabs it.
    GrabResult grab(int xKeycode, unsigned modifiers);
    void ungrab(int xKeycode, unsigned modifiers);
    // Asks again whether a combination grabbed here still comes here, or
    // whether another client has taken it since beside this one's grab, or
    // the Super key alone. The grab stays either way: its holders let it go.
    // `failed` for a combination not grabbed here.
    GrabResult recheck(int xKeycode, unsigned modifiers);

    // Listeners are asked in ascending order of `order` until one keeps the event.
    int addListener(int order, Listener listener);
    void removeListener(int id);
    // A grab freezes the keyboard as it takes a press, so that nothing typed
    // after a trigger goes anywhere before the program has read it; once
    // the listeners have seen the press it goes on, unless one of them calls
    // this meanwhile: it has the keyboard then, and lets it go itself.
    void keepKeyboardFrozen() { keepFrozen_ = true; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Where the pointer was, in the screens' device pixels, when the key a
    // listener kept last went down, while that key is held.
    std::optional<QPoint> pointerAtHeldTrigger() const;

private:
    struct HeldKey {
        unsigned modifiers = 0;
        bool wentUp = false;
    };
    // What a look does with a key pressed while its grab is in place.
    enum class Catch {
        // Takes it, for a combination this program grabs itself.
        keep,
        // Has the server hand it on as if there had been no look.
        handOn,
    };
    std::vector<unsigned> lockVariants() const;
    std::vector<unsigned> withLockVariants(unsigned modifiers) const;
    // Grabs every lock variant, or none of them.
    GrabResult grabVariants(int xKeycode, unsigned modifiers);
    void ungrabVariants(int xKeycode, unsigned modifiers);
    bool heldThroughXInput(int xKeycode, const std::vector<unsigned>& states, Catch caught);
    bool heldThroughCoreGrab(int xKeycode, const std::vector<unsigned>& states);
    bool superKeyHeldElsewhere();
    // The master keyboards, which a look that hands keys on lets go.
    const std::vector<int>& masterKeyboards();
    bool dispatch(const KeyEvent& event);
    // A key event of one of this program's grabs, core or XInput2.
    bool handleGrabbedKey(bool press, int xKeycode, unsigned modifiers, std::uint32_t time,
                          std::optional<QPoint> pointer);
    bool handleCoreKey(const KeyEvent& event);
    void handleRawKey(bool press, int xKeycode, std::uint32_t time);
    bool isRepeat(int xKeycode, std::uint32_t time) const;
    void releaseIfLost(int xKeycode);
    void tellFreezeWatch();

    std::shared_ptr<X11FreezeWatch> freezes_;
    Display* display_ = nullptr;
    // The same connection as display_, for the requests that are checked.
    xcb_connection_t* connection_ = nullptr;
    unsigned long root_ = 0;
    std::map<std::pair<int, unsigned>, int> grabCounts_;
    // What the last look at the Super key alone found.
    bool superKeyHeldElsewhere_ = false;
    struct Entry {
        int order;
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextListenerId_ = 1;
    // XInput2 is there: its raw key events come, and its grabs are asked.
    bool rawKeys_ = false;
    std::optional<std::vector<int>> masterKeyboards_;
    // Keys whose press was passed on and whose release was not yet.
    std::map<int, HeldKey> held_;
    // Keys released on their raw event, with the listeners' answer, for the
    // core release that may still follow.
    std::map<int, bool> releasedEarly_;
    // Keys down since a raw press seen, with its time: a core press made by
    // the key going down carries the same time, an auto-repeated one a later
    // time. Raw events do not come while this client grabs the keyboard, so
    // a press without one is taken as a real press.
    std::map<int, std::uint32_t> downSince_;
    // The key a listener kept last, while it is held, and where the pointer
    // was as it went down.
    struct HeldTrigger {
        int xKeycode = 0;
        QPoint pointer;
    };
    std::optional<HeldTrigger> heldTrigger_;
    // Owns the checks posted after raw releases.
    QObject context_;
    bool keepFrozen_ = false;
};

}  // namespace quillet
