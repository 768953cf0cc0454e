#include <cmath>
#include <functional>
#include <string>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "support/Eventually.h"

#include "models/ModifierMasks.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/x11/DesktopDisplayAccessibility.h"
#include "platform/x11/GnomeDisplaySettings.h"
#include "platform/x11/NullHaptics.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/QtScreens.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11FreezeWatch.h"
#include "platform/x11/X11HotkeyService.h"
#include "platform/x11/X11KeyGrabs.h"
#include "platform/x11/X11KeyboardHold.h"
#include "platform/x11/X11KeyboardTap.h"
#include "platform/x11/X11PieWindowSystem.h"
#include "views/pie/OrbikHighlightState.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OrbikWindowController.h"
#include "views/pie/OverlayPanel.h"
#include "views/pie/PieSegmentPictureCache.h"
#include "views/pie/PieTestMenus.h"
#include "support/AfterQtRequests.h"
#include "support/XSettingsManager.h"
#include "support/X11KeyRepeat.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quillet {
namespace {

using testing::eventually;
using testing::menuOf;

// Another client of the display: it owns a normal window that the window
// manager activates, and it types and grabs as the user or another program would.
class OtherClient {
public:
    OtherClient() {
        display = XOpenDisplay(nullptr);
        root = DefaultRootWindow(display);
        window = XCreateSimpleWindow(display, root, 40, 40, 300, 200, 0, 0, 0xffffff);
        XSelectInput(display, window, KeyPressMask);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~OtherClient() {
        XUngrabKeyboard(display, CurrentTime);
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Control_L), False, CurrentTime);
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    Window activeWindow() {
        Atom type;
        int format;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window result = 0;
        if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                               XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            data && count == 1)
            result = *reinterpret_cast<Window*>(data);
        if (data) XFree(data);
        return result;
    }

    void activate() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display, False);
    }

    void key(KeySym symbol, bool press) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), press ? True : False, CurrentTime);
        XSync(display, False);
    }

    void movePointer(int x, int y) {
        XWarpPointer(display, None, root, 0, 0, 0, 0, x, y);
        XSync(display, False);
    }

    unsigned long pixel(int x, int y) {
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long value = image ? XGetPixel(image, 0, 0) : 0;
        if (image) XDestroyImage(image);
        return value;
    }

    // The keys pressed in its window so far, as their symbols.
    std::vector<KeySym> keysReceived() {
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == KeyPress) received.push_back(XLookupKeysym(&event.xkey, 0));
        }
        return received;
    }

    // Whether this client can take the keyboard now; it gives it back at once.
    bool canGrabKeyboard() { return tryToGrabKeyboard() == GrabSuccess; }
    // AlreadyGrabbed while another client's grab lets keys come to it,
    // GrabFrozen while that grab keeps them back.
    int tryToGrabKeyboard() {
        const int status = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        XUngrabKeyboard(display, CurrentTime);
        XSync(display, False);
        return status;
    }

    Display* display = nullptr;
    Window root = 0;
    Window window = 0;
    std::vector<KeySym> received;
};

// What the pie needs of this display.
Platform pieOnTheDisplay() {
    Platform platform;
    platform.scheduler = std::make_shared<QtScheduler>();
    platform.screens = std::make_shared<QtScreens>();
    platform.haptics = std::make_shared<NullHaptics>();
    platform.pieWindowSystem = std::make_shared<X11PieWindowSystem>(platform.scheduler);
    return platform;
}

class OrbikWindowX11Test : public ::testing::Test {
protected:
    OrbikWindowX11Test() {
        controller = std::make_unique<OrbikWindowController>(platform, [] { return false; });
        controller->onHide = [this] { ++hides; };
    }

    Platform platform = pieOnTheDisplay();
    std::unique_ptr<OrbikWindowController> controller;
    OtherClient other;
    int hides = 0;
};

TEST_F(OrbikWindowX11Test, ThePieTakesTheKeysButNotTheFocusAndGivesThemBack) {
    other.activate();
    ASSERT_TRUE(eventually([&] { return other.activeWindow() == other.window; }));
    other.movePointer(400, 300);

    controller->show(menuOf(4));
    ASSERT_TRUE(eventually([&] { return !other.canGrabKeyboard(); }));
    const QPointF expected = QPointF(400, 300) - QPointF(controller->view()->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(controller->view()->content().menuCenter, expected);
    EXPECT_EQ(other.activeWindow(), other.window);

    other.key(XK_Escape, true);
    other.key(XK_Escape, false);
    ASSERT_TRUE(eventually([&] { return hides == 1; }));
    EXPECT_FALSE(controller->isVisible());
    EXPECT_EQ(other.activeWindow(), other.window);
    EXPECT_TRUE(eventually([&] { return other.canGrabKeyboard(); }));
}

// The server shows the pie's first frame as it maps the window: it is on
// screen before the program has handled a single event, let alone painted.
TEST_F(OrbikWindowX11Test, TheFirstFrameIsOnScreenTheMomentTheWindowIsMapped) {
    other.movePointer(400, 300);
    const QPoint inRing(400 + 40, 300 - 70);
    const unsigned long before = other.pixel(inRing.x(), inRing.y());
    controller->show(menuOf(4));
    EXPECT_NE(other.pixel(inRing.x(), inRing.y()), before);
    controller->hide();
}

// The desktop's animations switched off, on and off again through its
// settings daemon while the program runs: from the first frame the server
// shows, each opening draws the ring as the desktop asks then (whole at
// once, or one refresh into its growth).
TEST(OrbikWindowMotionX11Test, TheDesktopsAnimationsSwitchShowsInTheNextOpeningBothWays) {
    testing::XSettingsManager manager;
    manager.publish({{"Gtk/EnableAnimations", 1}}, 1);
    manager.start();
    Platform platform = pieOnTheDisplay();
    platform.displayAccessibility = std::make_shared<DesktopDisplayAccessibility>(X11Connection::open(), nullptr);
    OrbikWindowController controller(platform, [] { return false; });
    OtherClient other;
    other.movePointer(400, 300);

    // The same menu each time, whose first frame is kept between openings.
    const Orbik menu = menuOf(4);
    std::uint32_t serial = 1;
    std::vector<unsigned long> shown;
    for (const int animations : {0, 1, 0}) {
        manager.publish({{"Gtk/EnableAnimations", animations}}, ++serial);
        ASSERT_TRUE(eventually([&] { return platform.displayAccessibility->options().reduceMotion == !animations; }));
        controller.show(menu);
        ASSERT_TRUE(controller.isVisible());
        // Just inside the outer edge of sector 1, read before the program
        // has painted anything.
        const int reach = static_cast<int>((controller.view()->content().appearance.radius - 4) / std::sqrt(2.0));
        shown.push_back(other.pixel(400 + reach, 300 + reach));
        controller.hide();
    }
    EXPECT_NE(shown[1], shown[0]);
    EXPECT_EQ(shown[2], shown[0]);
}

// The window covers only what the pie draws; the pointer is the pie's
// anywhere on the screen while it is open.
TEST_F(OrbikWindowX11Test, APointerBeyondThePiesWindowStillHovers) {
    other.movePointer(400, 300);
    controller->show(menuOf(4));
    other.movePointer(400 + 100, 300);
    ASSERT_TRUE(eventually([&] { return controller->highlightState()->highlightedIndex() == 1; }));
    const QRect window = controller->window()->geometry();
    const QPoint below(390, window.bottom() + 120);
    ASSERT_FALSE(window.contains(below));
    other.movePointer(below.x(), below.y());
    EXPECT_TRUE(eventually([&] { return controller->highlightState()->highlightedIndex() == 2; }));
    controller->hide();
}

// Letting go of the trigger can be handled while the event of the pointer's
// last movement still waits in the queue: the pie reads where the pointer is.
TEST_F(OrbikWindowX11Test, AMovementWhoseEventWaitsIsTakenWhenThePieCatchesUp) {
    other.movePointer(400, 300);
    controller->show(menuOf(4));
    ASSERT_TRUE(eventually([&] { return !other.canGrabKeyboard(); }));
    ASSERT_EQ(controller->highlightState()->highlightedIndex(), std::nullopt);

    other.movePointer(400 + 100, 300);  // no event handled from here on
    controller->catchUpWithPointer();
    EXPECT_EQ(controller->highlightState()->highlightedIndex(), 1);
    controller->hide();
}

TEST_F(OrbikWindowX11Test, ReleasingTheTriggersModifierIsSeen) {
    other.key(XK_Control_L, true);
    controller->show(menuOf(3));
    ASSERT_TRUE(eventually([&] { return !other.canGrabKeyboard(); }));
    int released = 0;
    controller->scheduleClickModeModifierChordReleaseDismissal(HotkeyConfig{49, HotkeyMask::control},
                                                               [&] { ++released; });
    QCoreApplication::processEvents();
    EXPECT_EQ(released, 0);

    other.key(XK_Control_L, false);
    ASSERT_TRUE(eventually([&] { return released == 1; }));
    controller->hide();
    EXPECT_TRUE(eventually([&] { return other.canGrabKeyboard(); }));
}

// A pie opened with no hold first reads which keys are down, then takes the
// keyboard: a modifier let go in between goes to the window in front, and
// no key event tells the pie of it.
TEST_F(OrbikWindowX11Test, AModifierLetGoAsThePieTakesTheKeyboardIsSeen) {
    // The pie's first opening sets up the connection's key repeat; the next
    // one's first request is the read of the keys.
    controller->show(menuOf(3));
    controller->hide();
    ASSERT_TRUE(eventually([&] { return other.canGrabKeyboard(); }));

    other.key(XK_Control_L, true);
    int released = 0;
    {
        const testing::AfterQtRequests letGo([&] {
            other.key(XK_Control_L, false);
            return true;
        });
        controller->show(menuOf(3));
    }
    ASSERT_TRUE(eventually([&] { return !other.canGrabKeyboard(); }));
    controller->scheduleClickModeModifierChordReleaseDismissal(HotkeyConfig{49, HotkeyMask::control},
                                                               [&] { ++released; });
    EXPECT_TRUE(eventually([&] { return released == 1; }));
    controller->hide();
    EXPECT_TRUE(eventually([&] { return other.canGrabKeyboard(); }));
}

TEST_F(OrbikWindowX11Test, KeysTypedWhileThePieIsOpenChooseByTheirLabel) {
    std::vector<QString> chosen;
    controller->onItemSelected = [&](const OrbikItem& item) { chosen.push_back(item.title); };
    other.key(XK_2, true);
    controller->show(menuOf(4));
    ASSERT_TRUE(eventually([&] { return !other.canGrabKeyboard(); }));

    other.key(XK_2, false);  // a key held since before the pie only goes up
    other.key(XK_3, true);
    other.key(XK_3, false);
    ASSERT_TRUE(eventually([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, (std::vector<QString>{"Item 3"}));
    controller->hide();
}

// From a trigger on, the keyboard is held for the pie it opens: what is typed
// before the pie shows reaches it, in order with the release of the trigger's
// modifiers, and with no pie it reaches the window in front, once. So does
// what is typed as a pie closes, unless a trigger read later takes it for
// the next pie.
TEST_F(OrbikWindowX11Test, KeysHeldForATriggerReachItsPieElseTheWindowInFront) {
    other.activate();
    ASSERT_TRUE(eventually([&] { return other.activeWindow() == other.window; }));
    other.movePointer(400, 300);
    std::vector<QString> seen;
    controller->onItemSelected = [&](const OrbikItem& item) {
        seen.push_back(item.title);
        controller->hide();
    };
    // A trigger's passive grab has frozen the keyboard at the press already;
    // called alone, the hold sends its own freeze without waiting, and the
    // keys typed next must not reach the server first.
    const auto hold = [&] {
        platform.pieWindowSystem->holdKeysForTrigger(8, EventFlags::control);
        XSync(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(), False);
    };
    const auto show = [&] {
        controller->show(menuOf(4));
        controller->scheduleClickModeModifierChordReleaseDismissal(HotkeyConfig{8, HotkeyMask::control}, [&] {
            seen.push_back("released");
            controller->hide();
        });
    };
    const auto openAndClose = [&] {
        controller->show(menuOf(4));
        ASSERT_TRUE(eventually([&] { return !other.canGrabKeyboard(); }));
        controller->hide();
    };
    const auto three = [&] {
        other.key(XK_3, true);
        other.key(XK_3, false);
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> typed;
        std::function<void()> after;
        std::vector<QString> seen;
        std::vector<KeySym> inFront;
    };
    const Case cases[] = {
        {"before the pie shows", hold, three, show, {"Item 3"}, {}},
        // The keyboard tap's trigger reaches its pie a turn of the main
        // queue after the trigger's own.
        {"before the pie shows a turn later",
         [&] {
             platform.scheduler->post([&] { platform.scheduler->post(show); });
             hold();
         },
         three, {}, {"Item 3"}, {}},
        {"before the modifiers went up", hold, [&] { three(); other.key(XK_Control_L, false); }, show, {"Item 3"}, {}},
        {"for a trigger that opens nothing", hold, three, {}, {}, {XK_3}},
        {"as a pie closes, with a trigger read after", openAndClose, three, [&] { hold(); show(); }, {"Item 3"}, {}},
        {"as a pie closes", openAndClose, three, {}, {}, {XK_3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // The trigger's modifier goes down before the trigger, to the window in front.
        other.key(XK_Control_L, true);
        other.keysReceived();
        other.received.clear();
        c.before();
        c.typed();
        if (c.after) c.after();
        EXPECT_TRUE(eventually([&] { return seen == c.seen && other.keysReceived() == c.inFront; }))
            << "the pie saw " << seen.size() << ", the window in front " << other.keysReceived().size();
        other.key(XK_Control_L, false);
        controller->hide();
        EXPECT_TRUE(eventually([&] { return other.canGrabKeyboard(); }));
    }
}

// The pictures of the sectors drawn ahead at start-up are drawn with the
// palette the pie's sectors take on this desktop, so that placing and drawing
// the first frame, the last two steps, draw no sector again.
TEST(OrbikWindowPreparationX11Test, TheFirstFrameIsMadeOfThePicturesDrawnAhead) {
    FakeDesktop desktop;
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1}});
    // Turned as no other test's, so that no picture is left from another.
    Orbik menu = menuOf(5);
    menu.rotationDegrees = 7;
    // Pictures of earlier tests in this process could fill the cache, which
    // then grows no more however many are drawn.
    PieSegmentPictureCache::shared().trim(0);
    OrbikWindowController prepared{desktop.platform(), [] { return true; }, [menu] { return std::vector{menu}; }};
    std::vector<std::size_t> pictures{PieSegmentPictureCache::shared().size()};
    while (desktop.scheduler->runNext()) pictures.push_back(PieSegmentPictureCache::shared().size());
    ASSERT_GE(pictures.size(), 4u);
    EXPECT_GT(pictures.back(), pictures.front());
    EXPECT_EQ(pictures.back(), pictures[pictures.size() - 3]);
    EXPECT_EQ(prepared.keptFrameCount(), 1u);
}

// A trigger's grab freezes the keyboard as it takes the press, and the hold
// keeps it so for the pie: the server keeps every program's keys meanwhile.
// A main thread that stops there does not keep them from the others: what is
// typed reaches the window in front while it is stopped, and none of it is a
// quick key once it runs again; the trigger still opens its pie, which the
// modifiers already let go of close. While the main thread runs, the keys
// typed after a trigger are its pie's, as ever.
class StalledMainThreadX11Test : public ::testing::Test {
protected:
    StalledMainThreadX11Test() {
        platform.pieWindowSystem = std::make_shared<X11PieWindowSystem>(platform.scheduler, freezes);
        hotkeys = std::make_unique<X11HotkeyService>(grabs, nullptr, platform.pieWindowSystem);
        keyboardTap = std::make_unique<X11KeyboardTap>(grabs, platform.pieWindowSystem);
        controller = std::make_unique<OrbikWindowController>(platform, [] { return false; });
        controller->onItemSelected = [this](const OrbikItem& item) {
            chosen.push_back(item.title);
            controller->hide();
        };
        hotkeys->installHandler([this](HotkeyService::EventKind kind, std::uint32_t) {
            if (kind == HotkeyService::EventKind::pressed) openOnTheNextTurn(controlShiftK);
        });
        keyboardTap->install({superTab}, [this](const TapEvent& event) {
            if (event.keyCode != superTab.keyCode || event.flags != EventFlags::command) return false;
            if (event.type == TapEvent::Type::keyDown) openOnTheNextTurn(superTab);
            return true;
        });
        keyboardTap->setEnabled(true);
    }

    void SetUp() override {
        ASSERT_TRUE(freezes);
        ASSERT_TRUE(hotkeys->registerHotkey(controlShiftK.keyCode, controlShiftK.carbonModifiers, 1).ref);
        ASSERT_TRUE(keyboardTap->heldElsewhere().empty());
        ASSERT_TRUE(eventually([&] { return freezes->isWatching(); }));
        other.activate();
        ASSERT_TRUE(eventually([&] { return other.activeWindow() == other.window; }));
        other.movePointer(400, 300);
    }

    // As the trigger's pie is routed: a turn of the main queue after its
    // press was read, once the hold is in place.
    void openOnTheNextTurn(const HotkeyConfig& trigger) {
        platform.scheduler->post([this, trigger] {
            ++triggers;
            if (beforeOpening) std::exchange(beforeOpening, nullptr)();
            if (controller->isVisible()) return;
            controller->show(menuOf(4));
            // As the application does: the release chooses what is highlighted.
            controller->scheduleClickModeModifierChordReleaseDismissal(trigger, [this] {
                const auto selection = controller->currentSelection();
                controller->hide();
                if (const auto* item = selection ? selection->asItem() : nullptr) chosen.push_back(item->title);
            });
        });
    }

    std::vector<KeySym> modifiersOf(const HotkeyConfig& trigger) const {
        return trigger == superTab ? std::vector<KeySym>{XK_Super_L} : std::vector<KeySym>{XK_Control_L, XK_Shift_L};
    }
    void tap(KeySym key) {
        other.key(key, true);
        other.key(key, false);
    }
    // Presses the trigger and types `keys` while its modifiers are still held.
    void type(const HotkeyConfig& trigger, const std::vector<KeySym>& keys) {
        pressTrigger(trigger);
        for (KeySym key : keys) tap(key);
        releaseModifiers(trigger);
    }
    void pressTrigger(const HotkeyConfig& trigger) {
        for (KeySym modifier : modifiersOf(trigger)) other.key(modifier, true);
        tap(trigger == superTab ? XK_Tab : XK_k);
    }
    void releaseModifiers(const HotkeyConfig& trigger) {
        const auto modifiers = modifiersOf(trigger);
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) other.key(*modifier, false);
    }
    // What the window in front got besides the triggers' modifiers, which
    // go down before any grab of Quillet's takes a key.
    std::vector<KeySym> typedInFront() {
        auto keys = other.keysReceived();
        std::erase_if(keys, [](KeySym key) { return IsModifierKey(key); });
        return keys;
    }
    // Each case counts from nothing.
    void forgetWhatCameBefore() {
        triggers = 0;
        chosen.clear();
        other.keysReceived();
        other.received.clear();
    }
    // Presses the trigger in the other client, K held or tapped, and waits
    // until the pie it opens has the keyboard.
    bool openedByTrigger(bool keyHeld) {
        forgetWhatCameBefore();
        for (KeySym modifier : modifiersOf(controlShiftK)) other.key(modifier, true);
        other.key(XK_k, true);
        if (!keyHeld) other.key(XK_k, false);
        return eventually([&] { return controller->isVisible() && other.tryToGrabKeyboard() == AlreadyGrabbed; });
    }
    // Waits without handling a single event, as a stopped main thread does.
    void whileStopped(const std::vector<KeySym>& inFront) {
        EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return typedInFront() == inFront; }))
            << "the window in front got " << typedInFront().size() << " keys while the main thread was stopped";
    }

    // K is virtual key code 40, Tab 48.
    const HotkeyConfig controlShiftK{40, HotkeyMask::control | HotkeyMask::shift};
    const HotkeyConfig superTab{48, HotkeyMask::command};
    const std::shared_ptr<X11FreezeWatch> freezes = X11FreezeWatch::start();
    const std::shared_ptr<X11KeyGrabs> grabs = std::make_shared<X11KeyGrabs>(freezes);
    Platform platform = pieOnTheDisplay();
    std::unique_ptr<X11HotkeyService> hotkeys;
    std::unique_ptr<X11KeyboardTap> keyboardTap;
    std::unique_ptr<OrbikWindowController> controller;
    OtherClient other;
    std::function<void()> beforeOpening;
    int triggers = 0;
    std::vector<QString> chosen;
};

TEST_F(StalledMainThreadX11Test, KeysTypedWhileTheMainThreadIsStoppedGoOnAndAreNoQuickKeys) {
    struct Case {
        const char* name;
        std::function<void()> typed;
        int triggers;
        std::vector<QString> chosen;
        std::vector<KeySym> inFront;
    };
    const Case cases[] = {
        {"stopped as the trigger is pressed",
         [&] {
             type(controlShiftK, {XK_2});
             whileStopped({XK_2});
         },
         1, {}, {XK_2}},
        {"stopped as Super+Tab is pressed",
         [&] {
             type(superTab, {XK_2});
             whileStopped({XK_2});
         },
         1, {}, {XK_2}},
        {"stopped through two triggers",
         [&] {
             type(controlShiftK, {XK_2});
             type(controlShiftK, {XK_3});
             whileStopped({XK_2, XK_3});
         },
         2, {}, {XK_2, XK_3}},
        {"stopped once the trigger's press is read and the keys held",
         [&] {
             beforeOpening = [&] {
                 tap(XK_2);
                 releaseModifiers(controlShiftK);
                 whileStopped({XK_2});
             };
             pressTrigger(controlShiftK);
         },
         1, {}, {XK_2}},
        {"stopped as a pie closes",
         [&] {
             pressTrigger(controlShiftK);
             ASSERT_TRUE(eventually([&] { return controller->isVisible() && !other.canGrabKeyboard(); }));
             controller->hide();
             tap(XK_2);
             releaseModifiers(controlShiftK);
             whileStopped({XK_2});
         },
         1, {}, {XK_2}},
        {"stopped while the pie is open",
         [&] {
             pressTrigger(controlShiftK);
             ASSERT_TRUE(eventually(
                 [&] { return controller->isVisible() && other.tryToGrabKeyboard() == AlreadyGrabbed; }));
             // Comes to the pie's grab before the stall is noticed.
             tap(XK_2);
             EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return other.canGrabKeyboard(); }))
                 << "the pie's grab outlasted a main thread that does not answer";
             tap(XK_3);
             releaseModifiers(controlShiftK);
             whileStopped({XK_3});
         },
         1, {}, {XK_3}},
        {"running", [&] { type(controlShiftK, {XK_2}); }, 1, {"Item 2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetWhatCameBefore();
        c.typed();
        EXPECT_TRUE(eventually([&] {
            return triggers == c.triggers && !controller->isVisible() && other.canGrabKeyboard() &&
                   typedInFront() == c.inFront && chosen == c.chosen;
        })) << triggers << " triggers, the pie chose " << chosen.size() << ", the window in front got "
            << typedInFront().size() << " keys";
        controller->hide();
    }
}

// A pie open in hold mode when the main thread stops loses the keyboard to
// the other programs, and with it the release of the trigger's modifiers:
// once the thread runs again it closes without choosing, neither the sector
// under the pointer nor any other, and leaves the keyboard to the window in
// front, Escape included.
TEST_F(StalledMainThreadX11Test, APieOpenAsTheMainThreadStopsIsOverOnceItRunsAgain) {
    struct Case {
        const char* name;
        // Whether the trigger's key is still down as the thread stops.
        bool keyHeld;
        // Whether the trigger goes up before the keyboard is let go, to the
        // pie's grab, rather than to the window in front.
        bool releasedToThePie;
    };
    const Case cases[] = {
        {"its modifiers held", false, false},
        {"the whole trigger held", true, false},
        {"the whole trigger held and let go at once", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openedByTrigger(c.keyHeld));
        // The pointer rests on a sector, which a release would choose.
        other.movePointer(400 + 80, 300);
        ASSERT_TRUE(eventually([&] { return controller->currentSelection().has_value(); }));

        const auto release = [&] {
            if (c.keyHeld) other.key(XK_k, false);
            releaseModifiers(controlShiftK);
        };
        if (c.releasedToThePie) release();
        EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return other.canGrabKeyboard(); }))
            << "the pie's grab outlasted a main thread that does not answer";
        if (!c.releasedToThePie) release();
        tap(XK_a);
        whileStopped({XK_a});

        EXPECT_TRUE(eventually([&] { return !controller->isVisible() && other.canGrabKeyboard(); }))
            << "the pie is still open";
        tap(XK_Escape);
        EXPECT_TRUE(eventually([&] { return typedInFront() == std::vector<KeySym>{XK_a, XK_Escape}; }))
            << "the window in front got " << typedInFront().size() << " keys";
        EXPECT_EQ(triggers, 1);
        EXPECT_TRUE(chosen.empty()) << "the pie chose " << chosen.front().toStdString();
        controller->hide();
        other.movePointer(400, 300);
    }
}

// X repeats the trigger's key while the whole trigger is held, and the pie's
// grab takes the repeats. Those read after the stall came before the keyboard
// was let go: neither they nor the release the user made during the stall
// open or choose anything, and the keys typed then, and after, reach the
// window in front. The next trigger opens its pie as ever.
TEST_F(StalledMainThreadX11Test, ATriggerHeldUntilItRepeatsChoosesNothingAfterTheStop) {
    const testing::FastKeyRepeat repeat(other.display, 150, 30);
    // The window in front may get repeats of K as the keyboard is let go of
    // while it is held, as it would with no pie.
    const auto typedBesidesK = [&] {
        auto keys = typedInFront();
        std::erase(keys, XK_k);
        return keys;
    };
    int repeatsRead = 0;
    const int counting = grabs->addListener(0, [&](const X11KeyGrabs::KeyEvent& event) {
        if (event.press && event.repeat) ++repeatsRead;
        return false;
    });
    ASSERT_TRUE(openedByTrigger(true));
    other.movePointer(400 + 80, 300);
    ASSERT_TRUE(eventually([&] { return controller->currentSelection().has_value() && repeatsRead > 2; }));

    // The key goes on repeating to the pie's grab until the keyboard is let
    // go, and after that its repeats set off the trigger's grab.
    EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return other.canGrabKeyboard(); }))
        << "the pie's grab outlasted a main thread that does not answer";
    EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return other.tryToGrabKeyboard() != GrabSuccess; }))
        << "no repeat set off the trigger's grab";
    other.key(XK_k, false);
    releaseModifiers(controlShiftK);
    tap(XK_a);
    tap(XK_1);
    EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return typedBesidesK() == std::vector<KeySym>{XK_a, XK_1}; }))
        << "the window in front got " << typedBesidesK().size() << " keys while the main thread was stopped";

    tap(XK_b);
    EXPECT_TRUE(eventually([&] {
        return !controller->isVisible() && other.canGrabKeyboard() &&
               typedBesidesK() == std::vector<KeySym>{XK_a, XK_1, XK_b};
    })) << "the window in front got " << typedBesidesK().size() << " keys";
    // Read after everything the stall left: whatever that chose came before.
    type(controlShiftK, {XK_2});
    EXPECT_TRUE(eventually([&] { return triggers == 2 && chosen.size() == 1 && !controller->isVisible(); }))
        << triggers << " triggers, the pie chose " << chosen.size();
    EXPECT_EQ(chosen, std::vector<QString>{"Item 2"});
    EXPECT_EQ(typedBesidesK(), (std::vector<KeySym>{XK_a, XK_1, XK_b}));
    grabs->removeListener(counting);
    controller->hide();
    other.movePointer(400, 300);
}


// The user has let go of the pie's keyboard during the stall, and presses a
// trigger again as the thread runs on, before it has read what the stall left:
// that trigger froze the keyboard for its own pie, which the quick key typed
// right after chooses in. Only what was typed during the stall reaches the
// window in front.
TEST_F(StalledMainThreadX11Test, ATriggerPressedAsTheThreadRunsAgainKeepsItsQuickKey) {
    const testing::FastKeyRepeat repeat(other.display, 150, 30);
    struct Case {
        const char* name;
        // Whether the trigger's key is held until it repeats during the stall.
        bool keyHeld;
    };
    const Case cases[] = {
        {"the trigger tapped", false},
        {"the trigger held until it repeats", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openedByTrigger(c.keyHeld));
        EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return other.canGrabKeyboard(); }))
            << "the pie's grab outlasted a main thread that does not answer";
        if (c.keyHeld) {
            EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return other.tryToGrabKeyboard() != GrabSuccess; }))
                << "no repeat set off the trigger's grab";
            other.key(XK_k, false);
        }
        releaseModifiers(controlShiftK);
        tap(XK_1);
        // The window in front may get repeats of K, as it would with no pie.
        const auto typedBesidesK = [&] {
            auto keys = typedInFront();
            std::erase(keys, XK_k);
            return keys;
        };
        EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return typedBesidesK() == std::vector<KeySym>{XK_1}; }))
            << "the window in front got " << typedBesidesK().size() << " keys while the main thread was stopped";

        type(controlShiftK, {XK_2});
        EXPECT_TRUE(eventually([&] { return !chosen.empty() && !controller->isVisible() && other.canGrabKeyboard(); }))
            << triggers << " triggers, the pie chose " << chosen.size() << ", the window in front got "
            << typedBesidesK().size() << " keys";
        EXPECT_EQ(chosen, std::vector<QString>{"Item 2"});
        EXPECT_EQ(typedBesidesK(), std::vector<KeySym>{XK_1});
        controller->hide();
    }
}

// A main thread that stops only for a moment while the user still holds the
// trigger's modifiers (a first frame drawn on a busy machine) leaves the pie
// to that hand: once it runs again the pie takes the keyboard afresh, and
// the release chooses the sector under the pointer.
TEST_F(StalledMainThreadX11Test, APieWhoseModifiersAreStillHeldAfterTheStopGoesOn) {
    forgetWhatCameBefore();
    for (KeySym modifier : modifiersOf(controlShiftK)) other.key(modifier, true);
    other.key(XK_k, true);
    other.key(XK_k, false);
    ASSERT_TRUE(eventually([&] { return controller->isVisible() && other.tryToGrabKeyboard() == AlreadyGrabbed; }));
    other.movePointer(400 + 80, 300);
    ASSERT_TRUE(eventually([&] { return controller->currentSelection().has_value(); }));

    EXPECT_TRUE(testing::eventuallyWithoutEvents([&] { return other.canGrabKeyboard(); }))
        << "the pie's grab outlasted a main thread that does not answer";
    EXPECT_TRUE(eventually([&] { return controller->isVisible() && other.tryToGrabKeyboard() == AlreadyGrabbed; }))
        << "the pie did not take the keyboard again for the hand still on its modifiers";
    releaseModifiers(controlShiftK);
    EXPECT_TRUE(eventually([&] { return chosen.size() == 1 && !controller->isVisible(); }))
        << "the pie chose " << chosen.size();
    controller->hide();
    other.movePointer(400, 300);
}

// The text of a key without its modifiers is still the text of the layout in
// use: with a German second layout the key in the place of Y gives "z".
TEST(X11KeyboardHoldTest, TextWithoutModifiersKeepsShiftAndTheLayoutGroup) {
    for (int group = 0; group < 4; ++group) {
        SCOPED_TRACE(group);
        const unsigned held = ShiftMask | LockMask | ControlMask | Mod1Mask | Mod2Mask | Mod4Mask | Mod5Mask;
        EXPECT_EQ(X11KeyboardHold::stateIgnoringModifiers(XkbBuildCoreState(held, group)),
                  XkbBuildCoreState(ShiftMask | LockMask, group));
    }
}

// Another client of the display stands in for the compositor: it takes and
// gives up the compositor's selection, and says that it blurs as KWin does.
class X11CompositorWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        compositor = XOpenDisplay(nullptr);
        ASSERT_NE(compositor, nullptr);
        root = DefaultRootWindow(compositor);
        selection = XInternAtom(compositor, ("_NET_WM_CM_S" + std::to_string(DefaultScreen(compositor))).c_str(),
                                False);
        if (XGetSelectionOwner(compositor, selection) != None) GTEST_SKIP() << "a compositor runs on this display";
    }
    void TearDown() override {
        if (compositor) XCloseDisplay(compositor);
    }

    void setOwner(Window owner) {
        XSetSelectionOwner(compositor, selection, owner, CurrentTime);
        XSync(compositor, False);
    }
    Window newOwner() { return XCreateSimpleWindow(compositor, root, 0, 0, 1, 1, 0, 0, 0); }

    X11PieWindowSystem windows{std::make_shared<QtScheduler>()};
    Display* compositor = nullptr;
    Window root = 0;
    Atom selection = 0;
};

// The compositor's state is kept between openings, so it must follow a
// compositor that starts, stops or dies without a word.
TEST_F(X11CompositorWatchTest, TheCompositorIsFollowedAsItComesAndGoes) {
    EXPECT_FALSE(windows.isCompositing());

    Window owner = newOwner();
    setOwner(owner);
    EXPECT_TRUE(eventually([&] { return windows.isCompositing(); }));
    setOwner(None);
    EXPECT_TRUE(eventually([&] { return !windows.isCompositing(); }));

    setOwner(owner);
    EXPECT_TRUE(eventually([&] { return windows.isCompositing(); }));
    XDestroyWindow(compositor, owner);
    XSync(compositor, False);
    EXPECT_TRUE(eventually([&] { return !windows.isCompositing(); }));

    setOwner(newOwner());
    EXPECT_TRUE(eventually([&] { return windows.isCompositing(); }));
    XCloseDisplay(compositor);
    compositor = nullptr;
    EXPECT_TRUE(eventually([&] { return !windows.isCompositing(); }));
}

// KWin says that it blurs by a property on the root window, there while its
// blur is on; the answer is kept between openings, so it must follow the
// property; without a compositor nothing is blurred.
TEST_F(X11CompositorWatchTest, TheCompositorsBlurIsFollowedAsItComesAndGoes) {
    const Atom blur = XInternAtom(compositor, "_KDE_NET_WM_BLUR_BEHIND_REGION", False);
    auto announceBlur = [&](bool on) {
        if (on)
            XChangeProperty(compositor, root, blur, blur, 8, PropModeReplace, nullptr, 0);
        else
            XDeleteProperty(compositor, root, blur);
        XSync(compositor, False);
    };
    setOwner(newOwner());
    ASSERT_TRUE(eventually([&] { return windows.isCompositing(); }));
    EXPECT_FALSE(windows.blursBehind());

    announceBlur(true);
    EXPECT_TRUE(eventually([&] { return windows.blursBehind(); }));
    announceBlur(false);
    EXPECT_TRUE(eventually([&] { return !windows.blursBehind(); }));
    announceBlur(true);
    EXPECT_TRUE(eventually([&] { return windows.blursBehind(); }));

    setOwner(None);
    EXPECT_TRUE(eventually([&] { return !windows.isCompositing(); }));
    EXPECT_FALSE(windows.blursBehind());
    announceBlur(false);
}

}  // namespace
}  // namespace quillet
