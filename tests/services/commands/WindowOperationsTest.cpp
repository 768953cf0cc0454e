/*
 * Checks how WindowOperations computes tile frames, picks a screen and a target window, and moves,
 * resizes and toggles windows on a fake desktop. A tile first takes the window out of full screen
 * or the maximised state, then chooses the area by the window's centre and fits the frame to the
 * window's size hints. The fake accessibility layer plays the window manager, and the tests read
 * the resulting frame, attributes and changes back from it. The fixture installs the desktop
 * before a test adds windows.
 */
#include "services/commands/WindowOperations.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

using A = Accessibility::Attribute;
using Window = FakeAccessibility::Window;
constexpr std::int32_t windowOwnerPid = 42;
const QRectF workArea(0, 25, 1440, 875);

TEST(WindowOperationsTest, TileFramesHalveTheAreaGivingTheRemainderToTheRightAndBottom) {
    // Odd sides show where the spare unit goes: the right half gets 721 of 1441, and the bottom
    // half gets 438 of 875, starting at 25 + 437 = 462.
    const QRectF odd(0, 25, 1441, 875);
    struct Case {
        WindowTile tile;
        QRectF frame;
    } cases[] = {
        {WindowTile::left, {0, 25, 720, 875}},    {WindowTile::right, {720, 25, 721, 875}},
        {WindowTile::top, {0, 25, 1441, 437}},    {WindowTile::bottom, {0, 462, 1441, 438}},
        {WindowTile::fill, odd},                  {WindowTile::center, odd},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowOperations::tileFrame(c.tile, odd), c.frame) << int(c.tile);
}

TEST(WindowOperationsTest, ScreenFrameTakesTheContainingThenTheNearestAreaTiesGoingToTheEarlier) {
    // In the gap between x 1000 and 1100 the distance to the edge decides: 1070 is 70 from the
    // first area but 30 from the second. At 1050 both are 50 away, so swapping the list swaps the
    // answer.
    const QRectF a(0, 0, 1000, 800), b(1100, 0, 1000, 800);
    EXPECT_EQ(WindowOperations::screenFrame({1100, 10}, {a, b}), b);
    EXPECT_EQ(WindowOperations::screenFrame({1040, 400}, {a, b}), a);
    EXPECT_EQ(WindowOperations::screenFrame({1070, 400}, {a, b}), b);
    EXPECT_EQ(WindowOperations::screenFrame({1050, 400}, {a, b}), a);
    EXPECT_EQ(WindowOperations::screenFrame({1050, 400}, {b, a}), b);
    EXPECT_EQ(WindowOperations::screenFrame({1050, 400}, {}), std::nullopt);
}

class WindowOperationsOnDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { desktop.install(); }
    FakeAccessibility& accessibility() { return *desktop.accessibility; }
    FakeDesktop desktop;
};

TEST_F(WindowOperationsOnDesktopTest, CentringMovesAWindowThatFitsWithoutResizingIt) {
    auto window = accessibility().addWindow(windowOwnerPid, {.frame = {10, 40, 800, 600}});
    EXPECT_TRUE(WindowOperations::tile(window, WindowTile::center, {workArea}));
    // The spare width, 640, is split evenly to give x 320. The spare height, 275, gives 25 + 137.5
    // = 162.5, rounded up to 163.
    EXPECT_EQ(accessibility().frame(window), QRectF(320, 163, 800, 600));
    // A single change means that only the position was written, as the size already fits.
    EXPECT_EQ(accessibility().changes(window).size(), 1u);
}

TEST_F(WindowOperationsOnDesktopTest, CentringShrinksAWindowTooLargeForTheArea) {
    auto window = accessibility().addWindow(windowOwnerPid, {.frame = {0, 30, 1600, 600}});
    EXPECT_TRUE(WindowOperations::tile(window, WindowTile::center, {workArea}));
    EXPECT_EQ(accessibility().frame(window), QRectF(0, 163, 1440, 600));
}

TEST_F(WindowOperationsOnDesktopTest, TilesOnTheScreenNearestToTheWindowsCentre) {
    const QRectF left(0, 0, 1000, 800), right(1100, 0, 1000, 800);
    // The centre is 30 past the left area's edge and 70 short of the right one, so the tile goes
    // to the left screen although part of the window lies on the right one.
    auto window = accessibility().addWindow(windowOwnerPid, {.frame = {900, 100, 260, 300}});  // centre x 1030
    EXPECT_TRUE(WindowOperations::tile(window, WindowTile::right, {left, right}));
    EXPECT_EQ(accessibility().frame(window), QRectF(500, 0, 500, 800));
    auto changes = accessibility().changes(window);
    // The size is written both before and after the move, so a tile with a new size makes three
    // changes where centring a fitting window makes one.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].first, A::size);
    EXPECT_EQ(changes[1].first, A::position);
    EXPECT_EQ(changes[2].first, A::size);
}

// A window kept to whole steps (a terminal's character cells) is asked for
// the size it takes, so that a window manager giving any size asked places
// it as one keeping the steps does: the right and bottom halves end on the
// area's far edges, and what the steps leave over lies at the seam.
TEST_F(WindowOperationsOnDesktopTest, TilesMeetTheAreasEdgesAndLeaveWhatSizeStepsSpareAtTheSeam) {
    const QRectF odd(0, 25, 1441, 875);
    // A terminal's size is 4 plus whole steps of 6 by 13. The left half offers 720, which holds
    // 119 steps: 119 * 6 + 4 = 718. The right half also comes to 718 and starts at 1441 - 718 =
    // 723, which leaves 5 units at the seam. The full height of 875 is exactly 67 steps, so it
    // loses nothing. The small window is capped at 500 by 400, so its right tile starts at 1441 -
    // 500 = 941.
    const WindowSizeHints none, terminal{.base = {4, 4}, .step = {6, 13}}, small{.maximum = {500, 400}};
    struct Case {
        WindowSizeHints hints;
        WindowTile tile;
        QRectF frame;
    } cases[] = {
        {none, WindowTile::left, {0, 25, 720, 875}},       {none, WindowTile::right, {720, 25, 721, 875}},
        {none, WindowTile::top, {0, 25, 1441, 437}},       {none, WindowTile::bottom, {0, 462, 1441, 438}},
        {terminal, WindowTile::left, {0, 25, 718, 875}},   {terminal, WindowTile::right, {723, 25, 718, 875}},
        {terminal, WindowTile::top, {0, 25, 1438, 433}},   {terminal, WindowTile::bottom, {0, 467, 1438, 433}},
        {terminal, WindowTile::fill, {0, 25, 1438, 875}},  {small, WindowTile::right, {941, 25, 500, 400}},
        {small, WindowTile::bottom, {0, 500, 500, 400}},
    };
    // Both kinds of window manager must end with the same frames. The one that ignores the hints
    // shows that the size asked for was already rounded to the steps.
    for (bool keepsSizeHints : {true, false}) {
        accessibility().keepsSizeHints = keepsSizeHints;
        for (const auto& c : cases) {
            auto window =
                accessibility().addWindow(windowOwnerPid, {.frame = {10, 40, 800, 600}, .sizeHints = c.hints});
            EXPECT_TRUE(WindowOperations::tile(window, c.tile, {odd}));
            const QRectF frame = accessibility().frame(window);
            EXPECT_EQ(frame, c.frame) << "tile " << int(c.tile) << " gave " << frame.x() << "," << frame.y() << " "
                                      << frame.width() << "x" << frame.height() << ", step " << c.hints.step.width()
                                      << ", window manager keeps hints " << keepsSizeHints;
        }
    }
}

// The window manager holds a window in full screen or maximised where it is:
// a tile takes it out first, and centres the size it has on its own.
TEST_F(WindowOperationsOnDesktopTest, ATileTakesTheWindowOutOfFullScreenAndMaximisedFirst) {
    // The frame the window has outside full screen and the maximised state. Centring must use its
    // 800 by 600; the maximised size would fill the work area and end at (0, 25).
    const QRectF own(100, 100, 800, 600);
    struct Case {
        Window window;
        WindowTile tile;
        QRectF frame;
    } cases[] = {
        {{.fullScreen = true}, WindowTile::right, {720, 25, 720, 875}},
        {{.maximized = true}, WindowTile::left, {0, 25, 720, 875}},
        {{.fullScreen = true, .maximized = true}, WindowTile::bottom, {0, 462, 1440, 438}},
        {{.maximized = true}, WindowTile::center, {320, 163, 800, 600}},
        {{.fullScreen = true}, WindowTile::fill, workArea},
    };
    // Taken by copy, because the frames are filled in below before the window is added.
    for (auto c : cases) {
        // fullScreen is optional, and comparing it with true makes an unset value count as not
        // full screen. When both states are set, the full-screen frame is the one shown.
        c.window.frame = c.window.fullScreen == true ? QRectF(0, 0, 1440, 900) : workArea;
        c.window.ownFrame = own;
        auto window = accessibility().addWindow(windowOwnerPid, c.window);
        EXPECT_TRUE(WindowOperations::tile(window, c.tile, {workArea}));
        const QRectF frame = accessibility().frame(window);
        EXPECT_EQ(frame, c.frame) << "tile " << int(c.tile) << " gave " << frame.x() << "," << frame.y() << " "
                                  << frame.width() << "x" << frame.height();
        // Both states must be off after each tile, also for fill, whose frame alone could not tell
        // it from a maximised window.
        EXPECT_EQ(accessibility().attributeAs<bool>(window, A::fullScreen), false) << int(c.tile);
        EXPECT_EQ(accessibility().attributeAs<bool>(window, A::maximized), false) << int(c.tile);
    }
}

TEST_F(WindowOperationsOnDesktopTest, RefusesWindowsThatCannotMoveOrAreGone) {
    auto fixed = accessibility().addWindow(windowOwnerPid, {.movable = false});
    EXPECT_FALSE(WindowOperations::tile(fixed, WindowTile::left, {workArea}));
    EXPECT_FALSE(WindowOperations::canMoveAndResize(fixed));
    auto window = accessibility().addWindow(windowOwnerPid, {});
    // The window itself could move, but with no area in the list there is nowhere to put it.
    EXPECT_FALSE(WindowOperations::tile(window, WindowTile::left, {}));
    // Quitting the process takes its windows with it, so the element held here no longer answers
    // and both calls report failure.
    accessibility().quit(windowOwnerPid);
    EXPECT_FALSE(WindowOperations::tile(window, WindowTile::left, {workArea}));
    EXPECT_FALSE(WindowOperations::toggleFullScreen(window));
}

TEST_F(WindowOperationsOnDesktopTest, TargetWindowPassesOverPanelsAndMinimisedWindows) {
    auto sheet = accessibility().addWindow(windowOwnerPid, {.subrole = "AXSheet"});
    auto minimised = accessibility().addWindow(windowOwnerPid, {.minimized = true});
    auto standard = accessibility().addWindow(windowOwnerPid, {});
    accessibility().setFocusedWindow(windowOwnerPid, sheet);
    EXPECT_EQ(WindowOperations::targetWindow(windowOwnerPid), standard);
    // Now both preferred windows are unfit, the focused one as a sheet and the main one as
    // minimised, so the search goes on to the remaining windows.
    accessibility().setMainWindow(windowOwnerPid, minimised);
    EXPECT_EQ(WindowOperations::targetWindow(windowOwnerPid), standard);
    auto main = accessibility().addWindow(windowOwnerPid, {});
    accessibility().setMainWindow(windowOwnerPid, main);
    EXPECT_EQ(WindowOperations::targetWindow(windowOwnerPid), main);
    // With a usable main window also present, the focused window still comes first.
    accessibility().setFocusedWindow(windowOwnerPid, standard);
    EXPECT_EQ(WindowOperations::targetWindow(windowOwnerPid), standard);
    // Choosing a window also sets its timeout, so later calls to a slow application are limited to
    // 0.2.
    EXPECT_EQ(accessibility().node(standard).timeout, 0.2);

    // A process whose only window is minimised has no target, and nothing is restored to make one.
    accessibility().addWindow(7, {.minimized = true});
    EXPECT_EQ(WindowOperations::targetWindow(7), std::nullopt);
}

TEST_F(WindowOperationsOnDesktopTest, FullScreenStateAndToggle) {
    auto window = accessibility().addWindow(windowOwnerPid, {.fullScreen = false});
    EXPECT_EQ(WindowOperations::fullScreenState(window), false);
    EXPECT_TRUE(WindowOperations::toggleFullScreen(window));
    EXPECT_EQ(WindowOperations::fullScreenState(window), true);
    EXPECT_TRUE(WindowOperations::toggleFullScreen(window));
    EXPECT_EQ(WindowOperations::fullScreenState(window), false);
    // No full-screen attribute is a third state, nullopt, and not the same as a window that is
    // merely out of full screen.
    EXPECT_EQ(WindowOperations::fullScreenState(accessibility().addWindow(windowOwnerPid, {.fullScreen = std::nullopt})), std::nullopt);
}

}  // namespace
}  // namespace quillet
