/*
 * Checks the pure geometry of tiles and screens first, then tiling, the choice of a window and
 * full screen on a fake desktop. WindowAX::tile picks a work area by the window's centre, derives
 * a frame from it and writes size and position through the accessibility fake, whose list of
 * changes the tests read back. The fixture installs the desktop before a test adds windows.
 */
#include "services/commands/WindowAX.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

using A = Accessibility::Attribute;
using Window = FakeAccessibility::Window;
constexpr std::int32_t pid = 42;
const QRectF workArea(0, 25, 1440, 875);

TEST(WindowAXTest, TileFramesHalveTheAreaGivingTheRemainderToTheRightAndBottom) {
    // Both sides are odd: 1441 splits into 720 and 721, and 875 into 437 and 438, so the bottom
    // half starts at 25 + 437 = 462.
    const QRectF odd(0, 25, 1441, 875);
    struct Case {
        WindowTile tile;
        QRectF frame;
    } cases[] = {
        {WindowTile::left, {0, 25, 720, 875}},    {WindowTile::right, {720, 25, 721, 875}},
        {WindowTile::top, {0, 25, 1441, 437}},    {WindowTile::bottom, {0, 462, 1441, 438}},
        {WindowTile::fill, odd},                  {WindowTile::center, odd},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowAX::tileFrame(c.tile, odd), c.frame) << int(c.tile);
}

TEST(WindowAXTest, ScreenFrameTakesTheContainingThenTheNearestAreaTiesGoingToTheEarlier) {
    // The areas leave a gap from x 1000 to 1100. A point at 1040 is 40 from the first and 60 from
    // the second; 1050 is 50 from both, and there the order of the list decides.
    const QRectF a(0, 0, 1000, 800), b(1100, 0, 1000, 800);
    EXPECT_EQ(WindowAX::screenFrame({1100, 10}, {a, b}), b);
    EXPECT_EQ(WindowAX::screenFrame({1040, 400}, {a, b}), a);
    EXPECT_EQ(WindowAX::screenFrame({1070, 400}, {a, b}), b);
    EXPECT_EQ(WindowAX::screenFrame({1050, 400}, {a, b}), a);
    EXPECT_EQ(WindowAX::screenFrame({1050, 400}, {b, a}), b);
    EXPECT_EQ(WindowAX::screenFrame({1050, 400}, {}), std::nullopt);
}

class WindowAXOnDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { desktop.install(); }
    FakeAccessibility& ax() { return *desktop.accessibility; }
    FakeDesktop desktop;
};

TEST_F(WindowAXOnDesktopTest, CentringMovesAWindowThatFitsWithoutResizingIt) {
    auto window = ax().addWindow(pid, {.frame = {10, 40, 800, 600}});
    EXPECT_TRUE(WindowAX::tile(window, WindowTile::center, {workArea}));
    // x is (1440 - 800) / 2 = 320, and y is 25 + (875 - 600) / 2 = 162.5, rounded up to 163.
    EXPECT_EQ(ax().frame(window), QRectF(320, 163, 800, 600));
    EXPECT_EQ(ax().changes(window).size(), 1u);
}

TEST_F(WindowAXOnDesktopTest, CentringShrinksAWindowTooLargeForTheArea) {
    auto window = ax().addWindow(pid, {.frame = {0, 30, 1600, 600}});
    EXPECT_TRUE(WindowAX::tile(window, WindowTile::center, {workArea}));
    // Only the width is cut, from 1600 to 1440; the height fits and is kept.
    EXPECT_EQ(ax().frame(window), QRectF(0, 163, 1440, 600));
}

TEST_F(WindowAXOnDesktopTest, TilesOnTheScreenNearestToTheWindowsCentre) {
    const QRectF left(0, 0, 1000, 800), right(1100, 0, 1000, 800);
    auto window = ax().addWindow(pid, {.frame = {900, 100, 260, 300}});  // centre x 1030
    EXPECT_TRUE(WindowAX::tile(window, WindowTile::right, {left, right}));
    EXPECT_EQ(ax().frame(window), QRectF(500, 0, 500, 800));
    // The order of writes counts: size, position, then size again, so that the last size is set
    // with the window already in its new place.
    auto changes = ax().changes(window);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].first, A::size.toString());
    EXPECT_EQ(changes[1].first, A::position.toString());
    EXPECT_EQ(changes[2].first, A::size.toString());
}

TEST_F(WindowAXOnDesktopTest, RefusesWindowsThatCannotMoveOrAreGone) {
    auto fixed = ax().addWindow(pid, {.movable = false});
    EXPECT_FALSE(WindowAX::tile(fixed, WindowTile::left, {workArea}));
    EXPECT_FALSE(WindowAX::canMoveAndResize(fixed));
    auto window = ax().addWindow(pid, {});
    // An empty list of areas gives no screen to tile on, so even a movable window is refused.
    EXPECT_FALSE(WindowAX::tile(window, WindowTile::left, {}));
    ax().quit(pid);
    EXPECT_FALSE(WindowAX::tile(window, WindowTile::left, {workArea}));
    EXPECT_FALSE(WindowAX::toggleFullScreen(window));
}

TEST_F(WindowAXOnDesktopTest, TargetWindowPassesOverPanelsAndMinimisedWindows) {
    auto sheet = ax().addWindow(pid, {.subrole = "AXSheet"});
    auto minimised = ax().addWindow(pid, {.minimized = true});
    auto standard = ax().addWindow(pid, {});
    ax().setFocusedWindow(pid, sheet);
    // The focused window is asked first, then the main one, then the others. A sheet or a
    // minimised window is passed over at its turn, which leads here to the standard window.
    EXPECT_EQ(WindowAX::targetWindow(pid), standard);
    ax().setMainWindow(pid, minimised);
    EXPECT_EQ(WindowAX::targetWindow(pid), standard);
    auto main = ax().addWindow(pid, {});
    ax().setMainWindow(pid, main);
    EXPECT_EQ(WindowAX::targetWindow(pid), main);
    ax().setFocusedWindow(pid, standard);
    EXPECT_EQ(WindowAX::targetWindow(pid), standard);
    // The window handed back has had its timeout set to 0.2, which limits how long later calls to
    // it can block.
    EXPECT_EQ(ax().node(standard).timeout, 0.2);

    ax().addWindow(7, {.minimized = true});
    EXPECT_EQ(WindowAX::targetWindow(7), std::nullopt);
}

TEST_F(WindowAXOnDesktopTest, FullScreenStateAndToggle) {
    auto window = ax().addWindow(pid, {.fullScreen = false});
    EXPECT_EQ(WindowAX::fullScreenState(window), false);
    EXPECT_TRUE(WindowAX::toggleFullScreen(window));
    EXPECT_EQ(WindowAX::fullScreenState(window), true);
    EXPECT_TRUE(WindowAX::toggleFullScreen(window));
    EXPECT_EQ(WindowAX::fullScreenState(window), false);
    // A window without the full-screen attribute gives nullopt, which callers must keep apart from
    // false.
    EXPECT_EQ(WindowAX::fullScreenState(ax().addWindow(pid, {.fullScreen = std::nullopt})), std::nullopt);
}

}  // namespace
}  // namespace quillet
