#include "platform/x11/X11HotkeyService.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "models/ModifierMasks.h"
#include "models/VirtualKeyCodes.h"
#include "platform/Platform.h"
#include "platform/fake/FakePieWindowSystem.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/X11PieWindowSystem.h"
#include "platform/fake/FakeScheduler.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/WindowManagerHandovers.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11KeyboardTap.h"
#include "services/shell/TriggerServices.h"
#include "services/triggers/HeldTriggers.h"
#include "services/triggers/HotkeyManager.h"
#include "services/triggers/TriggerMenus.h"
#include "services/triggers/TriggerSuspension.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
// The helpers that bring Xlib, whose names clash with Qt's, come last.
#include "support/AfterQtRequests.h"
#include "support/FakeWindowManager.h"
#include "support/KeyHolder.h"
#include "support/X11KeyRepeat.h"

// Xlib defines names (None, Bool, Unsorted …) that clash with Qt: it comes last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xproto.h>

namespace quillet {
namespace {

using namespace HotkeyMask;
using Event = std::pair<HotkeyService::EventKind, std::uint32_t>;

bool grabRefused = false;
int recordGrabError(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) grabRefused = true;
    return 0;
}

// Another X client: it types through XTest and can hold grabs of its own.
// Tests run side by side on one display and the keyboard is shared: every
// sequence is typed while this client holds the server, with the modifiers
// that others hold let go first and pressed again after, so neither side
// sees the other's keys. What it leaves held goes up when it goes.
class OtherClient {
public:
    OtherClient() : display_(XOpenDisplay(nullptr)) {}
    ~OtherClient() {
        std::vector<std::pair<KeySym, bool>> releases;
        for (auto sym = pressed_.rbegin(); sym != pressed_.rend(); ++sym) releases.emplace_back(*sym, false);
        if (!releases.empty()) send(releases);
        XCloseDisplay(display_);
    }

    // Presses the keys in order and releases them in reverse.
    void type(const std::vector<KeySym>& chord) {
        std::vector<std::pair<KeySym, bool>> keys;
        for (auto sym : chord) keys.emplace_back(sym, true);
        for (auto it = chord.rbegin(); it != chord.rend(); ++it) keys.emplace_back(*it, false);
        send(keys);
    }
    // A modifier that the sequence presses or releases itself ends as the
    // sequence leaves it, not as it was found.
    void send(const std::vector<std::pair<KeySym, bool>>& keys) {
        XGrabServer(display_);
        auto held = heldModifiers();
        // Its own stay as it left them, also those whose release the server
        // still keeps while a grab of Quillet's holds the keyboard frozen.
        for (KeySym sym : touched_) std::erase(held, XKeysymToKeycode(display_, sym));
        for (auto keycode : held) XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
        for (const auto& [sym, down] : keys) {
            const KeyCode keycode = XKeysymToKeycode(display_, sym);
            touched_.insert(sym);
            std::erase(held, keycode);
            std::erase(pressed_, sym);
            if (down) pressed_.push_back(sym);
            XTestFakeKeyEvent(display_, keycode, down, CurrentTime);
        }
        for (auto keycode : held) XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
        XUngrabServer(display_);
        XSync(display_, False);
    }
    // Releases the keys while this client holds the keyboard, so that their
    // releases come to it alone. False when the keyboard was not free.
    bool releaseUnderGrab(const std::vector<KeySym>& keys) {
        XGrabServer(display_);
        const bool grabbed = XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync,
                                           GrabModeAsync, CurrentTime) == GrabSuccess;
        for (auto sym : keys) {
            std::erase(pressed_, sym);
            XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, sym), False, CurrentTime);
        }
        XUngrabKeyboard(display_, CurrentTime);
        XUngrabServer(display_);
        XSync(display_, False);
        return grabbed;
    }
    void ungrab(KeySym sym, unsigned modifiers) {
        XUngrabKey(display_, XKeysymToKeycode(display_, sym), modifiers, DefaultRootWindow(display_));
        XSync(display_, False);
    }
    // False when another client holds the combination. The grab is sent at
    // once, as a program grabbing a key would: a round trip first would give
    // requests the other side sent just before time to arrive. Nothing of
    // this client's is left waiting: each of its calls ends with a sync.
    bool grab(KeySym sym, unsigned modifiers) {
        grabRefused = false;
        auto* previous = XSetErrorHandler(recordGrabError);
        XGrabKey(display_, XKeysymToKeycode(display_, sym), modifiers, DefaultRootWindow(display_), False,
                 GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
        XSetErrorHandler(previous);
        return !grabRefused;
    }
    // The same through XInput2, for every master device, as GNOME's window
    // manager holds its keys: a core grab does not collide with it.
    bool grabThroughXInput(KeySym sym, unsigned modifiers) {
        int major = 2, minor = 2;
        XIQueryVersion(display_, &major, &minor);
        unsigned char bits[XIMaskLen(XI_KeyRelease)] = {};
        XISetMask(bits, XI_KeyPress);
        XISetMask(bits, XI_KeyRelease);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
        XIGrabModifiers set{static_cast<int>(modifiers), 0};
        const int refused = XIGrabKeycode(display_, XIAllMasterDevices, XKeysymToKeycode(display_, sym),
                                          DefaultRootWindow(display_), XIGrabModeAsync, XIGrabModeAsync, False,
                                          &mask, 1, &set);
        XSync(display_, False);
        return refused == 0;
    }
    void ungrabThroughXInput(KeySym sym, unsigned modifiers) {
        XIGrabModifiers set{static_cast<int>(modifiers), 0};
        XIUngrabKeycode(display_, XIAllMasterDevices, XKeysymToKeycode(display_, sym), DefaultRootWindow(display_), 1,
                        &set);
        XSync(display_, False);
    }
    unsigned numLockMask() { return XkbKeysymToModifiers(display_, XK_Num_Lock); }
    bool numLockIsOn() {
        XkbStateRec state{};
        XkbGetState(display_, XkbUseCoreKbd, &state);
        return (state.locked_mods & numLockMask()) != 0;
    }

    // Num Lock is on for the whole display while this lives.
    class NumLockOn {
    public:
        explicit NumLockOn(OtherClient& client) : client_(client) { lock(client_.numLockMask()); }
        ~NumLockOn() { lock(0); }
        NumLockOn(const NumLockOn&) = delete;
        NumLockOn& operator=(const NumLockOn&) = delete;

    private:
        void lock(unsigned value) {
            XkbLockModifiers(client_.display_, XkbUseCoreKbd, client_.numLockMask(), value);
            XSync(client_.display_, False);
        }
        OtherClient& client_;
    };

    // Held keys repeat after 20 ms while this lives.
    testing::FastKeyRepeat fastRepeat() { return testing::FastKeyRepeat(display_, 20, 20); }

private:
    std::vector<KeyCode> heldModifiers() {
        char down[32];
        XQueryKeymap(display_, down);
        std::vector<KeyCode> held;
        XModifierKeymap* map = XGetModifierMapping(display_);
        for (int i = 0; i < 8 * map->max_keypermod; ++i) {
            const KeyCode keycode = map->modifiermap[i];
            if (keycode && (down[keycode / 8] & (1 << (keycode % 8)))) held.push_back(keycode);
        }
        XFreeModifiermap(map);
        return held;
    }

    Display* display_;
    // Keys it pressed and has not let go, latest last.
    std::vector<KeySym> pressed_;
    // Every key it pressed or let go.
    std::set<KeySym> touched_;
};

// Does something once, at the moment a look at other clients' grabs holds
// a grab of its own of the keys: a key pressed then comes in that moment.
// After every request on Qt's connection a client of the test's own asks for
// the same keys through XInput2, and is refused them just while the look has
// them.
class WhileALookHolds {
public:
    WhileALookHolds(KeySym key, unsigned modifiers, std::function<void()> action)
        : after_([this, key, modifiers, action = std::move(action)] {
              if (probe_.grabThroughXInput(key, modifiers)) {
                  probe_.ungrabThroughXInput(key, modifiers);
                  return false;
              }
              action();
              return true;
          }) {}

    bool happened() const { return after_.done(); }

private:
    OtherClient probe_;
    testing::AfterQtRequests after_;
};

// A combination as Quillet registers it and as the other client types it.
struct Combination {
    std::int64_t keyCode = 0, mask = 0;
    KeySym key = 0;
    unsigned xModifiers = 0;

    // The modifiers, then the key.
    std::vector<KeySym> chord() const {
        std::vector<KeySym> keys;
        if (xModifiers & Mod4Mask) keys.push_back(XK_Super_L);
        if (xModifiers & ControlMask) keys.push_back(XK_Control_L);
        if (xModifiers & ShiftMask) keys.push_back(XK_Shift_L);
        keys.push_back(key);
        return keys;
    }
};

class X11HotkeyServiceTest : public ::testing::Test {
protected:
    X11HotkeyServiceTest() {
        service.installHandler([this](HotkeyService::EventKind kind, std::uint32_t id) { events.emplace_back(kind, id); });
    }
    // Waits until X has delivered everything the other client typed so far:
    // it types a combination of its own last and waits for that one, which X
    // delivers after all the others. Returns the events before it.
    // Each test has a fence key of its own, as they run side by side.
    std::vector<Event> settle(std::int64_t fenceKeyCode, KeySym fenceKey) {
        constexpr std::uint32_t fenceId = 99;
        const auto fence = service.registerHotkey(fenceKeyCode, control | shift, fenceId).ref;
        EXPECT_TRUE(fence.has_value());
        other.type({XK_Control_L, XK_Shift_L, fenceKey});
        const Event last{HotkeyService::EventKind::released, fenceId};
        EXPECT_TRUE(testing::eventually([&] { return !events.empty() && events.back() == last; }));
        if (fence) service.unregisterHotkey(*fence);
        std::erase_if(events, [](const Event& e) { return e.second == fenceId; });
        return std::exchange(events, {});
    }

    // Types the combination, and waits until X has delivered it: it comes as
    // one press and one release of `id`.
    void expectItComes(const Combination& combination, std::uint32_t id) {
        other.type(combination.chord());
        EXPECT_EQ(settle(9, XK_v), (std::vector<Event>{{HotkeyService::EventKind::pressed, id},
                                                       {HotkeyService::EventKind::released, id}}));
    }

    // Counts every press of the key that reaches this connection, grabbed or
    // not, until the listener returned is removed.
    int countPresses(std::int64_t virtualKeyCode, int& count) {
        const int keycode = *VirtualKeyCodes::toXKeycode(virtualKeyCode);
        return grabs->addListener(0, [&count, keycode](const X11KeyGrabs::KeyEvent& event) {
            if (event.press && event.xKeycode == keycode) ++count;
            return false;
        });
    }

    std::shared_ptr<X11KeyGrabs> grabs = std::make_shared<X11KeyGrabs>();
    X11HotkeyService service{grabs};
    OtherClient other;
    std::vector<Event> events;
};

TEST_F(X11HotkeyServiceTest, ARegisteredCombinationIsPressedOnceAndReleased) {
    // Control-Option-K: K is virtual key code 40.
    ASSERT_TRUE(service.registerHotkey(40, control | option, 4).ref.has_value());
    // The key is released after its modifiers.
    other.send({{XK_Control_L, true}, {XK_Alt_L, true}, {XK_k, true},
                {XK_Alt_L, false}, {XK_Control_L, false}, {XK_k, false}});
    EXPECT_EQ(settle(37, XK_l), (std::vector<Event>{{HotkeyService::EventKind::pressed, 4},
                                          {HotkeyService::EventKind::released, 4}}));
}

// Keys typed right after a trigger are for the pie it opens: each press asks
// for the keyboard to be held for it, with the trigger's modifiers.
TEST_F(X11HotkeyServiceTest, EachPressAsksForTheKeysToBeHeldForThePie) {
    auto pieKeys = std::make_shared<FakePieWindowSystem>();
    pieKeys->refusesKeys = true;
    X11HotkeyService holding{grabs, nullptr, pieKeys};
    ASSERT_TRUE(holding.registerHotkey(40, control | option, 4).ref.has_value());
    other.send({{XK_Control_L, true}, {XK_Alt_L, true}, {XK_k, true}, {XK_k, false}, {XK_k, true}, {XK_k, false},
                {XK_Alt_L, false}, {XK_Control_L, false}});
    settle(37, XK_l);
    const std::pair<std::int64_t, std::uint64_t> trigger{40, EventFlags::control | EventFlags::option};
    EXPECT_EQ(pieKeys->holdsFor, (std::vector{trigger, trigger}));
}

// The server keeps what is typed after a trigger, also once its key is up,
// until the program has read the trigger and its pie has had its turn: with
// no pie it then goes where it would have gone, once.
TEST_F(X11HotkeyServiceTest, KeysTypedAfterATriggerWaitForItsTurnThenGoOn) {
    X11HotkeyService holding{grabs, nullptr, std::make_shared<X11PieWindowSystem>(std::make_shared<QtScheduler>())};
    ASSERT_TRUE(holding.registerHotkey(40, control | option, 4).ref.has_value());
    testing::KeyHolder threes;
    ASSERT_TRUE(threes.grab(XK_3, ControlMask | Mod1Mask));
    other.send({{XK_Control_L, true}, {XK_Alt_L, true}, {XK_k, true}, {XK_k, false}});
    other.send({{XK_3, true}, {XK_3, false}});
    EXPECT_EQ(threes.presses(), 0) << "typed before the trigger was read";
    EXPECT_TRUE(testing::eventually([&] { return threes.presses() == 1; }));
    other.send({{XK_Alt_L, false}, {XK_Control_L, false}});
    settle(37, XK_l);
    EXPECT_EQ(threes.presses(), 1);
}

TEST_F(X11HotkeyServiceTest, AHeldKeyRepeatsItsPressButReportsOnlyTheFirst) {
    ASSERT_TRUE(service.registerHotkey(32, control | option, 4).ref.has_value());  // U
    // What X sends for a held key with detectable auto-repeat.
    auto deliver = [&](std::uint8_t type, std::uint16_t state) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = 30;  // U
        event.state = state;
        return grabs->nativeEventFilter("xcb_generic_event_t", &event, nullptr);
    };
    EXPECT_TRUE(deliver(XCB_KEY_PRESS, ControlMask | Mod1Mask | LockMask));
    EXPECT_TRUE(deliver(XCB_KEY_PRESS, ControlMask | Mod1Mask));
    EXPECT_TRUE(deliver(XCB_KEY_RELEASE, 0));
    EXPECT_FALSE(deliver(XCB_KEY_RELEASE, 0));
    EXPECT_FALSE(deliver(XCB_KEY_PRESS, ControlMask));
    EXPECT_EQ(events, (std::vector<Event>{{HotkeyService::EventKind::pressed, 4},
                                          {HotkeyService::EventKind::released, 4}}));
}

// A pie opened by a trigger opens where the pointer was as its key went
// down, which the key's event carries; only while that key is held.
TEST_F(X11HotkeyServiceTest, ATriggerHeldTellsWhereThePointerWasAsItWentDown) {
    ASSERT_TRUE(service.registerHotkey(32, control | option, 4).ref.has_value());  // U
    auto deliver = [&](std::uint8_t type, std::uint8_t keycode, std::uint16_t state, QPoint pointer) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = keycode;
        event.state = state;
        event.root_x = static_cast<std::int16_t>(pointer.x());
        event.root_y = static_cast<std::int16_t>(pointer.y());
        event.same_screen = 1;
        return grabs->nativeEventFilter("xcb_generic_event_t", &event, nullptr);
    };
    EXPECT_EQ(grabs->pointerAtHeldTrigger(), std::nullopt);
    ASSERT_TRUE(deliver(XCB_KEY_PRESS, 30, ControlMask | Mod1Mask, {321, 234}));
    EXPECT_EQ(grabs->pointerAtHeldTrigger(), QPoint(321, 234));
    // A key no one asked for is no trigger.
    EXPECT_FALSE(deliver(XCB_KEY_PRESS, 31, ControlMask | Mod1Mask, {500, 500}));
    EXPECT_FALSE(deliver(XCB_KEY_RELEASE, 31, ControlMask | Mod1Mask, {500, 500}));
    EXPECT_EQ(grabs->pointerAtHeldTrigger(), QPoint(321, 234));
    EXPECT_TRUE(deliver(XCB_KEY_RELEASE, 30, ControlMask | Mod1Mask, {400, 300}));
    EXPECT_EQ(grabs->pointerAtHeldTrigger(), std::nullopt);
}

TEST_F(X11HotkeyServiceTest, ControlOptionSpaceWorksWithNumLockOn) {
    ASSERT_NE(other.numLockMask(), 0U);
    const OtherClient::NumLockOn numLock(other);
    ASSERT_TRUE(other.numLockIsOn());
    ASSERT_TRUE(service.registerHotkey(49, control | option, 3).ref.has_value());
    other.type({XK_Control_L, XK_Alt_L, XK_space});
    EXPECT_EQ(settle(36, XK_Return), (std::vector<Event>{{HotkeyService::EventKind::pressed, 3},
                                                         {HotkeyService::EventKind::released, 3}}));
}

TEST_F(X11HotkeyServiceTest, AKeyTypedByXdotoolIsOnePressAndOneRelease) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is missing";
    ASSERT_TRUE(service.registerHotkey(46, control | option, 6).ref.has_value());  // M
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+m")}), 0);
    // xdotool's requests may still be queued behind the fence; wait for the
    // release first, then let the fence show that nothing else came.
    ASSERT_TRUE(testing::eventually([&] { return events.size() >= 2; }));
    EXPECT_EQ(settle(45, XK_n), (std::vector<Event>{{HotkeyService::EventKind::pressed, 6},
                                                    {HotkeyService::EventKind::released, 6}}));
}

TEST_F(X11HotkeyServiceTest, AKeyHeldUntilItRepeatsIsOnePress) {
    ASSERT_TRUE(service.registerHotkey(34, control | option, 7).ref.has_value());  // I
    int pressesSeen = 0;
    const int watch = countPresses(34, pressesSeen);
    {
        const auto repeat = other.fastRepeat();
        other.send({{XK_Control_L, true}, {XK_Alt_L, true}, {XK_i, true}});
        // Held until the server has repeated it twice.
        EXPECT_TRUE(testing::eventually([&] { return pressesSeen >= 3; }));
        other.send({{XK_i, false}, {XK_Alt_L, false}, {XK_Control_L, false}});
    }
    grabs->removeListener(watch);
    EXPECT_EQ(settle(31, XK_o), (std::vector<Event>{{HotkeyService::EventKind::pressed, 7},
                                                    {HotkeyService::EventKind::released, 7}}));
}

// Grabbed while its key is already down (a recording that has just ended
// hands the trigger back): the server repeats the held key into the grab,
// which is no press of the combination.
TEST_F(X11HotkeyServiceTest, AKeyHeldSinceBeforeItsGrabIsNoPress) {
    int pressesSeen = 0;
    const int watch = countPresses(14, pressesSeen);  // E
    {
        const auto repeat = other.fastRepeat();
        other.send({{XK_Control_L, true}, {XK_Alt_L, true}, {XK_e, true}});
        ASSERT_TRUE(service.registerHotkey(14, control | option, 9).ref.has_value());
        EXPECT_TRUE(testing::eventually([&] { return pressesSeen >= 3; })) << "no repeats reached the grab";
        other.send({{XK_e, false}, {XK_Alt_L, false}, {XK_Control_L, false}});
    }
    grabs->removeListener(watch);
    other.type({XK_Control_L, XK_Alt_L, XK_e});
    EXPECT_EQ(settle(2, XK_d), (std::vector<Event>{{HotkeyService::EventKind::pressed, 9},
                                                   {HotkeyService::EventKind::released, 9}}));
}

TEST_F(X11HotkeyServiceTest, APressAfterItsReleaseWentToAnotherClientIsANewPress) {
    ASSERT_TRUE(service.registerHotkey(35, control | option, 8).ref.has_value());  // P
    other.send({{XK_Control_L, true}, {XK_Alt_L, true}, {XK_p, true}});
    ASSERT_TRUE(testing::eventually([&] { return !events.empty(); }));
    // What closing the pie does while the key is still down: the keyboard
    // grab that brought the press ends on this connection.
    Display* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(other.releaseUnderGrab({XK_p, XK_Alt_L, XK_Control_L}));

    other.type({XK_Control_L, XK_Alt_L, XK_p});
    EXPECT_EQ(settle(11, XK_b), (std::vector<Event>{{HotkeyService::EventKind::pressed, 8},
                                                    {HotkeyService::EventKind::released, 8},
                                                    {HotkeyService::EventKind::pressed, 8},
                                                    {HotkeyService::EventKind::released, 8}}));
}

TEST_F(X11HotkeyServiceTest, ACombinationHeldByAnotherClientIsRefused) {
    // J whatever the locks, K only with Num Lock on: it fails then all the same.
    ASSERT_TRUE(other.grab(XK_j, ControlMask | ShiftMask));
    ASSERT_TRUE(other.grab(XK_k, ControlMask | ShiftMask | other.numLockMask()));
    struct Case {
        std::int64_t keyCode, mask;
        std::optional<TriggerHold> heldElsewhere;
    };
    const Case cases[] = {{38, control | shift, TriggerHold::combination},
                          {40, control | shift, TriggerHold::combination},
                          {49, function, std::nullopt},  // Fn is invisible to X
                          {63, 0, std::nullopt},
                          {110, control, std::nullopt}};  // a key no PC keyboard has
    for (const Case& c : cases) {
        const auto outcome = service.registerHotkey(c.keyCode, c.mask, 1);
        EXPECT_FALSE(outcome.ref.has_value()) << c.keyCode;
        EXPECT_EQ(outcome.heldElsewhere, c.heldElsewhere) << c.keyCode;
    }
    // K without Num Lock was let go again with the rest.
    EXPECT_TRUE(other.grab(XK_k, ControlMask | ShiftMask));

    // Another combination of the same key is free; once unregistered it is
    // no longer heard.
    const auto ref = service.registerHotkey(38, control | option, 5).ref;
    ASSERT_TRUE(ref.has_value());
    service.unregisterHotkey(*ref);
    other.type({XK_Control_L, XK_Alt_L, XK_j});
    EXPECT_TRUE(settle(4, XK_h).empty());
}

// Another client may hold a combination through a core grab (IceWM, kwin)
// or through an XInput2 grab (GNOME's window manager), which a core grab does
// not collide with; either way it is held, and so is every combination with
// Super while the Super key alone is held. Once the other client lets go, a
// new try takes the combination, and another client may still take an
// XInput2 grab of it beside Quillet's: nothing of the look is left behind.
TEST_F(X11HotkeyServiceTest, ACombinationAnotherClientHoldsByEitherKindOfGrabIsHeldUntilLetGo) {
    enum class Holder { core, xinput };
    struct Case {
        const char* name;
        Holder holder;
        // What the other client grabs, with each of these modifier states.
        KeySym heldKey;
        std::vector<unsigned> heldStates;
        // What Quillet asks for.
        Combination asked;
        TriggerHold hold = TriggerHold::combination;
    };
    const unsigned numLock = other.numLockMask();
    const std::vector<unsigned> everyLock{0U, unsigned(LockMask), numLock, LockMask | numLock};
    const auto withEveryLock = [&](unsigned modifiers) {
        std::vector<unsigned> states;
        for (unsigned lock : everyLock) states.push_back(modifiers | lock);
        return states;
    };
    // J is virtual key code 38, Tab 48.
    const unsigned controlShift = ControlMask | ShiftMask;
    const Combination controlShiftJ{38, control | shift, XK_j, controlShift}, superTab{48, command, XK_Tab, Mod4Mask};
    const Case cases[] = {
        {"core grab of the combination", Holder::core, XK_j, withEveryLock(controlShift), controlShiftJ},
        {"XInput2 grab of the combination", Holder::xinput, XK_j, withEveryLock(controlShift), controlShiftJ},
        {"XInput2 grab of the combination with Num Lock only", Holder::xinput, XK_j, {controlShift | numLock},
         controlShiftJ},
        {"XInput2 grab of Super+Tab", Holder::xinput, XK_Tab, withEveryLock(Mod4Mask), superTab},
        {"core grab of the Super key alone", Holder::core, XK_Super_R, everyLock, superTab, TriggerHold::superKeyAlone},
        {"XInput2 grab of the Super key alone", Holder::xinput, XK_Super_L, everyLock, superTab,
         TriggerHold::superKeyAlone},
    };
    const auto take = [&](Holder holder, KeySym key, unsigned state) {
        return holder == Holder::core ? other.grab(key, state) : other.grabThroughXInput(key, state);
    };
    const auto letGo = [&](Holder holder, KeySym key, unsigned state) {
        if (holder == Holder::core) other.ungrab(key, state);
        else other.ungrabThroughXInput(key, state);
    };
    constexpr std::uint32_t id = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (unsigned state : c.heldStates) ASSERT_TRUE(take(c.holder, c.heldKey, state)) << "state " << state;
        const auto held = service.registerHotkey(c.asked.keyCode, c.asked.mask, id);
        EXPECT_FALSE(held.ref.has_value());
        EXPECT_EQ(held.heldElsewhere, c.hold);
        // What the look took is let go by the time the answer comes.
        for (unsigned state : withEveryLock(c.asked.xModifiers)) {
            if (c.heldKey == c.asked.key && std::ranges::count(c.heldStates, state)) continue;
            EXPECT_TRUE(other.grabThroughXInput(c.asked.key, state)) << "state " << state << " after the refusal";
            other.ungrabThroughXInput(c.asked.key, state);
        }
        for (unsigned state : c.heldStates) letGo(c.holder, c.heldKey, state);

        const auto ref = service.registerHotkey(c.asked.keyCode, c.asked.mask, id).ref;
        ASSERT_TRUE(ref.has_value());
        expectItComes(c.asked, id);
        for (unsigned state : withEveryLock(c.asked.xModifiers)) {
            EXPECT_TRUE(other.grabThroughXInput(c.asked.key, state)) << "state " << state;
            other.ungrabThroughXInput(c.asked.key, state);
        }
        service.unregisterHotkey(*ref);
        for (unsigned state : c.heldStates) {
            EXPECT_TRUE(take(c.holder, c.heldKey, state)) << "taken again, state " << state;
            letGo(c.holder, c.heldKey, state);
        }
    }
}

// A window manager that starts after Quillet takes its bindings through
// XInput2 beside Quillet's core grab (GNOME's does), which then gets their
// keys, while its core grab of the same is refused. A recheck finds the
// combination taken, or the Super key alone, and lets Quillet's grab go,
// which a new registration takes again once the other client lets go. With
// nothing taken, the grab stays in place: another client is still refused
// it, and its keys still come.
TEST_F(X11HotkeyServiceTest, ARecheckFindsWhatAnotherClientTookSinceAndLeavesAGrabNobodyTook) {
    struct Case {
        const char* name;
        // What Quillet registered before.
        Combination registered;
        // What the other client takes through XInput2 then; nothing when 0.
        KeySym takenKey;
        unsigned takenModifiers;
        // What a recheck tells.
        std::optional<TriggerHold> hold;
    };
    // J is virtual key code 38, Tab 48.
    const unsigned controlShift = ControlMask | ShiftMask;
    const Combination controlShiftJ{38, control | shift, XK_j, controlShift}, superTab{48, command, XK_Tab, Mod4Mask};
    const Case cases[] = {
        {"the combination", controlShiftJ, XK_j, controlShift, TriggerHold::combination},
        {"Super+Tab", superTab, XK_Tab, Mod4Mask, TriggerHold::combination},
        {"the Super key alone", superTab, XK_Super_L, 0, TriggerHold::superKeyAlone},
        {"nothing", controlShiftJ, 0, 0, std::nullopt},
    };
    const unsigned numLock = other.numLockMask();
    const std::vector<unsigned> locks{0U, unsigned(LockMask), numLock, LockMask | numLock};
    constexpr std::uint32_t id = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Combination& asked = c.registered;
        const auto ref = service.registerHotkey(asked.keyCode, asked.mask, id).ref;
        ASSERT_TRUE(ref.has_value());
        if (c.takenKey) {
            for (unsigned lock : locks) {
                ASSERT_TRUE(other.grabThroughXInput(c.takenKey, c.takenModifiers | lock)) << "lock bits " << lock;
                if (c.takenKey == asked.key) {
                    EXPECT_FALSE(other.grab(c.takenKey, c.takenModifiers | lock)) << "Quillet's grab stands";
                }
            }
        }

        const auto outcome = service.recheck(*ref);
        EXPECT_EQ(outcome.heldElsewhere, c.hold);
        if (!c.hold) {
            EXPECT_EQ(outcome.ref, ref);
            EXPECT_FALSE(other.grab(asked.key, asked.xModifiers)) << "the grab was let go";
            expectItComes(asked, id);
            service.unregisterHotkey(*ref);
            continue;
        }
        EXPECT_FALSE(outcome.ref.has_value());
        for (unsigned lock : locks) {
            EXPECT_TRUE(other.grab(asked.key, asked.xModifiers | lock)) << "still grabbed, lock bits " << lock;
            other.ungrab(asked.key, asked.xModifiers | lock);
        }
        for (unsigned lock : locks) other.ungrabThroughXInput(c.takenKey, c.takenModifiers | lock);
        const auto again = service.registerHotkey(asked.keyCode, asked.mask, id).ref;
        ASSERT_TRUE(again.has_value());
        expectItComes(asked, id);
        service.unregisterHotkey(*again);
    }
}

// The user may press a trigger just as its holders are looked at, when the
// look holds a grab of the same keys for a moment: what it catches opens the
// trigger all the same. A Super key pressed while the Super key alone is
// looked at goes on as if there had been no look: the keys pressed with it
// reach whoever asks for them, another client's Super+U here (openbox has
// Super+E), and Super+Tab still reaches Quillet.
TEST_F(X11HotkeyServiceTest, KeysPressedWhileARecheckLooksGoWhereTheyWouldHaveGone) {
    // J is virtual key code 38, Tab 48.
    const auto combination = service.registerHotkey(38, control | shift, 3).ref;
    ASSERT_TRUE(combination.has_value());
    {
        const WhileALookHolds typing(XK_j, ControlMask | ShiftMask, [&] { other.type({XK_Control_L, XK_Shift_L, XK_j}); });
        EXPECT_EQ(service.recheck(*combination).ref, combination);
        ASSERT_TRUE(typing.happened());
    }
    EXPECT_EQ(settle(9, XK_v), (std::vector<Event>{{HotkeyService::EventKind::pressed, 3},
                                                   {HotkeyService::EventKind::released, 3}}))
        << "a press the look caught";
    service.unregisterHotkey(*combination);

    testing::KeyHolder superU;
    ASSERT_TRUE(superU.grab(XK_u, Mod4Mask));
    const auto superTab = service.registerHotkey(48, command, 4).ref;
    ASSERT_TRUE(superTab.has_value());
    {
        const WhileALookHolds pressing(XK_Super_L, 0, [&] { other.send({{XK_Super_L, true}}); });
        EXPECT_EQ(service.recheck(*superTab).ref, superTab);
        ASSERT_TRUE(pressing.happened());
    }
    other.send({{XK_u, true}, {XK_u, false}, {XK_Tab, true}, {XK_Tab, false}, {XK_Super_L, false}});
    EXPECT_EQ(settle(9, XK_v), (std::vector<Event>{{HotkeyService::EventKind::pressed, 4},
                                                   {HotkeyService::EventKind::released, 4}}));
    EXPECT_EQ(superU.presses(), 1);
    service.unregisterHotkey(*superTab);
}

// A combination let go is free for another client as soon as the call
// returns: the release has reached the server, not only left for it. A
// release only sent is often, not always, still on its way when the other
// client's grab comes, so each way of letting go is tried many times.
TEST_F(X11HotkeyServiceTest, ACombinationLetGoIsFreeForAnotherClientAtOnce) {
    struct Case {
        const char* name;
        KeySym key;
        unsigned xModifiers;
        std::function<void()> takeAndLetGo;
    };
    // U is virtual key code 32, O 31.
    const Case cases[] = {
        {"the variants got before one was refused", XK_u, ControlMask | ShiftMask,
         [&] { EXPECT_TRUE(service.registerHotkey(32, control | shift, 1).heldElsewhere); }},
        {"unregistered", XK_o, ControlMask | Mod1Mask,
         [&] {
             const auto ref = service.registerHotkey(31, control | option, 2).ref;
             ASSERT_TRUE(ref.has_value());
             service.unregisterHotkey(*ref);
         }},
    };
    // U with Num Lock alone is the other client's.
    ASSERT_TRUE(other.grab(XK_u, ControlMask | ShiftMask | other.numLockMask()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int refused = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            c.takeAndLetGo();
            if (other.grab(c.key, c.xModifiers)) other.ungrab(c.key, c.xModifiers);
            else ++refused;
        }
        EXPECT_EQ(refused, 0) << "of 100";
    }
    other.ungrab(XK_u, ControlMask | ShiftMask | other.numLockMask());
}

TEST_F(X11HotkeyServiceTest, TheTapSeesItsCombinationsFirst) {
    X11KeyboardTap tap(grabs);
    std::vector<TapEvent> seen;
    ASSERT_TRUE(tap.install({{48, command}}, [&](const TapEvent& event) {
        seen.push_back(event);
        return event.keyCode == 48;
    }));
    tap.setEnabled(true);
    // The same combination as a backup registration shares the grab.
    ASSERT_TRUE(service.registerHotkey(48, command, 0).ref.has_value());
    other.type({XK_Super_L, XK_Tab});
    EXPECT_TRUE(settle(5, XK_g).empty()) << "the tap kept the keys from the hotkey";
    std::erase_if(seen, [](const TapEvent& e) { return e.keyCode != 48; });
    EXPECT_EQ(seen, (std::vector<TapEvent>{{TapEvent::Type::keyDown, 48, EventFlags::command},
                                           {TapEvent::Type::keyUp, 48, EventFlags::command}}));
    EXPECT_TRUE(tap.deliversKeyEvents());
}

// Super+Tab comes through the tap: keys typed right after it are for its pie
// as after a hotkey. Its repeats and the combinations it leaves alone ask
// for nothing.
TEST_F(X11HotkeyServiceTest, EachPressTheTapKeepsAsksForTheKeysToBeHeldForThePie) {
    auto pieKeys = std::make_shared<FakePieWindowSystem>();
    pieKeys->refusesKeys = true;
    X11KeyboardTap tap(grabs, pieKeys);
    ASSERT_TRUE(tap.install({{48, command}, {48, command | shift}},
                            [&](const TapEvent& event) { return !(event.flags & EventFlags::shift); }));
    tap.setEnabled(true);
    other.type({XK_Super_L, XK_Tab});
    other.type({XK_Super_L, XK_Shift_L, XK_Tab});
    settle(5, XK_g);
    const std::pair<std::int64_t, std::uint64_t> trigger{48, EventFlags::command};
    EXPECT_EQ(pieKeys->holdsFor, (std::vector{trigger}));
}

TEST_F(X11HotkeyServiceTest, ATapCombinationHeldElsewhereIsLeftToItsHolder) {
    // Window managers often hold Super+Tab for their own switcher.
    other.grab(XK_Tab, Mod4Mask | ShiftMask);
    X11KeyboardTap tap(grabs);
    std::vector<TapEvent> seen;
    ASSERT_TRUE(tap.install({{48, command | shift}}, [&](const TapEvent& event) {
        if (event.keyCode == 48) seen.push_back(event);
        return false;
    }));
    tap.setEnabled(true);
    other.type({XK_Super_L, XK_Shift_L, XK_Tab});
    EXPECT_TRUE(settle(3, XK_f).empty());
    EXPECT_TRUE(seen.empty());
}

// IceWM holds the Super key alone for its start menu: that grab takes the
// keyboard as Super goes down, so Super+Tab never comes here although its
// own grab succeeds. Nothing of the test is left to the other client: it
// may grab the Super key again once it let go.
TEST_F(X11HotkeyServiceTest, ACombinationWithSuperIsHeldWhileAnotherClientHoldsTheSuperKeyAlone) {
    const unsigned numLock = other.numLockMask();
    const std::vector<unsigned> locks{0U, unsigned(LockMask), numLock, LockMask | numLock};
    for (unsigned lock : locks) ASSERT_TRUE(other.grab(XK_Super_R, lock));
    X11KeyboardTap tap(grabs);
    std::vector<TapEvent> seen;
    ASSERT_TRUE(tap.install({{48, command}}, [&](const TapEvent& event) {
        if (event.keyCode == 48) seen.push_back(event);
        return event.keyCode == 48;
    }));
    tap.setEnabled(true);
    EXPECT_EQ(tap.heldElsewhere(), (std::vector<HeldTrigger>{{{48, command}, TriggerHold::superKeyAlone}}));
    const auto backup = service.registerHotkey(48, command, 0);
    EXPECT_FALSE(backup.ref.has_value());
    EXPECT_EQ(backup.heldElsewhere, TriggerHold::superKeyAlone);
    EXPECT_TRUE(service.registerHotkey(37, control | option, 1).ref.has_value()) << "a combination without Super";
    tap.checkHolders();
    EXPECT_FALSE(tap.heldElsewhere().empty()) << "still held";

    for (unsigned lock : locks) other.ungrab(XK_Super_R, lock);
    tap.checkHolders();
    EXPECT_TRUE(tap.heldElsewhere().empty());
    other.type({XK_Super_L, XK_Tab});
    EXPECT_TRUE(settle(5, XK_g).empty());
    EXPECT_EQ(seen, (std::vector<TapEvent>{{TapEvent::Type::keyDown, 48, EventFlags::command},
                                           {TapEvent::Type::keyUp, 48, EventFlags::command}}));
    for (unsigned lock : locks) EXPECT_TRUE(other.grab(XK_Super_R, lock)) << "lock bits " << lock;
}

// GNOME's window manager holds Super+Tab for its switcher and the Super key
// alone for its overview through XInput2 grabs; either keeps Super+Tab from
// the Active apps menu, whose backup key grab is not taken either.
TEST(X11HotkeyManagerTest, SuperTabHeldThroughXInputIsToldWithItsMenu) {
    struct Case {
        const char* name;
        KeySym key;
        unsigned modifiers;
        TriggerHold hold;
    };
    const Case cases[] = {{"the switcher", XK_Tab, Mod4Mask, TriggerHold::combination},
                          {"the overview", XK_Super_L, 0, TriggerHold::superKeyAlone}};
    OtherClient other;
    const unsigned numLock = other.numLockMask();
    Orbik activeApps = testing::menu(48, command, OrbikKind::runningApps);
    activeApps.name = "Active apps";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A manager of its own: each tells its held triggers once.
        auto grabs = std::make_shared<X11KeyGrabs>();
        HotkeyManager manager(std::make_shared<X11HotkeyService>(grabs), std::make_shared<X11KeyboardTap>(grabs),
                              std::make_shared<FakeScheduler>());
        for (unsigned lock : {0U, unsigned(LockMask), numLock, LockMask | numLock})
            ASSERT_TRUE(other.grabThroughXInput(c.key, c.modifiers | lock));
        testing::LogCapture log;
        manager.registerAll({activeApps});
        EXPECT_EQ(manager.heldElsewhere(), (std::vector<HeldTrigger>{{{48, command}, c.hold}}));
        EXPECT_EQ(log.takeLinesWith({"Super+Tab", "Super + Tab"}),
                  (std::vector<std::string>{
                      "quillet.hotkey: key grab backing up the Super+Tab trigger registered=false",
                      "quillet.hotkey: Super + Tab is held by another program; menu \"Active apps\" cannot open "
                      "from it"}));

        for (unsigned lock : {0U, unsigned(LockMask), numLock, LockMask | numLock})
            other.ungrabThroughXInput(c.key, c.modifiers | lock);
        manager.checkHolders();
        EXPECT_TRUE(manager.heldElsewhere().empty());
        EXPECT_TRUE(log.contains("quillet.hotkey: Super + Tab is free again; menu \"Active apps\" opens from it"));
    }
}

// GNOME's window manager, set back to its defaults after Quillet started,
// takes Super+Tab or the Super key alone for its switcher and overview
// through XInput2 beside Quillet's grab, and tries the core grab in vain; a
// standard hotkey may be one of its bindings too. Opening the settings
// looks at the triggers again, and what is taken is published and logged
// once; once let go, the next look gives it back.
TEST(X11HotkeyManagerTest, ATriggerTakenSinceIsPublishedAtTheNextLookAndBackOnceLetGo) {
    auto grabs = std::make_shared<X11KeyGrabs>();
    Platform platform;
    platform.hotkeys = std::make_shared<X11HotkeyService>(grabs);
    platform.keyboardTap = std::make_shared<X11KeyboardTap>(grabs);
    platform.scheduler = std::make_shared<FakeScheduler>();
    TriggerSuspension suspension;
    HeldTriggers held;
    HotkeyManagerTriggers triggers(platform, suspension, held);
    Orbik activeApps = testing::menu(48, command, OrbikKind::runningApps);
    activeApps.name = "Active apps";
    Orbik main = testing::menu(38, control | shift);  // J
    main.name = "Main";
    triggers.registerAll({activeApps, main});
    ASSERT_TRUE(held.combinations().empty());

    struct Case {
        const char* name;
        // What the window manager takes, each key with its modifiers.
        std::vector<std::pair<KeySym, unsigned>> taken;
        std::vector<HeldTrigger> told;
    };
    const Case cases[] = {
        {"the switcher and a binding",
         {{XK_Tab, Mod4Mask}, {XK_j, ControlMask | ShiftMask}},
         {{{48, command}}, {{38, control | shift}}}},
        {"the overview", {{XK_Super_L, 0}, {XK_Super_R, 0}}, {{{48, command}, TriggerHold::superKeyAlone}}},
    };
    const QString activeAppsHeld =
        "quillet.hotkey: Super + Tab is held by another program; menu \"Active apps\" cannot open from it";
    const QString mainHeld =
        "quillet.hotkey: Ctrl + Shift + J is held by another program; menu \"Main\" cannot open from it";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        {
            testing::KeyHolder windowManagerKeys(testing::KeyHolder::Kind::xinput);
            for (const auto& [key, modifiers] : c.taken) ASSERT_TRUE(windowManagerKeys.grab(key, modifiers));
            triggers.checkHolders();
            EXPECT_EQ(held.combinations(), c.told);
            triggers.checkHolders();
            EXPECT_EQ(log.lines().count(activeAppsHeld), 1);
            EXPECT_EQ(log.lines().count(mainHeld), c.told.size() > 1 ? 1 : 0);
        }
        triggers.checkHolders();
        EXPECT_TRUE(held.combinations().empty());
    }
    triggers.unregisterAll();
}

// A window manager that takes over takes the selection first and grabs its
// keys afterwards, and the one it replaces keeps its own a moment past the
// change, until it ends: mutter, replaced by openbox, holds the Super key
// alone and Super+Tab through XInput2 till then, openbox replaced by mutter
// its core grabs. Whatever the old one held and the new one takes, once the
// new one has settled Super+Tab (Active apps) and Ctrl+Shift+J (Main) are
// told as pressing them finds them, without the settings opening.
TEST(X11HotkeyManagerTest, WhatAWindowManagerTakesOrLeavesAsItTakesOverIsToldOnceItHasSettled) {
    using testing::FakeWindowManager;
    using Kind = testing::KeyHolder::Kind;
    using Indices = std::vector<std::uint32_t>;
    struct Grab {
        KeySym key;
        unsigned modifiers;
    };
    struct Case {
        const char* name;
        Kind kind;
        std::vector<Grab> oldGrabs, newGrabs;
        std::vector<HeldTrigger> before, after;
    };
    const std::vector<Grab> superKeyAlone{{XK_Super_L, 0}, {XK_Super_R, 0}},
        combinations{{XK_Tab, Mod4Mask}, {XK_j, ControlMask | ShiftMask}};
    // Tab is virtual key code 48, J 38, V 9.
    const HotkeyConfig superTab{48, command}, controlShiftJ{38, control | shift};
    const std::vector<HeldTrigger> heldBySuperKey{{superTab, TriggerHold::superKeyAlone}},
        heldCombinations{{superTab}, {controlShiftJ}};
    const Case cases[] = {
        {"the old one's Super key alone, through XInput2", Kind::xinput, superKeyAlone, {}, heldBySuperKey, {}},
        {"the old one's Super key alone, through core grabs", Kind::core, superKeyAlone, {}, heldBySuperKey, {}},
        {"the old one's combinations, through XInput2", Kind::xinput, combinations, {}, heldCombinations, {}},
        {"the old one's combinations, through core grabs", Kind::core, combinations, {}, heldCombinations, {}},
        {"the new one's Super key alone, through XInput2", Kind::xinput, {}, superKeyAlone, {}, heldBySuperKey},
        {"the new one's Super key alone, through core grabs", Kind::core, {}, superKeyAlone, {}, heldBySuperKey},
        {"the new one's combinations, through XInput2", Kind::xinput, {}, combinations, {}, heldCombinations},
        // Refused: Quillet has held their keys all along.
        {"the new one's combinations, through core grabs", Kind::core, {}, combinations, {}, {}},
    };
    OtherClient keyboard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindowManager old(c.kind);
        old.takeOver();
        for (const Grab& grab : c.oldGrabs) ASSERT_TRUE(old.grab(grab.key, grab.modifiers));
        old.showCheckWindow();

        auto grabs = std::make_shared<X11KeyGrabs>();
        Platform platform;
        platform.scheduler = std::make_shared<QtScheduler>();
        platform.hotkeys = std::make_shared<X11HotkeyService>(
            grabs,
            std::make_unique<WindowManagerHandovers>(X11Connection::open(), platform.scheduler, FakeWindowManager::names()));
        platform.keyboardTap = std::make_shared<X11KeyboardTap>(grabs);
        TriggerSuspension suspension;
        HeldTriggers held;
        HotkeyManagerTriggers triggers(platform, suspension, held);
        std::vector<Indices> pressed;
        triggers.onHotkeyPressed = [&](const Indices& indices) { pressed.push_back(indices); };
        triggers.registerAll({testing::menu(48, command, OrbikKind::runningApps), testing::menu(38, control | shift),
                              testing::menu(9, control | shift)});
        ASSERT_EQ(held.combinations(), c.before);

        FakeWindowManager next(c.kind);
        next.takeOver();
        // Quillet hears of the change before anything else has changed.
        ASSERT_TRUE(testing::eventually([&] { return next.followed(); }));
        for (const Grab& grab : c.newGrabs) next.grab(grab.key, grab.modifiers);
        next.showCheckWindow();
        old.end();
        EXPECT_TRUE(testing::eventually([&] { return held.combinations() == c.after; }))
            << held.combinations().size() << " held";

        // Ctrl+Shift+V last: once it comes, so have the others. The tap's
        // report of Super+Tab was posted before.
        keyboard.type({XK_Super_L, XK_Tab});
        keyboard.type({XK_Control_L, XK_Shift_L, XK_j});
        keyboard.type({XK_Control_L, XK_Shift_L, XK_v});
        ASSERT_TRUE(testing::eventually([&] { return !pressed.empty() && pressed.back() == Indices{2}; }));
        QCoreApplication::sendPostedEvents();
        std::erase(pressed, Indices{2});
        std::ranges::sort(pressed);
        std::vector<Indices> opened;
        if (!held.holdOf(superTab)) opened.push_back({0});
        if (!held.holdOf(controlShiftJ)) opened.push_back({1});
        EXPECT_EQ(pressed, opened) << "what pressing does";
        triggers.unregisterAll();
        next.end();
    }
}

TEST(X11HotkeyManagerTest, RefusedCombinationsFailAndUnregisteringFreesTheRest) {
    using testing::menu;
    using Indices = std::vector<std::uint32_t>;
    OtherClient other;
    ASSERT_TRUE(other.grab(XK_y, ControlMask | ShiftMask));
    auto grabs = std::make_shared<X11KeyGrabs>();
    HotkeyManager manager(std::make_shared<X11HotkeyService>(grabs), std::make_shared<X11KeyboardTap>(grabs),
                          std::make_shared<FakeScheduler>());
    std::vector<Indices> pressed;
    manager.onHotkeyPressed = [&](const Indices& indices) { pressed.push_back(indices); };

    // Y is virtual key code 16, Space 49; 110 is a key no PC keyboard has.
    testing::LogCapture log;
    Orbik held = menu(16, control | shift);
    held.name = "Main";
    manager.registerAll({held, menu(49, control | option), menu(49, control | option), menu(110, control)});
    EXPECT_EQ(manager.failedRegistrationMenuIndices(), (std::vector<int>{0, 3}));
    EXPECT_EQ(manager.heldElsewhere(), (std::vector<HeldTrigger>{{{16, control | shift}}}));
    EXPECT_TRUE(log.contains("quillet.hotkey: Ctrl + Shift + Y is held by another program; menu \"Main\" cannot open "
                             "from it"));
    EXPECT_EQ(log.lines().filter("cannot be registered here").size(), 1) << log.lines().join('\n').toStdString();
    other.type({XK_Control_L, XK_Alt_L, XK_space});
    EXPECT_TRUE(testing::eventually([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed, (std::vector<Indices>{{1, 2}}));

    manager.unregisterAll();
    for (unsigned lock : {0U, static_cast<unsigned>(LockMask), other.numLockMask()})
        EXPECT_TRUE(other.grab(XK_space, ControlMask | Mod1Mask | lock)) << "lock bits " << lock;
}

// The Super key alone is looked at for every combination with Super grabbed,
// the tap's and its backup's at each registration; the log tells it, and the
// combination it keeps, once as another program takes it and once as it
// lets go.
TEST(X11HotkeyManagerTest, TheSuperKeyHeldAloneIsLoggedOnceAsItIsTakenAndOnceAsItIsLetGo) {
    OtherClient other;
    const unsigned numLock = other.numLockMask();
    const std::vector<unsigned> locks{0U, unsigned(LockMask), numLock, LockMask | numLock};
    for (unsigned lock : locks) ASSERT_TRUE(other.grab(XK_Super_R, lock));
    auto grabs = std::make_shared<X11KeyGrabs>();
    HotkeyManager manager(std::make_shared<X11HotkeyService>(grabs), std::make_shared<X11KeyboardTap>(grabs),
                          std::make_shared<FakeScheduler>());
    Orbik activeApps = testing::menu(48, command, OrbikKind::runningApps);
    activeApps.name = "Active apps";
    testing::LogCapture log;
    const auto heldAndFreeLines = [&] { return log.takeLinesWith({"another program", "free again"}); };

    manager.registerAll({activeApps});
    manager.checkHolders();
    manager.registerAll({activeApps});
    EXPECT_EQ(heldAndFreeLines(),
              (std::vector<std::string>{
                  "quillet.hotkey: another program holds the Super key alone, which keeps every combination with "
                  "Super from Quillet",
                  "quillet.hotkey: Super + Tab is held by another program; menu \"Active apps\" cannot open from it"}));

    for (unsigned lock : locks) other.ungrab(XK_Super_R, lock);
    manager.checkHolders();
    manager.registerAll({activeApps});
    EXPECT_EQ(heldAndFreeLines(),
              (std::vector<std::string>{
                  "quillet.hotkey: the Super key alone is free again",
                  "quillet.hotkey: Super + Tab is free again; menu \"Active apps\" opens from it"}));
    manager.unregisterAll();
}

}  // namespace
}  // namespace quillet
