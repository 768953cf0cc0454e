#include "platform/x11/X11KeyboardHold.h"

#include <cstdlib>
#include <vector>

#include <QGuiApplication>

#include "logging/PieLog.h"
#include "models/VirtualKeyCodes.h"
#include "platform/x11/X11KeyGrabs.h"
#include "platform/x11/X11Ungrabs.h"

// Xlib defines names (None, Bool, Status …) that clash with Qt: it comes last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

namespace quillet {

namespace {

// The window manager maps the pie a moment after it is shown, and the
// trigger's own grab may still be active: a refused grab is retried for up to
// half a second.
constexpr double grabRetryInterval = 0.01;
constexpr int grabAttempts = 50;

// Holds whose taker is still worth knowing: their keys may still wait on the
// main queue.
constexpr std::uint64_t rememberedHolds = 16;

using Grab = X11FreezeWatch::Grab;

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

QString lookUpText(Display* display, unsigned keycode, unsigned state) {
    XKeyEvent key{};
    key.type = KeyPress;
    key.display = display;
    key.keycode = keycode;
    key.state = state;
    char buffer[32];
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&key, buffer, sizeof buffer, &symbol, nullptr);
    return QString::fromLatin1(buffer, length);
}

// The keys the server has down now.
std::set<unsigned> keysDownOnTheServer(Display* dpy) {
    std::set<unsigned> down;
    if (!dpy) return down;
    char keys[32] = {};
    XQueryKeymap(dpy, keys);
    for (unsigned code = 0; code < 256; ++code)
        if (keys[code / 8] & (1 << (code % 8))) down.insert(code);
    return down;
}

// The core modifier bits each modifier key sets.
std::map<unsigned, unsigned> modifierKeysOnTheServer(Display* dpy) {
    std::map<unsigned, unsigned> modifierKeys;
    XModifierKeymap* map = dpy ? XGetModifierMapping(dpy) : nullptr;
    if (!map) return modifierKeys;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + k];
            if (code != 0) modifierKeys[code] |= 1u << modifier;
        }
    }
    XFreeModifiermap(map);
    return modifierKeys;
}

std::uint64_t modifierFlagsOf(const std::set<unsigned>& down, const std::map<unsigned, unsigned>& modifierKeys) {
    unsigned state = 0;
    for (const auto& [code, bits] : modifierKeys)
        if (down.contains(code)) state |= bits;
    return X11KeyGrabs::eventFlagsOf(state);
}

}  // namespace

X11KeyboardHold::X11KeyboardHold(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<X11FreezeWatch> freezes,
                                 Listener listener)
    : scheduler_(std::move(scheduler)), freezes_(std::move(freezes)), listener_(std::move(listener)) {
    if (freezes_) letGoesSeen_ = freezes_->letGoes();
}

X11KeyboardHold::~X11KeyboardHold() {
    *alive_ = false;
    for (auto& [taker, state] : takers_) state.retry.cancel();
    if (keyboard_ != Keyboard::free) letGoOfKeyboard();
    xcb_connection_t* connection = qtConnection();
    if (noteWindow_ != 0 && connection) {
        xcb_destroy_window(connection, noteWindow_);
        xcb_flush(connection);
    }
}

Display* X11KeyboardHold::display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

void X11KeyboardHold::addTaker(Taker taker, std::uint64_t window) {
    Display* dpy = display();
    if (!dpy) return;
    // Without this X sends a release before every repeated press, and a held
    // key would look like a stream of new presses. It holds for the
    // connection's life, and asking costs a round trip to the server.
    if (!detectableAutoRepeat_) detectableAutoRepeat_ = XkbSetDetectableAutoRepeat(dpy, True, nullptr);
    takers_[taker] = {window, {}};
    takerWindows_.insert(window);
    catchUpWithFreezeWatch();
    if (keyboard_ == Keyboard::held) takeHold(taker);
    else tryGrab(taker, grabAttempts);
}

void X11KeyboardHold::removeTaker(Taker taker) {
    const auto found = takers_.find(taker);
    if (found == takers_.end()) return;
    found->second.retry.cancel();
    takers_.erase(found);
    if (lostTakers_.erase(taker) > 0 && lostTakers_.empty() && keyboard_ == Keyboard::free) orderedModifiers_.reset();
    catchUpWithFreezeWatch();
    const auto holdTaker = holdTakers_.find(hold_);
    const bool tookHold = keyboard_ == Keyboard::held && !holdPending_ && holdTaker != holdTakers_.end() &&
                          holdTaker->second == taker;
    // A hold whose trigger's turn is still to come waits for it.
    if (tookHold || (keyboard_ == Keyboard::taken && owner_ == taker)) releaseKeyboard();
}

void X11KeyboardHold::tryGrab(Taker taker, int attemptsLeft) {
    auto found = takers_.find(taker);
    Display* dpy = display();
    if (found == takers_.end() || !dpy) return;
    X11FreezeWatch::Change change(freezes_.get());
    catchUpWithFreezeWatch();
    // Keys already down (the trigger's, typically) only repeat from here on.
    // Read before the grab: a key pressed after it comes here as a press.
    std::optional<std::set<unsigned>> before;
    if (keyboard_ == Keyboard::free) {
        if (modifierKeys_.empty()) modifierKeys_ = modifierKeysOnTheServer(dpy);
        before = keysDownOnTheServer(dpy);
    }
    // Taken from a hold, the grab lets the keys the server kept come here.
    const int status = XGrabKeyboard(dpy, static_cast<Window>(found->second.window), False, GrabModeAsync,
                                     GrabModeAsync, CurrentTime);
    XFlush(dpy);
    if (status == GrabSuccess) {
        if (before) {
            // A modifier let go between the look and the grab went to the
            // window in front, and no key event here will tell it: the
            // modifiers are those the server holds once the grab is in place.
            pressedKeycodes_ = std::move(*before);
            startSession(modifierFlagsOf(keysDownOnTheServer(dpy), modifierKeys_));
        }
        keyboard_ = Keyboard::taken;
        owner_ = taker;
        change.set(Grab::taken);
        return;
    }
    if (attemptsLeft <= 1) {
        qCWarning(PieLog::ui(), "Could not take the keyboard for the pie (X status %d)", status);
        if (keyboard_ == Keyboard::held && !holdPending_) letGoOfKeyboard();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    found->second.retry = scheduler_->postAfter(grabRetryInterval, [this, alive, taker, attemptsLeft] {
        if (auto live = alive.lock(); live && *live) tryGrab(taker, attemptsLeft - 1);
    });
}

bool X11KeyboardHold::holdForTrigger(std::int64_t keyCode, std::uint64_t modifierFlags) {
    Display* dpy = display();
    xcb_connection_t* connection = qtConnection();
    if (!dpy || !connection) return false;
    X11FreezeWatch::Change change(freezes_.get());
    catchUpWithFreezeWatch();
    // A trigger read before the note of a let-go came before it: the keys
    // typed after it have gone where they would have gone, and a hold now
    // would keep what is typed from here on for a pie that is long overdue.
    if (freezes_ && freezes_->behindLetGo()) return false;
    if (keyboard_ != Keyboard::held) {
        // The trigger's own passive grab, or the open pie's, becomes one that
        // freezes the keyboard: the server keeps what is typed from here on.
        // The trigger's grab is this client's, so nothing can refuse this
        // one, and the pie's first frame need not wait for the answer.
        xcb_discard_reply(connection,
                          xcb_grab_keyboard(connection, 0, static_cast<xcb_window_t>(DefaultRootWindow(dpy)),
                                            XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC)
                              .sequence);
        xcb_flush(connection);
        // Keys down before the trigger went up to whoever had them then; the
        // modifiers held are the trigger's.
        if (keyboard_ == Keyboard::free) {
            pressedKeycodes_.clear();
            startSession(modifierFlags);
        }
        keyboard_ = Keyboard::held;
        change.set(Grab::frozen);
    }
    // A grab tried meanwhile would let the keyboard go on before the trigger's turn.
    for (auto& [taker, state] : takers_) state.retry.cancel();
    if (const auto xKeycode = VirtualKeyCodes::toXKeycode(keyCode)) pressedKeycodes_.insert(*xKeycode);
    const std::uint64_t hold = ++hold_;
    holdPending_ = true;
    std::erase_if(holdTakers_, [hold](const auto& taken) { return taken.first + rememberedHolds < hold; });
    // Queued after what the trigger's listeners queued, and again after what
    // that queued: a trigger may be reported on one turn of the main queue
    // (the keyboard tap's are) and routed to its pie on the next.
    std::weak_ptr<bool> alive = alive_;
    scheduler_->post([this, alive, hold] {
        if (auto live = alive.lock(); !live || !*live) return;
        scheduler_->post([this, alive, hold] {
            if (auto live = alive.lock(); live && *live) endHold(hold);
        });
    });
    return true;
}

void X11KeyboardHold::endHold(std::uint64_t hold) {
    catchUpWithFreezeWatch();
    if (hold != hold_ || !holdPending_) return;
    holdPending_ = false;
    if (takers_.empty()) letGoOfKeyboard();
    else takeHold(takers_.rbegin()->first);
}

void X11KeyboardHold::takeHold(Taker taker) {
    holdPending_ = false;
    holdTakers_[hold_] = taker;
    tryGrab(taker, grabAttempts);
}

void X11KeyboardHold::letGoOfKeyboard() {
    X11FreezeWatch::Change change(freezes_.get());
    for (auto& [taker, state] : takers_) state.retry.cancel();
    // Whatever comes next may be a key made for the window in front (a
    // keystroke item) or another program taking the keyboard: the grab
    // must have ended by then.
    X11Ungrabs::keyboard();
    change.set(Grab::none);
    keyboard_ = Keyboard::free;
    owner_ = 0;
    holdPending_ = false;
    orderedModifiers_.reset();
}

// A trigger may be on its way under the pie's grab while the pie closes: the
// server sent it, this program has not read it yet. Let go at once, and what
// is typed after it would reach the window in front before the trigger's
// hold is taken. The keyboard is frozen instead until every event sent before
// has been read.
void X11KeyboardHold::releaseKeyboard() {
    Display* dpy = display();
    if (keyboard_ == Keyboard::free || !dpy) return;
    X11FreezeWatch::Change change(freezes_.get());
    if (keyboard_ == Keyboard::taken &&
        XGrabKeyboard(dpy, DefaultRootWindow(dpy), False, GrabModeAsync, GrabModeSync, CurrentTime) != GrabSuccess) {
        letGoOfKeyboard();
        return;
    }
    for (auto& [taker, state] : takers_) state.retry.cancel();
    keyboard_ = Keyboard::held;
    change.set(Grab::frozen);
    holdPending_ = false;
    const std::uint64_t hold = ++hold_;
    if (!askForDrainNote(hold)) letGoOfKeyboard();
}

bool X11KeyboardHold::askForDrainNote(std::uint64_t hold) {
    xcb_connection_t* connection = qtConnection();
    Display* dpy = display();
    if (!connection || !dpy) return false;
    if (noteWindow_ == 0) {
        static constexpr char name[] = "_QUILLET_PIE_KEYS_READ";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (!atom) return false;
        noteType_ = atom->atom;
        std::free(atom);
        noteWindow_ = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, noteWindow_,
                          static_cast<xcb_window_t>(DefaultRootWindow(dpy)), -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // Sent to a window of this client with no event mask, it comes back to
    // this client alone.
    xcb_client_message_event_t note{};
    note.response_type = XCB_CLIENT_MESSAGE;
    note.format = 32;
    note.window = noteWindow_;
    note.type = noteType_;
    note.data.data32[0] = static_cast<std::uint32_t>(hold);
    xcb_send_event(connection, 0, noteWindow_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&note));
    xcb_flush(connection);
    return true;
}

void X11KeyboardHold::startSession(std::uint64_t modifierFlags) {
    ++session_;
    orderedModifiers_ = modifierFlags;
    // Read at the first hold and after the keyboard's mapping changed.
    if (modifierKeys_.empty()) modifierKeys_ = modifierKeysOnTheServer(display());
}

// The watch lets go of the hold or of a taker's grab: the server has no grab
// of this program's since. What the hold kept, and what was typed after, has
// gone where it would have gone, the modifiers' releases too, and keys the
// grab sent before are read with the keyboard free, for no taker; those read
// before and not yet handed on are dropped. A pie open then is over unless
// the user still holds its modifiers: a busy moment (a first frame drawn
// under load) must not take a pie from a hand still on the hotkey. One that
// is over is told so, and until it goes the modifiers stay as its keys left
// them, so that a release made for another program chooses nothing in it.
// A pie still held, or still to open for a trigger, takes the keyboard
// afresh, as one that opens with no hold does.
void X11KeyboardHold::catchUpWithFreezeWatch() {
    if (!freezes_ || freezes_->letGoes() == letGoesSeen_) return;
    letGoesSeen_ = freezes_->letGoes();
    if (keyboard_ == Keyboard::free) return;
    for (auto& [taker, state] : takers_) state.retry.cancel();
    keyboard_ = Keyboard::free;
    owner_ = 0;
    holdPending_ = false;
    ++session_;
    // A repeat of a trigger's key held through the stall sets off its
    // passive grab again, which keeps back what was let go of after it: the
    // modifiers are read once that grab has ended and the keys it kept have
    // gone on. A trigger pressed since, as the thread runs again, froze the
    // keyboard for the pie it opens: ending that grab would hand its quick
    // keys and its modifiers' releases to the window in front. The pie open
    // before is over then, whatever is held: the hand has moved on to the
    // next trigger.
    const bool triggerSince = freezes_->heardPressSinceLetGo();
    if (!takers_.empty() && !triggerSince) X11Ungrabs::keyboard();
    if (takers_.empty() || (!triggerSince && modifiersStillHeld())) {
        orderedModifiers_.reset();
        if (takers_.empty()) return;
        const Taker latest = takers_.rbegin()->first;
        std::weak_ptr<bool> alive = alive_;
        takers_.rbegin()->second.retry = scheduler_->postAfter(0, [this, alive, latest] {
            if (auto live = alive.lock(); live && *live && keyboard_ == Keyboard::free) tryGrab(latest, grabAttempts);
        });
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    for (const auto& [taker, state] : takers_) {
        lostTakers_.insert(taker);
        scheduler_->post([this, alive, taker] {
            if (auto live = alive.lock(); live && *live && lostTakers_.contains(taker) && listener_.lost)
                listener_.lost(taker);
        });
    }
}

bool X11KeyboardHold::modifiersStillHeld() const {
    if (!orderedModifiers_ || *orderedModifiers_ == 0) return false;
    Display* dpy = display();
    const std::uint64_t now =
        modifierFlagsOf(keysDownOnTheServer(dpy), modifierKeys_.empty() ? modifierKeysOnTheServer(dpy) : modifierKeys_);
    return (now & *orderedModifiers_) == *orderedModifiers_;
}

std::uint64_t X11KeyboardHold::currentModifierFlags() const {
    if ((keyboard_ != Keyboard::free || !lostTakers_.empty()) && orderedModifiers_) return *orderedModifiers_;
    Display* dpy = display();
    return modifierFlagsOf(keysDownOnTheServer(dpy), modifierKeys_.empty() ? modifierKeysOnTheServer(dpy) : modifierKeys_);
}

X11KeyboardHold::Read X11KeyboardHold::read(const void* message) {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & ~0x80;
    catchUpWithFreezeWatch();
    if (type == XCB_MAPPING_NOTIFY) {
        modifierKeys_.clear();
        return Read::passed;
    }
    if (type == XCB_CLIENT_MESSAGE && noteWindow_ != 0) {
        const auto* note = static_cast<const xcb_client_message_event_t*>(message);
        if (note->window != noteWindow_ || note->type != noteType_) return Read::passed;
        // Every key sent before the pie closed has been read, and no trigger
        // among them took the keyboard.
        const std::uint64_t hold = note->data.data32[0];
        if (keyboard_ == Keyboard::held && !holdPending_ && static_cast<std::uint32_t>(hold_) == hold &&
            !holdTakers_.contains(hold_))
            letGoOfKeyboard();
        return Read::consumed;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return Read::passed;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    // Under this client's grab every key comes here, to a taker's window, or
    // to the root window when it came in the moment before a hold.
    if (keyboard_ == Keyboard::free || (key->event != key->root && !takerWindows_.contains(key->event)))
        return Read::passed;
    readKey(message, type == XCB_KEY_PRESS);
    return Read::key;
}

unsigned X11KeyboardHold::stateIgnoringModifiers(unsigned coreState) {
    // XKB keeps the active layout's group in bits 13 and 14 of a core state.
    constexpr unsigned groupBits = 0x6000;
    return coreState & (ShiftMask | LockMask | groupBits);
}

// A key event's state is the modifiers before it: a modifier key changes
// them itself.
std::uint64_t X11KeyboardHold::modifierFlagsAfter(unsigned keycode, unsigned coreState, bool press) const {
    unsigned after = coreState;
    if (const auto bits = modifierKeys_.find(keycode); bits != modifierKeys_.end())
        after = press ? (after | bits->second) : (after & ~bits->second);
    return X11KeyGrabs::eventFlagsOf(after);
}

void X11KeyboardHold::readKey(const void* message, bool press) {
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    Display* dpy = display();
    HeldKey held;
    PieKeyEvent& event = held.event;
    event.type = press ? PieKeyEvent::Type::keyDown : PieKeyEvent::Type::keyUp;
    event.keyCode = VirtualKeyCodes::fromXKeycode(key->detail).value_or(-1);
    event.modifierFlags = X11KeyGrabs::eventFlagsOf(key->state);
    if (dpy) {
        event.characters = lookUpText(dpy, key->detail, key->state);
        event.charactersIgnoringModifiers =
            lookUpText(dpy, key->detail, stateIgnoringModifiers(key->state));
    }
    // X11 repeats a held key as further presses; only the first one counts.
    if (press) event.isRepeat = !pressedKeycodes_.insert(key->detail).second;
    else pressedKeycodes_.erase(key->detail);
    if (keyboard_ == Keyboard::held) held.hold = hold_;
    else held.taker = owner_;
    held.modifierFlags = modifierFlagsAfter(key->detail, key->state, press);
    held.session = session_;

    std::weak_ptr<bool> alive = alive_;
    scheduler_->post([this, alive, held] {
        if (auto live = alive.lock(); live && *live) deliver(held);
    });
}

void X11KeyboardHold::deliver(const HeldKey& key) {
    std::optional<Taker> target = key.taker;
    if (!target)
        if (const auto taker = holdTakers_.find(key.hold); taker != holdTakers_.end()) target = taker->second;
    if (target && lostTakers_.contains(*target)) return;
    if (target && takers_.contains(*target) && listener_.key) listener_.key(*target, key.event);
    // The handler may have let the keyboard go: the keys of that grab no
    // longer say what is held.
    if (key.session != session_ || !orderedModifiers_ || *orderedModifiers_ == key.modifierFlags) return;
    orderedModifiers_ = key.modifierFlags;
    if (listener_.modifiers) listener_.modifiers(key.modifierFlags);
}

}  // namespace quillet
