/*
 * Drives the preview's gesture handler with presses on a 360-point canvas and checks the
 * selection, item order, rotation and the tick and add counters. A press is a `change` at its
 * start point, further `change` calls that repeat the start, then one `end`; the handler keeps the
 * running press between these calls. Results land in `state` through the host's callbacks, while
 * the handler itself is asked about the dragged item, the turning wheel and the order shown before
 * release.
 */
#include "services/appearance/MenuPreviewGestures.h"

#include <gtest/gtest.h>

#include "PreviewTestHost.h"

namespace quillet {
namespace {

using testing::canvas;
using testing::HostState;
using testing::lettered;
using testing::polar;
using testing::titled;
using testing::titlesOf;

// The default ring: radius 150 and hole 76 about (180, 180) at full size,
// so the ring's middle is 113 points out.
constexpr double ring = 113;

class MenuPreviewGesturesTest : public ::testing::Test {
protected:
    HostState state;
    std::unique_ptr<MenuPreviewGestures> gestures;

    void SetUp() override { state.menu = lettered(4); }

    MenuPreviewGestures& make() {
        gestures = std::make_unique<MenuPreviewGestures>(state.host());
        return *gestures;
    }

    // One press from `from` through `path`, released at its last point.
    void press(QPointF from, std::vector<QPointF> path, bool alt = false) {
        auto& g = gestures ? *gestures : make();
        const auto values = canvas(state.menu);
        g.change({from, from}, values, alt);
        // The canvas values are worked out anew for each movement, because an earlier one may
        // already have written a new rotation or order to the menu.
        for (const QPointF& p : path) g.change({p, from}, canvas(state.menu), alt);
        g.end({path.empty() ? from : path.back(), from}, canvas(state.menu));
    }
    void tap(QPointF at) { press(at, {}); }

    // The middle of position k of n (rotation 0), `radius` out.
    static QPointF sector(int k, int n, double radius = ring) { return polar((k + 0.5) * 360.0 / n, radius); }

    std::string shown() { return titlesOf(OrbikItem::sortedBySector(state.menu.items)); }
};

TEST_F(MenuPreviewGesturesTest, AMovementOfSixPointsIsStillATapAndAnyMoreIsADrag) {
    // Both presses below start on A and stay within the limit, so the first selects it and the
    // second, as a tap on the selected item, clears it again.
    const QPointF a = sector(0, 4);
    press(a, {a + QPointF(6.0, 0)});
    EXPECT_EQ(state.selection, state.item("A").id);
    press(a, {a + QPointF(0, 6.0)});
    EXPECT_EQ(state.selection, std::nullopt);

    // 6.1 points starts a drag of A, which comes to rest over its own slot.
    press(a, {a + QPointF(6.1, 0)});
    EXPECT_EQ(state.selection, std::nullopt);
    EXPECT_EQ(state.menuWrites, 0);
    EXPECT_EQ(gestures->draggedItemId(), std::nullopt);
}

TEST_F(MenuPreviewGesturesTest, TapsSelectToggleAddAndClearByWhereTheyLand) {
    const QPointF hub(180, 180);
    tap(hub);
    EXPECT_EQ(state.added, 1);
    EXPECT_EQ(state.selection, std::nullopt);

    tap(sector(2, 4));
    EXPECT_EQ(state.selection, state.item("C").id);
    tap(hub);  // adding leaves the selection alone
    EXPECT_EQ(state.added, 2);
    EXPECT_EQ(state.selection, state.item("C").id);

    // Along a divider nothing changes; up to 10 points beyond the rim still
    // reaches the sector; further out clears.
    tap(polar(90 + 1.0, 100));
    // The divider lies at 90 degrees, and 1 degree at 100 points out is about 1.7 points from it,
    // too near to count as either sector.
    EXPECT_EQ(state.selection, state.item("C").id);
    tap(polar(45, 159.5));
    EXPECT_EQ(state.selection, state.item("A").id);
    tap(polar(45, 161));
    EXPECT_EQ(state.selection, std::nullopt);
}

TEST_F(MenuPreviewGesturesTest, TapsFollowTheRulesOfEachKindOfPreview) {
    // A divider of a command set clears the selection, while one in a standard menu keeps it. An
    // empty standard menu keeps it from hub and sector alike, but the running-apps menu clears it
    // even from a sector.
    struct Case {
        const char* what;
        OrbikKind kind;
        bool showsAppSet;
        bool offersAdding;
        bool emptyMenu;
        QPointF at;
        bool selectsItem;  // else: the selection is cleared or, where noted, kept
        bool keepsSelection;
    } cases[] = {
        {"hub without adding", OrbikKind::standard, false, false, false, {180, 180}, false, false},
        {"hub of an empty menu without adding", OrbikKind::standard, false, false, true, {180, 180}, false, true},
        {"sector of an empty menu", OrbikKind::standard, false, true, true, sector(0, 4), false, true},
        {"sector of the running-apps menu", OrbikKind::runningApps, false, false, false, sector(0, 4), false, false},
        {"sector of the app-commands menu", OrbikKind::appCommands, false, false, true, sector(0, 4), false, false},
        {"sector of a command set", OrbikKind::appCommands, true, false, true, sector(1, 4), true, false},
        {"divider of a command set", OrbikKind::appCommands, true, false, true, polar(90, ring), false, false},
    };
    for (const Case& c : cases) {
        state = HostState();
        state.menu = lettered(c.emptyMenu ? 0 : 4);
        state.menu.kind = c.kind;
        state.showsAppSet = c.showsAppSet;
        state.offersAdding = c.offersAdding;
        state.runningApps = {titled("Files", 0), titled("Editor", 1), titled("Mail", 2), titled("Web", 3)};
        for (int i = 0; i < 4; ++i) state.menu.appCommandsDefaultEntries.push_back(AppSubMenuEntry{});
        const QUuid previous = QUuid::createUuid();
        state.selection = previous;
        // The callbacks read `state` live, but `showsAppSet` and the presence of the add callback
        // are fixed when the host is built. With the old handler the next tap could follow the
        // previous case's rules.
        gestures.reset();
        tap(c.at);
        if (c.selectsItem)
            EXPECT_EQ(state.selection, state.menu.appCommandsDefaultEntries[1].id) << c.what;
        else if (c.keepsSelection)
            EXPECT_EQ(state.selection, previous) << c.what;
        else
            EXPECT_EQ(state.selection, std::nullopt) << c.what;
        EXPECT_EQ(state.added, 0) << c.what;
    }
}

TEST_F(MenuPreviewGesturesTest, AltDragOnTheRingTurnsTheWheelInHalfSectorStepsWithOneTickPerStep) {
    state.menu = lettered(6);
    // Press in the middle of position 0 and walk the pointer 50 degrees
    // clockwise, a degree at a time.
    std::vector<QPointF> path;
    for (int d = 1; d <= 50; ++d) path.push_back(polar(30 + d, ring));
    make();
    const QPointF from = polar(30, ring);
    std::vector<double> written;
    gestures->change({from, from}, canvas(state.menu), true);
    for (const QPointF& p : path) {
        gestures->change({p, from}, canvas(state.menu), true);
        // Just changes of value are recorded, so the list shows the steps passed and does not
        // depend on which side of 15 or 45 degrees a rounding error puts the pointer.
        if (written.empty() || written.back() != state.menu.rotationDegrees) written.push_back(state.menu.rotationDegrees);
    }
    EXPECT_TRUE(gestures->isRotatingWheel());
    gestures->end({path.back(), from}, canvas(state.menu));
    EXPECT_FALSE(gestures->isRotatingWheel());
    // Steps of 30 degrees, snapped to the nearest: 0 until 15, 30 until 45,
    // then 60.
    EXPECT_EQ(written, (std::vector<double>{0, 30, 60}));
    // The first step records the snap; each later change ticks once.
    EXPECT_EQ(state.ticks, 2);
    EXPECT_EQ(state.selection, std::nullopt);
    EXPECT_EQ(shown(), "A B C D E F");
}

TEST_F(MenuPreviewGesturesTest, AltPressedAfterThePressStillTurnsTheWheelButOnlyFromTheRing) {
    // The running-apps menu never reorders, so its press waits until Alt
    // comes; a window manager that takes Alt with the button never sees it.
    state.menu.kind = OrbikKind::runningApps;
    state.runningApps = lettered(4).items;
    make();
    const QPointF from = polar(0 + 10, ring);
    gestures->change({from, from}, canvas(state.menu), false);
    gestures->change({polar(20, ring), from}, canvas(state.menu), false);
    EXPECT_FALSE(gestures->isRotatingWheel());
    EXPECT_EQ(gestures->draggedItemId(), std::nullopt);
    gestures->change({polar(40, ring), from}, canvas(state.menu), true);
    EXPECT_TRUE(gestures->isRotatingWheel());
    gestures->change({polar(60, ring), from}, canvas(state.menu), false);  // released Alt: still turning
    gestures->end({polar(60, ring), from}, canvas(state.menu));
    // The turn is counted from the press at 10 degrees, not from where Alt came: 50 degrees is
    // nearest to one 45-degree step, whereas the 20 degrees since Alt would have rounded to 0.
    EXPECT_EQ(state.menu.rotationDegrees, 45);

    // One start is 5 points from the centre, inside the hole, the other 20 points beyond the rim.
    // The write count stays at 1 from the turn above, because assigning to `state.menu` here
    // bypasses the host's `setMenu`.
    for (const QPointF& from : {QPointF(180, 185), polar(10, 170)}) {
        state.menu.rotationDegrees = 0;
        press(from, {from + QPointF(20, 20), from + QPointF(40, 0)}, true);
        EXPECT_EQ(state.menu.rotationDegrees, 0);
        EXPECT_EQ(state.menuWrites, 1);
    }
}

TEST_F(MenuPreviewGesturesTest, DraggingExchangesOnlyTheDraggedItemAndTheOneAtTheDropSlot) {
    // B (position 1) dragged half a turn, to slot 3, ticking at slots 2 and 3.
    std::vector<QPointF> path;
    // The slot moves on after half a sector: with sectors of 90 degrees, B takes slot 2 past a
    // 45-degree turn and slot 3 past 135. Walking in 5-degree steps makes both crossings, and so
    // both ticks, happen.
    for (int d = 135; d <= 315; d += 5) path.push_back(polar(d, ring));
    make();
    const QPointF from = sector(1, 4);
    gestures->change({from, from}, canvas(state.menu), false);
    for (const QPointF& p : path) gestures->change({p, from}, canvas(state.menu), false);
    EXPECT_EQ(gestures->draggedItemId(), state.item("B").id);
    EXPECT_EQ(titlesOf(gestures->shownItems(state.host().content())), "A D C B");
    EXPECT_EQ(state.ticks, 2);
    // Released in the hub: the slot of the last movement counts.
    gestures->end({QPointF(180, 180), from}, canvas(state.menu));
    EXPECT_EQ(shown(), "A D C B");
    EXPECT_EQ(state.item("A").sectorIndex, 0);
    EXPECT_EQ(state.item("C").sectorIndex, 2);
    EXPECT_EQ(state.added, 0);
    EXPECT_EQ(gestures->draggedItemId(), std::nullopt);
}

// Sorted by sector index, the items show as D B C A. With B and C both at 2, swapping their
// indices would change nothing, so the exchange has to follow the shown order: positions 1 and 2
// give D C B A.
TEST_F(MenuPreviewGesturesTest, ItemsSharingASectorIndexExchangeAsTheUserSawThem) {
    struct Case {
        int from;
        int to;
        std::string expected;
    } cases[] = {
        {1, 2, "D C B A"},  // B and C share sector index 2
        {2, 3, "D B A C"},
        {0, 2, "C B D A"},
    };
    for (const Case& c : cases) {
        state = HostState();
        state.menu.items = {titled("A", 5), titled("B", 2), titled("C", 2), titled("D", 0)};
        gestures.reset();
        const double step = c.to > c.from ? 5 : -5;
        std::vector<QPointF> path;
        // The slack of 1 degree keeps the last angle in the path despite rounding. From 1 to 2 the
        // path runs from 135 to 225 inclusive, a full sector, well past the half that moves the
        // slot.
        for (double d = (c.from + 0.5) * 90; (c.to + 0.5) * 90 - d > -1; d += step) path.push_back(polar(d, ring));
        press(sector(c.from, 4), path);
        EXPECT_EQ(shown(), c.expected) << c.from << " to " << c.to;
    }
}

TEST_F(MenuPreviewGesturesTest, CommandSetEntriesChangePlacesInTheSet) {
    state.menu = Orbik();
    state.menu.kind = OrbikKind::appCommands;
    for (int i = 0; i < 5; ++i) state.menu.appCommandsDefaultEntries.push_back(AppSubMenuEntry{});
    const auto before = state.menu.appCommandsDefaultEntries;
    std::vector<QPointF> path;
    // Five sectors are 72 degrees wide each, so 36 is the middle of position 0 and 180 that of
    // position 2. The turn of 144 degrees swaps entries 0 and 2 and leaves the one between them in
    // place.
    for (double d = 36; d <= 180; d += 6) path.push_back(polar(d, ring));
    press(sector(0, 5), path);
    const auto& after = state.menu.appCommandsDefaultEntries;
    EXPECT_EQ(after[0].id, before[2].id);
    EXPECT_EQ(after[1].id, before[1].id);
    EXPECT_EQ(after[2].id, before[0].id);
    EXPECT_EQ(after[3].id, before[3].id);
}

TEST_F(MenuPreviewGesturesTest, AMenuThatCannotBeDrawnTakesNoGesture) {
    for (const auto& broken : testing::brokenGeometries) {
        state = HostState();
        state.menu = lettered(4);
        broken.breaks(state.menu);
        const Orbik before = state.menu;
        gestures.reset();
        // Built with the case's own canvas size, not with `canvas`, because in some cases the size
        // is what prevents the drawing.
        const auto values = MenuPreviewCanvasValues::of(state.menu, broken.canvas);
        make();
        // Hub, ring and corner each get a tap, then a drag of 50 points without and with Alt, so
        // adding, selecting, reordering and turning are all tried.
        for (const QPointF& at : {QPointF(180, 180), sector(0, 4), QPointF(0, 0)}) {
            gestures->change({at, at}, values, false);
            gestures->end({at, at}, values);
            for (bool alt : {false, true}) {
                gestures->change({at, at}, values, alt);
                gestures->change({at + QPointF(40, 30), at}, values, alt);
                gestures->end({at + QPointF(40, 30), at}, values);
            }
        }
        EXPECT_EQ(state.menuWrites, 0) << broken.what;
        EXPECT_EQ(state.added, 0) << broken.what;
        EXPECT_EQ(state.selection, std::nullopt) << broken.what;
    }
}

}  // namespace
}  // namespace quillet
