#include "platform/x11/X11KeyGrabs.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "models/ModifierMasks.h"
#include "platform/x11/X11FreezeWatch.h"
#include "platform/x11/X11RawKeyEvents.h"
#include "platform/x11/X11Ungrabs.h"
#include "logging/PieLog.h"

namespace quillet {

namespace {

QNativeInterface::QX11Application* qtX11() {
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

}  // namespace

std::optional<unsigned> X11KeyGrabs::modifiersOf(std::int64_t carbonModifiers) {
    if (carbonModifiers & HotkeyMask::function) return std::nullopt;
    unsigned modifiers = 0;
    if (carbonModifiers & HotkeyMask::command) modifiers |= superMask;
    if (carbonModifiers & HotkeyMask::shift) modifiers |= shiftMask;
    if (carbonModifiers & HotkeyMask::option) modifiers |= altMask;
    if (carbonModifiers & HotkeyMask::control) modifiers |= controlMask;
    return modifiers;
}

std::uint64_t X11KeyGrabs::eventFlagsOf(unsigned modifiers) {
    std::uint64_t flags = 0;
    if (modifiers & superMask) flags |= EventFlags::command;
    if (modifiers & shiftMask) flags |= EventFlags::shift;
    if (modifiers & altMask) flags |= EventFlags::option;
    if (modifiers & controlMask) flags |= EventFlags::control;
    return flags;
}

X11KeyGrabs::X11KeyGrabs(std::shared_ptr<X11FreezeWatch> freezes) : freezes_(std::move(freezes)) {
    if (auto* x11 = qtX11()) {
        display_ = x11->display();
        connection_ = x11->connection();
    }
    if (!display_ || !connection_) {
        display_ = nullptr;
        qCWarning(PieLog::hotkey(), "no X11 connection: global hotkeys are unavailable");
        return;
    }
    root_ = DefaultRootWindow(display_);
    // A held key then repeats as presses only, so a hold is one press and one
    // release.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    rawKeys_ = X11RawKeyEvents::shared().subscribe();
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->installNativeEventFilter(this);
}

X11KeyGrabs::~X11KeyGrabs() {
    if (!display_) return;
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->removeNativeEventFilter(this);
    if (rawKeys_) X11RawKeyEvents::shared().unsubscribe();
    for (const auto& [combination, count] : grabCounts_) ungrabVariants(combination.first, combination.second);
}

std::vector<unsigned> X11KeyGrabs::lockVariants() const {
    unsigned numLock = Mod2Mask;
    if (XModifierKeymap* map = XGetModifierMapping(display_)) {
        const KeyCode numLockKey = XKeysymToKeycode(display_, XK_Num_Lock);
        for (int modifier = 0; modifier < 8 && numLockKey; ++modifier)
            for (int k = 0; k < map->max_keypermod; ++k)
                if (map->modifiermap[modifier * map->max_keypermod + k] == numLockKey) numLock = 1U << modifier;
        XFreeModifiermap(map);
    }
    return {0, LockMask, numLock, LockMask | numLock};
}

std::optional<TriggerHold> X11KeyGrabs::holdOf(GrabResult result) {
    switch (result) {
    case GrabResult::heldElsewhere: return TriggerHold::combination;
    case GrabResult::superKeyHeldElsewhere: return TriggerHold::superKeyAlone;
    case GrabResult::grabbed:
    case GrabResult::failed: break;
    }
    return std::nullopt;
}

std::vector<unsigned> X11KeyGrabs::withLockVariants(unsigned modifiers) const {
    std::vector<unsigned> states;
    for (unsigned lock : lockVariants()) states.push_back(modifiers | lock);
    return states;
}

X11KeyGrabs::GrabResult X11KeyGrabs::grab(int xKeycode, unsigned modifiers) {
    if (!display_ || xKeycode < 8 || xKeycode > 255) return GrabResult::failed;
    const auto combination = std::pair{xKeycode, modifiers & comboMask};
    if (auto it = grabCounts_.find(combination); it != grabCounts_.end()) {
        ++it->second;
        return GrabResult::grabbed;
    }
    if ((combination.second & superMask) && superKeyHeldElsewhere()) return GrabResult::superKeyHeldElsewhere;
    const GrabResult result = grabVariants(xKeycode, combination.second);
    if (result == GrabResult::grabbed) {
        grabCounts_[combination] = 1;
        tellFreezeWatch();
    }
    return result;
}

X11KeyGrabs::GrabResult X11KeyGrabs::recheck(int xKeycode, unsigned modifiers) {
    const auto combination = std::pair{xKeycode, modifiers & comboMask};
    if (!display_ || !grabCounts_.contains(combination)) return GrabResult::failed;
    if ((combination.second & superMask) && superKeyHeldElsewhere()) return GrabResult::superKeyHeldElsewhere;
    // A core grab of the same cannot be taken beside this one's: only an
    // XInput2 grab may have come.
    return heldThroughXInput(xKeycode, withLockVariants(combination.second), Catch::keep) ? GrabResult::heldElsewhere
                                                                                          : GrabResult::grabbed;
}

X11KeyGrabs::GrabResult X11KeyGrabs::grabVariants(int xKeycode, unsigned modifiers) {
    const std::vector<unsigned> states = withLockVariants(modifiers);
    if (heldThroughXInput(xKeycode, states, Catch::keep)) return GrabResult::heldElsewhere;
    std::vector<xcb_void_cookie_t> cookies;
    for (unsigned state : states)
        cookies.push_back(xcb_grab_key_checked(connection_, 0, xcb_window_t(root_), std::uint16_t(state),
                                               xcb_keycode_t(xKeycode), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
    // Every variant is checked: another client may hold only the one with
    // Num Lock, and the combination then fails whenever Num Lock is on.
    GrabResult result = GrabResult::grabbed;
    for (const xcb_void_cookie_t& cookie : cookies) {
        xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
        if (!error) continue;
        // BadAccess is the expected refusal (another client holds the
        // combination); any other error leaves the key ungrabbed all the same.
        if (error->error_code == XCB_ACCESS) {
            if (result == GrabResult::grabbed) result = GrabResult::heldElsewhere;
        } else {
            qCWarning(PieLog::hotkey(), "grabbing key %d failed with X error %d", xKeycode, int(error->error_code));
            result = GrabResult::failed;
        }
        std::free(error);
    }
    // Leave no half grab behind: the variants that did succeed go too.
    if (result != GrabResult::grabbed) ungrabVariants(xKeycode, modifiers);
    return result;
}

// Each modifier state the server could not give is one another client holds.
// A key caught meanwhile comes as an XInput2 event, and from a grab that
// keeps it, until it goes up: nativeEventFilter() hands those on as core
// ones. A look that hands keys on takes a grab that freezes the keyboard at
// such a key, and replays it once the grab is let go.
bool X11KeyGrabs::heldThroughXInput(int xKeycode, const std::vector<unsigned>& states, Catch caught) {
    // Without XInput2 no client holds anything through it.
    if (!rawKeys_) return false;
    std::vector<XIGrabModifiers> sets;
    for (unsigned state : states) sets.push_back({static_cast<int>(state), 0});
    unsigned char bits[XIMaskLen(XI_KeyRelease)] = {};
    XISetMask(bits, XI_KeyPress);
    XISetMask(bits, XI_KeyRelease);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    // Both devices of the pair are frozen, and thawed together: for a grab
    // of every master device the server takes the keyboard's mode from the
    // paired device's, as it would for a pointer.
    const int mode = caught == Catch::keep ? XIGrabModeAsync : XIGrabModeSync;
    const int refused = XIGrabKeycode(display_, XIAllMasterDevices, xKeycode, Window(root_), mode, mode, False, &mask,
                                      static_cast<int>(sets.size()), sets.data());
    X11Ungrabs::xinputKey(display_, std::uint32_t(root_), xKeycode, states);
    if (caught == Catch::handOn) {
        // Nothing when the look caught nothing.
        for (const int keyboard : masterKeyboards()) XIAllowEvents(display_, keyboard, XIReplayDevice, CurrentTime);
        XFlush(display_);
    }
    if (refused < 0) qCWarning(PieLog::hotkey(), "asking XInput2 about key %d failed", xKeycode);
    return refused > 0;
}

// The same with a core grab, frozen at a key it catches and replayed.
bool X11KeyGrabs::heldThroughCoreGrab(int xKeycode, const std::vector<unsigned>& states) {
    std::vector<xcb_void_cookie_t> cookies;
    for (unsigned state : states)
        cookies.push_back(xcb_grab_key_checked(connection_, 0, xcb_window_t(root_), std::uint16_t(state),
                                               xcb_keycode_t(xKeycode), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
    bool held = false;
    for (const xcb_void_cookie_t& cookie : cookies) {
        xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
        if (!error) continue;
        if (error->error_code == XCB_ACCESS) held = true;
        else qCWarning(PieLog::hotkey(), "asking about key %d failed with X error %d", xKeycode, int(error->error_code));
        std::free(error);
    }
    X11Ungrabs::key(connection_, std::uint32_t(root_), xKeycode, states);
    // Nothing when the look caught nothing.
    xcb_allow_events(connection_, XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    return held;
}

const std::vector<int>& X11KeyGrabs::masterKeyboards() {
    if (masterKeyboards_) return *masterKeyboards_;
    masterKeyboards_.emplace();
    int count = 0;
    if (XIDeviceInfo* devices = XIQueryDevice(display_, XIAllMasterDevices, &count)) {
        for (int i = 0; i < count; ++i)
            if (devices[i].use == XIMasterKeyboard) masterKeyboards_->push_back(devices[i].deviceid);
        XIFreeDeviceInfo(devices);
    }
    return *masterKeyboards_;
}

void X11KeyGrabs::ungrabVariants(int xKeycode, unsigned modifiers) {
    X11Ungrabs::key(connection_, std::uint32_t(root_), xKeycode, withLockVariants(modifiers));
}

// X tells no client of another's grab; trying to take the same one says it,
// of each kind. What a look catches is handed on: a Super key pressed in that
// moment, and the keys pressed with it, go where they would have gone.
bool X11KeyGrabs::superKeyHeldElsewhere() {
    std::vector<int> superKeys;
    for (const KeySym sym : {XK_Super_L, XK_Super_R})
        if (const KeyCode keycode = XKeysymToKeycode(display_, sym); keycode && !std::ranges::count(superKeys, keycode))
            superKeys.push_back(keycode);
    const std::vector<unsigned> states = withLockVariants(0);
    bool held = false;
    for (const int keycode : superKeys) {
        // Held by this program itself: no other client has it.
        if (grabCounts_.contains({keycode, 0U})) continue;
        if (heldThroughXInput(keycode, states, Catch::handOn) || heldThroughCoreGrab(keycode, states)) {
            held = true;
            break;
        }
    }
    // Told when it changes, not at each combination tried.
    if (held != superKeyHeldElsewhere_) {
        if (held)
            qCInfo(PieLog::hotkey(), "another program holds the Super key alone, which keeps every combination "
                                     "with Super from Quillet");
        else
            qCInfo(PieLog::hotkey(), "the Super key alone is free again");
    }
    superKeyHeldElsewhere_ = held;
    return held;
}

void X11KeyGrabs::ungrab(int xKeycode, unsigned modifiers) {
    const auto combination = std::pair{xKeycode, modifiers & comboMask};
    auto it = grabCounts_.find(combination);
    if (it == grabCounts_.end() || --it->second > 0) return;
    grabCounts_.erase(it);
    ungrabVariants(xKeycode, combination.second);
    tellFreezeWatch();
}

void X11KeyGrabs::tellFreezeWatch() {
    if (!freezes_) return;
    std::set<int> keys;
    for (const auto& [combination, count] : grabCounts_) keys.insert(combination.first);
    freezes_->watchKeys(std::move(keys));
}

int X11KeyGrabs::addListener(int order, Listener listener) {
    const int id = nextListenerId_++;
    listeners_.push_back({order, id, std::move(listener)});
    std::stable_sort(listeners_.begin(), listeners_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return id;
}

void X11KeyGrabs::removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

bool X11KeyGrabs::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const X11RawKeyEvents& events = X11RawKeyEvents::shared();
    if (const auto raw = events.parse(message)) {
        handleRawKey(raw->press, raw->xKeycode, raw->time);
        return false;
    }
    // Only a look at other clients' grabs takes XInput2 key grabs: a key it
    // caught is one this program's core grab would have had, or one the
    // server replays elsewhere. Qt has no use for either.
    if (const auto grabbed = events.parseGrabbedKey(message)) {
        handleGrabbedKey(grabbed->key.press, grabbed->key.xKeycode, grabbed->modifiers & comboMask, grabbed->key.time,
                         QPoint(grabbed->rootX, grabbed->rootY));
        return true;
    }
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    const auto type = generic->response_type & 0x7F;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    keepFrozen_ = false;
    const bool kept = handleGrabbedKey(type == XCB_KEY_PRESS, key->detail, key->state & comboMask, key->time,
                                       key->same_screen ? std::optional(QPoint(key->root_x, key->root_y))
                                                        : std::nullopt);
    // A press on the root window set off one of the passive grabs, which
    // froze the keyboard. One read behind a let-go of the freeze watch froze
    // it no longer: what is frozen now is a later press's, which is for the
    // reading of that press to let go.
    if (type == XCB_KEY_PRESS && key->event == root_ && !std::exchange(keepFrozen_, false) &&
        !(freezes_ && freezes_->behindLetGo())) {
        xcb_allow_events(connection_, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    return kept;
}

bool X11KeyGrabs::handleGrabbedKey(bool press, int xKeycode, unsigned modifiers, std::uint32_t time,
                                   std::optional<QPoint> pointer) {
    if (!press) {
        downSince_.erase(xKeycode);
        if (heldTrigger_ && heldTrigger_->xKeycode == xKeycode) heldTrigger_.reset();
    }
    const bool repeat = press && isRepeat(xKeycode, time);
    const bool kept = handleCoreKey({press, xKeycode, modifiers, repeat});
    if (press && kept && !repeat) {
        if (pointer) heldTrigger_ = HeldTrigger{xKeycode, *pointer};
        else heldTrigger_.reset();
    }
    return kept;
}

std::optional<QPoint> X11KeyGrabs::pointerAtHeldTrigger() const {
    if (!heldTrigger_) return std::nullopt;
    return heldTrigger_->pointer;
}

bool X11KeyGrabs::isRepeat(int xKeycode, std::uint32_t time) const {
    const auto down = downSince_.find(xKeycode);
    return down != downSince_.end() && down->second != time;
}

bool X11KeyGrabs::handleCoreKey(const KeyEvent& event) {
    if (event.press) {
        // Down again before the check posted for its release has run.
        releaseIfLost(event.xKeycode);
        releasedEarly_.erase(event.xKeycode);
        held_.try_emplace(event.xKeycode, HeldKey{event.modifiers});
        return dispatch(event);
    }
    if (auto early = releasedEarly_.find(event.xKeycode); early != releasedEarly_.end()) {
        const bool kept = early->second;
        releasedEarly_.erase(early);
        return kept;
    }
    held_.erase(event.xKeycode);
    return dispatch(event);
}

// The raw release comes ahead of the core one, which arrives in the same
// burst when it is ours: the check waits for the events already queued.
void X11KeyGrabs::handleRawKey(bool press, int xKeycode, std::uint32_t time) {
    if (press) {
        downSince_[xKeycode] = time;
        // Whatever became of the last release, this is a new press.
        releasedEarly_.erase(xKeycode);
        return;
    }
    downSince_.erase(xKeycode);
    if (heldTrigger_ && heldTrigger_->xKeycode == xKeycode) heldTrigger_.reset();
    auto held = held_.find(xKeycode);
    if (held == held_.end()) return;
    held->second.wentUp = true;
    QMetaObject::invokeMethod(&context_, [this, xKeycode] { releaseIfLost(xKeycode); }, Qt::QueuedConnection);
}

void X11KeyGrabs::releaseIfLost(int xKeycode) {
    auto held = held_.find(xKeycode);
    if (held == held_.end() || !held->second.wentUp) return;
    const KeyEvent release{false, xKeycode, held->second.modifiers};
    held_.erase(held);
    releasedEarly_[xKeycode] = dispatch(release);
}

bool X11KeyGrabs::dispatch(const KeyEvent& event) {
    // A listener may remove itself while it runs.
    const auto listeners = listeners_;
    for (const auto& entry : listeners)
        if (entry.listener(event)) return true;
    return false;
}

}  // namespace quillet
