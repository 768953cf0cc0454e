/*
 * Opens real windows on the X server, under whichever window manager is running, and checks how
 * X11Accessibility, WindowOperations and X11Workspace read and change them. A TestWindow plays the
 * other application on a connection of its own; managed() waits until it is listed and framed and
 * returns its element. The tests then act through the fixture's connection and compare the outcome
 * with attributes or with what the test window itself sees. The window manager answers in its own
 * time, so most outcomes are polled with eventually(). Lookups go by process id, so windows that
 * must not be confused claim different ones.
 */
#include "platform/x11/X11Accessibility.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <optional>

#include <QCoreApplication>
#include <QRect>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "support/Eventually.h"
#include "support/OwnTitleBar.h"
#include "support/WindowManagerFrame.h"
#include "platform/x11/QtScheduler.h"
#include "platform/x11/QtScreens.h"
#include "models/DesktopEntryId.h"
#include "platform/x11/QtSerialQueue.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Workspace.h"
#include "services/commands/PieSubActionResolver.h"
#include "services/commands/WindowOperations.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quillet {
namespace {

using testing::eventually;

using A = Accessibility::Attribute;

// How a test window looks to the window manager: with an X border of
// `border` pixels (an xterm has one), which a window manager framing it may
// take away, or drawing its own title bar with invisible borders around it;
// sized in whole `steps`, as a terminal is.
struct Look {
    bool movable = true;
    unsigned border = 0;
    std::optional<testing::InvisibleBorders> invisibleBorders = std::nullopt;
    std::optional<QSize> steps = std::nullopt;
};

// Another application's window, on a connection of its own, claiming a
// process id no other window uses.
class TestWindow {
public:
    // All properties are set before the window is mapped, so the window manager finds them when it
    // first takes the window in. Property data of format 32 goes to Xlib as an array of longs
    // whatever their width, hence the long pid.
    explicit TestWindow(long pid, Look look = {}) {
        display = XOpenDisplay(nullptr);
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 60, 80, 400, 300, look.border, 0, 0xffffff);
        // A user time of zero asks the window manager not to give the window the focus as it
        // appears.
        long never = 0;
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&never), 1);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
        // A window that lists WM_DELETE_WINDOW is asked to close by a message, which
        // askedToClose() can count, rather than being cut off.
        Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display, window, &deleteWindow, 1);
        if (!look.movable) {
            // Motif hints: only minimise and maximise.
            long hints[5] = {1, 8 | 16, 0, 0, 0};
            // The leading 1 says that only the functions field counts; 8 and 16 allow minimise and
            // maximise, leaving out resize (2) and move (4).
            Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
            XChangeProperty(display, window, motif, motif, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(hints), 5);
        }
        if (look.invisibleBorders) titleBar_.emplace(display, window, *look.invisibleBorders);
        if (look.steps) keepToSteps({4, 4}, *look.steps);
        XMapWindow(display, window);
        // The server has handled the requests once this returns, but the window manager frames the
        // window in its own time; managed() waits for that.
        XSync(display, False);
    }
    ~TestWindow() {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    // Read over the test's own connection, so these check Accessibility's answers against a second
    // source.
    QRect frame() const { return testing::windowManagerFrame(display, window); }
    QRect visibleFrame() const { return testing::visibleFrame(display, window); }

    // See testing::OwnTitleBar; true for a window with a frame.
    bool redrawForItsState() { return !titleBar_ || titleBar_->redrawForItsState(); }

    // Sizes of whole steps above `base`, as a terminal asks for to keep
    // whole character cells.
    void keepToSteps(QSize base, QSize step) {
        // The widths asked for are base + n * step: 4, 10, 16 and so on for a base of 4 and a step
        // of 6. The whole hints property is replaced, so limits set earlier do not survive.
        XSizeHints hints{};
        hints.flags = PBaseSize | PResizeInc;
        hints.base_width = base.width();
        hints.base_height = base.height();
        hints.width_inc = step.width();
        hints.height_inc = step.height();
        XSetWMNormalHints(display, window, &hints);
        XSync(display, False);
    }

    // Takes in what has arrived without waiting, so it suits polling. Events of other kinds are
    // discarded, and the count is kept in a member so that a request seen once still counts at the
    // next call.
    bool askedToClose() {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage &&
                Atom(event.xclient.data.l[0]) == XInternAtom(display, "WM_DELETE_WINDOW", False))
                closeRequests++;
        }
        return closeRequests > 0;
    }

    Display* display = nullptr;
    Window window = 0;
    int closeRequests = 0;

private:
    std::optional<testing::OwnTitleBar> titleBar_;
};

// Holds one connection and one Accessibility per test. SetUp() installs the latter in the shared
// platform, with real screens and a real scheduler, before the test body runs.
class X11AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform platform;
        platform.scheduler = std::make_shared<QtScheduler>();
        platform.screens = std::make_shared<QtScreens>();
        platform.accessibility = accessibility;
        Platform::install(platform);
    }

    // The test window once the window manager has framed it.
    AccessibilityElement managed(std::int32_t pid) {
        // Kept outside the polling so that the failure text and the caller get the last window
        // seen. When time runs out the test goes on, perhaps with a null element, hence the
        // isNull() checks in the tests.
        AccessibilityElement found;
        EXPECT_TRUE(eventually([&] {
            auto windows = accessibility->attributeAs<std::vector<AccessibilityElement>>(
                accessibility->applicationElement(pid), A::windows);
            // Only the first window of the process is looked at, so a pid shared by two windows
            // needs a wait of its own.
            if (!windows || windows->empty()) return false;
            found = windows->front();
            // A window can be listed before it is framed; non-empty frame extents show that the
            // frame is known, which the size checks depend on.
            return !x11->cardinals(windowOf(pid), "_NET_FRAME_EXTENTS").empty() && WindowOperations::isStandardWindow(found);
        })) << "subrole " << accessibility->attributeAs<QString>(found, A::subrole).value_or("-").toStdString()
            << " minimized " << accessibility->attributeAs<bool>(found, A::minimized).value_or(false) << " extents "
            << x11->cardinals(windowOf(pid), "_NET_FRAME_EXTENTS").size();
        return found;
    }
    // Searches the window manager's client list, so a window it has not taken in yet gives 0.
    unsigned long windowOf(std::int32_t pid) {
        for (auto w : x11->cardinals(x11->root(), "_NET_CLIENT_LIST"))
            if (x11->processOf(w) == pid) return w;
        return 0;
    }
    // An attribute that is missing gives an empty rectangle, which matches no expected tile, so
    // polling goes on.
    QRectF frame(const AccessibilityElement& window) {
        auto position = accessibility->attributeAs<QPointF>(window, A::position);
        auto size = accessibility->attributeAs<QSizeF>(window, A::size);
        return position && size ? QRectF(*position, *size) : QRectF();
    }
    QRectF workArea() { return Platform::shared().screens->screens().front().visibleFrame; }

    std::shared_ptr<X11Connection> x11 = X11Connection::open();
    std::shared_ptr<X11Accessibility> accessibility =
        std::make_shared<X11Accessibility>(x11, std::make_shared<QtSerialQueueFactory>());
};

TEST_F(X11AccessibilityTest, TilingLeftGivesTheLeftHalfOfTheWorkAreaFrameIncluded) {
    TestWindow test(910001);
    auto window = managed(910001);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(WindowOperations::canMoveAndResize(window));
    EXPECT_EQ(WindowOperations::targetWindow(910001), window);
    auto extents = x11->cardinals(test.window, "_NET_FRAME_EXTENTS");
    ASSERT_EQ(extents.size(), 4u);
    // Extents come as left, right, top, bottom. A title bar of 24 and a lower edge of 4 make a 300
    // pixel window 328 high.
    EXPECT_EQ(frame(window).height(), 300 + extents[2] + extents[3]);

    ASSERT_TRUE(WindowOperations::tile(window, WindowTile::left, {workArea()}));
    const QRectF expected = WindowOperations::tileFrame(WindowTile::left, workArea());
    EXPECT_TRUE(eventually([&] { return frame(window) == expected; })) << frame(window).x() << " " << frame(window).width();

    ASSERT_TRUE(WindowOperations::tile(window, WindowTile::center, {workArea()}));
    EXPECT_TRUE(eventually([&] { return frame(window).center() == workArea().center(); }));
}

// What shows of a tiled window meets the work area's edges whatever lies
// around it: an X border, or the invisible borders of a window that draws
// its own title bar.
TEST_F(X11AccessibilityTest, ATiledWindowShowsExactlyOnTheWorkAreasEdgesWhateverItsBorders) {
    const QRect area = workArea().toRect();
    // A pid for each look keeps managed() from finding the previous window, which may still be in
    // the client list just after it is destroyed.
    long pid = 910010;
    for (const Look& look : {Look{.border = 0}, Look{.border = 1}, Look{.border = 2},
                             Look{.invisibleBorders = testing::headerBarBorders}}) {
        TestWindow test(pid, look);
        auto window = managed(std::int32_t(pid));
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(frame(window), QRectF(test.visibleFrame()));
        for (WindowTile tile : {WindowTile::left, WindowTile::right, WindowTile::top, WindowTile::bottom,
                                WindowTile::fill, WindowTile::center}) {
            SCOPED_TRACE(::testing::Message() << "border " << look.border << ", invisible borders "
                                              << bool(look.invisibleBorders) << ", tile " << int(tile));
            ASSERT_TRUE(WindowOperations::tile(window, tile, {workArea()}));
            const QRect expected = WindowOperations::tileFrame(tile, workArea()).toRect();
            auto placed = [&] {
                const QRect v = test.visibleFrame();
                // Edge tiles and fill must match to the pixel. For the centre, 401 pixels in an
                // area of 1000 leave 599, which splits into 299 and 300.
                if (tile != WindowTile::center) return v == expected;
                // Centred: as much room on either side, within the pixel an
                // odd leftover leaves.
                return std::abs((v.x() - area.x()) - (area.x() + area.width() - v.x() - v.width())) <= 1 &&
                       std::abs((v.y() - area.y()) - (area.y() + area.height() - v.y() - v.height())) <= 1;
            };
            EXPECT_TRUE(eventually(placed)) << "shows " << test.visibleFrame().x() << "," << test.visibleFrame().y()
                                            << " " << test.visibleFrame().width() << "x"
                                            << test.visibleFrame().height() << ", expected " << expected.x() << ","
                                            << expected.y() << " " << expected.width() << "x" << expected.height();
        }
        ++pid;
    }
}

// A terminal keeps whole character cells, which no half of the work area
// need fit: the right and bottom halves still end on the work area's edges,
// and what the cells leave over lies at the seam, less than a cell wide.
TEST_F(X11AccessibilityTest, TilesOfAWindowWithSizeStepsMeetTheWorkAreasEdgesLeavingTheRestAtTheSeam) {
    TestWindow test(910020);
    auto window = managed(910020);
    ASSERT_FALSE(window.isNull());
    const QRect area = workArea().toRect();
    // With an odd width the spare pixel falls to the right half: 1001 pixels put the seam 500 in
    // and leave 501.
    const int seamX = area.x() + area.width() / 2, seamY = area.y() + area.height() / 2;
    const int areaRight = area.x() + area.width(), areaBottom = area.y() + area.height();
    // Steps that leave 3 and 6 pixels of the right and bottom halves over,
    // whatever the decoration.
    const QSize step(6, 13);
    auto extents = x11->cardinals(test.window, "_NET_FRAME_EXTENTS");
    ASSERT_EQ(extents.size(), 4u);
    // The step rule applies to the client area, so the frame is taken off the half first; that is
    // why the hints are set only once the extents are known.
    const int halfClientWidth = areaRight - seamX - int(extents[0] + extents[1]);
    const int halfClientHeight = areaBottom - seamY - int(extents[2] + extents[3]);
    // The base is chosen so that the leftover is fixed. A client width of 635 gives (635 - 3) % 6
    // = 2, and 635 - 2 = 633 is 105 steps and 3 over; a height of 400 gives a base of 4, and 396
    // is 30 steps of 13 and 6 over.
    test.keepToSteps({(halfClientWidth - 3) % step.width(), (halfClientHeight - 6) % step.height()}, step);

    struct Case {
        WindowTile tile;
        // Where the frame must lie, given its edges.
        std::function<bool(int left, int top, int right, int bottom)> placed;
    } cases[] = {
        {WindowTile::right, [&](int l, int t, int r, int) {
             // With 3 pixels over, the left edge belongs at seamX + 3. A window put at the seam
             // itself would end 3 pixels short of areaRight and fail here.
             return r == areaRight && t == area.y() && l >= seamX && l < seamX + step.width();
         }},
        {WindowTile::left, [&](int l, int t, int r, int) {
             return l == area.x() && t == area.y() && r <= seamX && r > seamX - step.width();
         }},
        {WindowTile::bottom, [&](int l, int t, int, int b) {
             return b == areaBottom && l == area.x() && t >= seamY && t < seamY + step.height();
         }},
        {WindowTile::top, [&](int l, int t, int, int b) {
             return t == area.y() && l == area.x() && b <= seamY && b > seamY - step.height();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tile " << int(c.tile));
        ASSERT_TRUE(WindowOperations::tile(window, c.tile, {workArea()}));
        auto placed = [&] {
            const QRect f = test.frame();
            // Right and bottom are worked out as position plus size, one past the last pixel, to
            // match areaRight and areaBottom; QRect::right() would be one less.
            return c.placed(f.x(), f.y(), f.x() + f.width(), f.y() + f.height());
        };
        EXPECT_TRUE(eventually(placed)) << "frame " << test.frame().x() << "," << test.frame().y() << " "
                                        << test.frame().width() << "x" << test.frame().height() << " in " << area.x()
                                        << "," << area.y() << " " << area.width() << "x" << area.height();
    }
}

TEST_F(X11AccessibilityTest, FullScreenToggles) {
    TestWindow test(910002);
    auto window = managed(910002);
    ASSERT_EQ(WindowOperations::fullScreenState(window), false);
    ASSERT_TRUE(WindowOperations::toggleFullScreen(window));
    // No polling here: the new state must be readable as soon as toggleFullScreen() returns.
    EXPECT_EQ(WindowOperations::fullScreenState(window), true);
    ASSERT_TRUE(WindowOperations::toggleFullScreen(window));
    EXPECT_EQ(WindowOperations::fullScreenState(window), false);
}

// A tile takes the window out of full screen or maximised first, as the
// desktops' own tiling does, then places it by its frame out of that state:
// openbox frames a maximised window without its side borders, and gives a
// terminal its own frame back some milliseconds after it says it is out; a
// window drawing its own title bar drops its invisible borders there. xfwm4
// takes resizing away from a maximised window, and openbox moving and
// resizing from a full-screen one: the tiles are offered all the same.
TEST_F(X11AccessibilityTest, ATileTakesTheWindowOutOfFullScreenOrMaximisedAndPlacesItExactly) {
    const QRectF area = workArea();
    const QRect screen = Platform::shared().screens->screens().front().frame.toRect();
    struct Case {
        bool fullScreen;
        Look look;
        // An action the window manager takes away in that state.
        const char* withdrawn;
        WindowTile tile;
    } cases[] = {
        {false, {}, nullptr, WindowTile::right},
        {false, {}, "_NET_WM_ACTION_RESIZE", WindowTile::left},
        {true, {}, nullptr, WindowTile::right},
        {false, {.invisibleBorders = testing::headerBarBorders}, nullptr, WindowTile::right},
        {true, {.invisibleBorders = testing::headerBarBorders}, nullptr, WindowTile::bottom},
        {false, {.border = 1, .steps = QSize(6, 13)}, nullptr, WindowTile::center},
    };
    long pid = 910030;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.fullScreen ? "full screen" : "maximised") << ", invisible borders "
                                          << bool(c.look.invisibleBorders) << ", steps " << bool(c.look.steps) << ", "
                                          << (c.withdrawn ? c.withdrawn : "nothing") << " withdrawn, tile "
                                          << int(c.tile));
        TestWindow test(pid, c.look);
        auto window = managed(std::int32_t(pid));
        ASSERT_FALSE(window.isNull());
        // Taken before the state changes, since the centred tile is expected to bring this size
        // back.
        const QSize ownSize = test.visibleFrame().size();
        const std::vector<const char*> states = c.fullScreen ? std::vector{"_NET_WM_STATE_FULLSCREEN"}
                                                             : std::vector{"_NET_WM_STATE_MAXIMIZED_VERT",
                                                                           "_NET_WM_STATE_MAXIMIZED_HORZ"};
        // The 1 adds the states, a 0 fills the second place when there is just one, and the
        // closing 2 marks the request as coming from a pager, that is, from the user.
        x11->sendRootMessage(test.window, "_NET_WM_STATE",
                             {1, long(x11->atom(states[0])), states.size() > 1 ? long(x11->atom(states[1])) : 0, 2});
        const QRect held = c.fullScreen ? screen : area.toRect();
        // The window must fill the held area before the tile is asked for, or the case would tile
        // a window still on its way there.
        ASSERT_TRUE(eventually([&] { return test.redrawForItsState() && test.visibleFrame() == held; }));
        if (c.withdrawn) {
            std::vector<long> allowed;
            // The test rewrites the window manager's list itself, without the one action, so the
            // case does not depend on which window manager runs.
            for (Atom action : x11->atoms(test.window, "_NET_WM_ALLOWED_ACTIONS"))
                if (action != x11->atom(c.withdrawn)) allowed.push_back(long(action));
            XChangeProperty(test.display, test.window, XInternAtom(test.display, "_NET_WM_ALLOWED_ACTIONS", False),
                            XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(allowed.data()),
                            int(allowed.size()));
            XSync(test.display, False);
        }
        PieSubActionResolver::AppContext context{std::int32_t(pid), "Test", true, true, AppLanguage::english};
        EXPECT_TRUE(PieSubActionResolver::builtIn(AppSubMenuEntry::Kind::tileLeft, context, window, std::nullopt));

        // On a worker, as the program does, while the window answers.
        auto tiled = std::async(std::launch::async, [&] { return WindowOperations::tile(window, c.tile, {area}); });
        // The window redraws for its state on this thread while tile() runs on the other. Should
        // the wait run out, the future's destructor still waits for the worker, and tiled is
        // destroyed before the test window it was started for.
        ASSERT_TRUE(eventually([&] {
            test.redrawForItsState();
            return tiled.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }));
        EXPECT_TRUE(tiled.get());
        // A 410 wide window in an area from 0 to 1920 belongs at 960 - 205 = 755; rounding settles
        // the half pixel an odd size leaves.
        const QRect expected = c.tile == WindowTile::center
                                   ? QRect(QPoint(int(std::lround(area.center().x() - ownSize.width() / 2.0)),
                                                  int(std::lround(area.center().y() - ownSize.height() / 2.0))),
                                           ownSize)
                                   : WindowOperations::tileFrame(c.tile, area).toRect();
        // Both attributes must answer false; a missing answer compares unequal and does not count
        // as out of the state.
        EXPECT_TRUE(eventually([&] {
            const bool out = accessibility->attributeAs<bool>(window, A::fullScreen) == false &&
                             accessibility->attributeAs<bool>(window, A::maximized) == false;
            return out && test.redrawForItsState() && test.visibleFrame() == expected;
        })) << "shows " << test.visibleFrame().x() << "," << test.visibleFrame().y() << " "
            << test.visibleFrame().width() << "x" << test.visibleFrame().height() << ", expected " << expected.x()
            << "," << expected.y() << " " << expected.width() << "x" << expected.height();
        ++pid;
    }
}

// What a window does not let its window manager do, it cannot do out of
// full screen either: no tile is offered for a window that forbids moving
// and resizing in its Motif hints, nor for one of a fixed size.
TEST_F(X11AccessibilityTest, AWindowThatMayNotMoveOrResizeOffersNoTileInFullScreen) {
    long pid = 910040;
    for (const bool fixedSize : {false, true}) {
        SCOPED_TRACE(fixedSize ? "fixed size" : "Motif hints");
        // One reason at a time: the first round forbids through the Motif hints, the second leaves
        // the window movable and fixes its size below.
        TestWindow fixed(pid, {.movable = fixedSize});
        auto window = managed(std::int32_t(pid));
        ASSERT_FALSE(window.isNull());
        if (fixedSize) {
            XSizeHints hints{};
            hints.flags = PMinSize | PMaxSize;
            // Equal least and greatest sizes are how a window says it cannot be resized; 400 by
            // 300 is the size it was created with.
            hints.min_width = hints.max_width = 400;
            hints.min_height = hints.max_height = 300;
            XSetWMNormalHints(fixed.display, fixed.window, &hints);
            XSync(fixed.display, False);
        }
        ASSERT_TRUE(WindowOperations::toggleFullScreen(window));
        ASSERT_EQ(WindowOperations::fullScreenState(window), true);
        PieSubActionResolver::AppContext context{std::int32_t(pid), "Test", true, true, AppLanguage::english};
        EXPECT_FALSE(PieSubActionResolver::builtIn(AppSubMenuEntry::Kind::tileLeft, context, window, std::nullopt));
        // Leaving full screen must still be offered, so the refusal is of the tiles and not of the
        // window as a whole.
        EXPECT_TRUE(
            PieSubActionResolver::builtIn(AppSubMenuEntry::Kind::toggleFullScreen, context, window, std::nullopt));
        ++pid;
    }
}

TEST_F(X11AccessibilityTest, MinimisingIconifiesTheWindow) {
    TestWindow test(910003);
    auto window = managed(910003);
    ASSERT_TRUE(accessibility->isAttributeSettable(window, A::minimized));
    ASSERT_EQ(accessibility->setAttribute(window, A::minimized, true), Accessibility::Error::success);
    EXPECT_TRUE(eventually([&] { return accessibility->attributeAs<bool>(window, A::minimized) == true; }));
    // The minimised window is the only one with this pid, so no target is left.
    EXPECT_EQ(WindowOperations::targetWindow(910003), std::nullopt);
}

TEST_F(X11AccessibilityTest, TheCloseButtonAsksTheWindowToCloseAndWhatTheWindowManagerForbidsIsNotOffered) {
    TestWindow test(910004);
    auto window = managed(910004);
    auto button = accessibility->attributeAs<AccessibilityElement>(window, A::closeButton);
    ASSERT_TRUE(button);
    EXPECT_EQ(accessibility->attributeAs<bool>(*button, A::enabled), true);
    // The press only passes the request on: the test window counts it and stays open until its
    // destructor.
    ASSERT_EQ(accessibility->performAction(*button, Accessibility::Action::press), Accessibility::Error::success);
    EXPECT_TRUE(eventually([&] { return test.askedToClose(); }));

    TestWindow fixed(910005, {.movable = false});
    auto fixedWindow = managed(910005);
    // Without this wait the checks could run before the window manager has said which actions it
    // allows.
    ASSERT_TRUE(eventually([&] { return !x11->atoms(fixed.window, "_NET_WM_ALLOWED_ACTIONS").empty(); }));
    PieSubActionResolver::AppContext context{910005, "Test", true, true, AppLanguage::english};
    EXPECT_FALSE(PieSubActionResolver::builtIn(AppSubMenuEntry::Kind::fillScreen, context, fixedWindow, std::nullopt));
    EXPECT_TRUE(PieSubActionResolver::builtIn(AppSubMenuEntry::Kind::closeWindow, context, fixedWindow, std::nullopt));
}

TEST_F(X11AccessibilityTest, AWindowThatIsGoneAnswersNothing) {
    // Declared outside the block so that the element outlives its window, which is destroyed at
    // the closing brace.
    AccessibilityElement window;
    {
        TestWindow test(910006);
        window = managed(910006);
    }
    EXPECT_TRUE(eventually([&] { return !accessibility->attribute(window, A::position); }));
    EXPECT_EQ(accessibility->setAttribute(window, A::size, QSizeF(10, 10)), Accessibility::Error::invalidElement);
    EXPECT_FALSE(WindowOperations::tile(window, WindowTile::left, {workArea()}));
}

TEST_F(X11AccessibilityTest, HidingMinimisesEveryWindowOfTheApplicationAndQuittingAsksEachToClose) {
    X11Workspace workspace(x11, nullptr, DesktopEntryId::applicationFolders());
    TestWindow first(910007), second(910007), bystander(910008);
    managed(910008);
    // managed() would be content with the first window, so the wait for both is written out.
    ASSERT_TRUE(eventually([&] {
        auto windows = accessibility->attributeAs<std::vector<AccessibilityElement>>(
            accessibility->applicationElement(910007), A::windows);
        return windows && windows->size() == 2;
    }));
    auto minimized = [&](std::int32_t pid) {
        auto windows = accessibility->attributeAs<std::vector<AccessibilityElement>>(
            accessibility->applicationElement(pid), A::windows);
        return std::all_of(windows->begin(), windows->end(), [&](const auto& w) {
            return accessibility->attributeAs<bool>(w, A::minimized) == true;
        });
    };
    workspace.hide(910007);
    EXPECT_TRUE(eventually([&] { return minimized(910007); }));
    EXPECT_FALSE(minimized(910008));

    workspace.terminate(910007);
    // A window already counted keeps its count, so the two requests may arrive in different polls.
    EXPECT_TRUE(eventually([&] { return first.askedToClose() && second.askedToClose(); }));
    EXPECT_FALSE(bystander.askedToClose());
}

}  // namespace
}  // namespace quillet
