#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/PieWindowSystem.h"
#include "platform/Scheduler.h"
#include "platform/x11/X11FreezeWatch.h"

typedef struct _XDisplay Display;

namespace quillet {

// The keyboard grab of Qt's own X connection (the one the hotkeys' passive
// grabs use) for the pie's windows, and the hold that keeps the keys typed
// after a trigger for the pie it opens. While the grab is taken every key
// comes here in order, and the modifiers are read from the keys themselves.
// A trigger's hold is a grab that freezes the keyboard: the server keeps
// what is typed until a pie's grab takes it, or gives it to whoever would
// have had it when the grab goes. The grabs are told to the freeze watch,
// which lets go of one the main thread leaves too long; the grab then starts
// afresh. Main thread only.
class X11KeyboardHold final {
public:
    // A window that takes the keyboard, as its key monitor's token.
    using Taker = PieWindowSystem::MonitorToken;
    // Keys read under the grab, on the turn after they were read.
    struct Listener {
        // For the taker the key was meant for: the one holding the grab
        // then, or whichever took the hold it came in.
        std::function<void(Taker, const PieKeyEvent&)> key;
        // The modifiers as the keys handed on leave them, when that changed.
        std::function<void(std::uint64_t modifierFlags)> modifiers;
        // The freeze watch let go of the taker's keyboard: on the turn after
        // that is known, and nothing more comes for it.
        std::function<void(Taker)> lost;
    };

    // `freezes` may be null: nothing then lets go of a grab the main thread
    // leaves.
    X11KeyboardHold(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<X11FreezeWatch> freezes, Listener listener);
    ~X11KeyboardHold();
    X11KeyboardHold(const X11KeyboardHold&) = delete;
    X11KeyboardHold& operator=(const X11KeyboardHold&) = delete;

    // `window` takes the keyboard: the hold if there is one, else outright,
    // tried again for a moment while the window manager maps it.
    void addTaker(Taker taker, std::uint64_t window);
    // Gives the keyboard back when the taker has it or took the hold.
    void removeTaker(Taker taker);
    bool holdForTrigger(std::int64_t keyCode, std::uint64_t modifierFlags);
    // While the grab is this program's, as the keys handed on leave them.
    std::uint64_t currentModifierFlags() const;
    bool isFree() const { return keyboard_ == Keyboard::free && lostTakers_.empty(); }
    // Takes in what the freeze watch let go of meanwhile; done before
    // anything else at each event read, and by every step of the hold.
    void catchUpWithFreezeWatch();

    enum class Read {
        // Not the hold's.
        passed,
        // A key under the grab, read for its taker; others may read it too.
        key,
        // The hold's own note: nobody else's business.
        consumed,
    };
    // Looks at an xcb event Qt hands to native event filters.
    Read read(const void* xcbEvent);

    // The state a key's text is looked up with when its modifiers are to be
    // ignored: Shift and Caps Lock stay, and so does the keyboard layout.
    static unsigned stateIgnoringModifiers(unsigned coreState);

private:
    // Who the keyboard grab of this client is for.
    enum class Keyboard {
        // No grab: keys go to the focused window.
        free,
        // Frozen for a trigger, until a taker's grab takes it, or for the
        // keys sent before a pie closed to be read.
        held,
        // Grabbed for the taker `owner_`.
        taken,
    };
    struct HeldKey {
        PieKeyEvent event;
        std::optional<Taker> taker;
        std::uint64_t hold = 0;
        // The modifiers once the key has moved, and the grab it came under.
        std::uint64_t modifierFlags = 0;
        std::uint64_t session = 0;
    };

    static Display* display();
    void tryGrab(Taker taker, int attemptsLeft);
    // The hold's taker is `taker`; the keyboard stays frozen until its grab
    // is taken.
    void takeHold(Taker taker);
    void endHold(std::uint64_t hold);
    // Lets go of the grab: what the server kept goes where it would have.
    void letGoOfKeyboard();
    // Whether every modifier the pie's keys left down is down on the server now.
    bool modifiersStillHeld() const;
    // The same once the keys that came under the grab have all been read: a
    // trigger among them holds the keyboard for its pie instead.
    void releaseKeyboard();
    // Sends the server a note that comes back after every event it sent
    // before; false when it cannot.
    bool askForDrainNote(std::uint64_t hold);
    // From here on every key comes here in order, and these are held.
    void startSession(std::uint64_t modifierFlags);
    void readKey(const void* event, bool press);
    void deliver(const HeldKey& key);
    std::uint64_t modifierFlagsAfter(unsigned keycode, unsigned coreState, bool press) const;

    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<X11FreezeWatch> freezes_;
    Listener listener_;
    // Each taker's window, and the retry of a grab it could not take yet.
    struct TakerState {
        std::uint64_t window = 0;
        ScheduledTask retry;
    };
    std::map<Taker, TakerState> takers_;
    // Takers whose keyboard the freeze watch let go of, until they go.
    std::set<Taker> lostTakers_;
    Keyboard keyboard_ = Keyboard::free;
    Taker owner_ = 0;
    // The latest hold, whether its trigger's turn is still to come, and the
    // takers of the latest few.
    std::uint64_t hold_ = 0;
    bool holdPending_ = false;
    std::map<std::uint64_t, Taker> holdTakers_;
    // Counts the stretches during which every key comes here.
    std::uint64_t session_ = 0;
    // The modifiers as the keys handed on so far leave them, while they all
    // come here.
    std::optional<std::uint64_t> orderedModifiers_;
    // The let-goes of the freeze watch taken in.
    std::uint32_t letGoesSeen_ = 0;
    // The window the drain notes are sent to, and their type.
    std::uint32_t noteWindow_ = 0;
    std::uint32_t noteType_ = 0;
    // Core modifier bits of each modifier key; empty until read.
    std::map<unsigned, unsigned> modifierKeys_;
    // The takers' windows: keys for them are the pie's.
    std::set<std::uint64_t> takerWindows_;
    std::set<unsigned> pressedKeycodes_;
    bool detectableAutoRepeat_ = false;
    // Cleared on destruction so that posted tasks find nothing to do.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillet
