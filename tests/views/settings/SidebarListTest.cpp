/*
 * Tests the settings sidebar's list, which makes row widgets for what is in view and for the
 * selected row, yet has to scroll, take keys and speak to a screen reader as if every row existed.
 * The fixture builds a whole settings view over a harness state with a long configuration. Tests
 * then act on that state, the scroll bar, the keyboard or the pointer, and look rows up by menu
 * id, where null means the row is not made. Layout requests are posted rather than run at once, so
 * they are delivered by hand before places or scroll values are read.
 */
#include "views/settings/SidebarList.h"

#include <functional>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "platform/fake/FakeWorkspace.h"
#include "services/icons/AppIconResolver.h"
#include "services/settings/SettingsBackup.h"
#include "services/triggers/HeldTriggers.h"
#include "support/SettingsHarness.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/DesignTestSupport.h"
#include "views/settings/ClickChildAt.h"
#include "views/settings/EmptyDetailState.h"
#include "views/settings/SettingsSidebarView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SidebarAddDeleteBar.h"
#include "views/settings/SidebarAppRow.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarRowChrome.h"

namespace quillet {
namespace {

// The default menus and `count` of the user's own after Main, every third
// without a hotkey.
PieConfiguration withManyMenus(int count = 150) {
    // Each copy goes in at index i, so the first default menu stays at 0 and the other defaults
    // are pushed behind the copies. "Menu 100" therefore stands at index 100, which lets the tests
    // use an index and a menu's number interchangeably.
    PieConfiguration config = PieConfiguration::defaultConfig();
    for (int i = 1; i <= count; ++i) {
        Orbik menu = config.menus.front();
        // The copy would otherwise carry the first menu's id, and rows and selection are looked up
        // by id.
        menu.id = QUuid::createUuid();
        menu.name = QStringLiteral("Menu %1").arg(i);
        if (i % 3 == 0) menu.hotkey = {-1, 0};
        config.menus.insert(config.menus.begin() + i, menu);
    }
    return config;
}

// A sidebar 600 points high with a long list of menus, the first selected.
struct LongSidebarTest : ::testing::Test {
    // The configuration is a parameter so that a derived fixture can pass a shorter list. The
    // harness takes it before anything else is built.
    explicit LongSidebarTest(const PieConfiguration& config = withManyMenus()) : h(config) {
        // Only the sidebar's factory is replaced. It hands over the fixture's own workspace and
        // icon resolver, which is why both are members.
        SettingsView::Panes panes;
        panes.sidebar = [this](SidebarContext context, LocalizationStore& localizer) -> SettingsPane* {
            return new SettingsSidebarView(std::move(context), localizer, workspace, icons);
        };
        // Selected before the view exists, so the list is first laid out with this row selected
        // and no later change of selection scrolls it.
        h.state->setSelectedMenuId(h.state->config().menus[0].id);
        view = std::make_unique<SettingsView>(*h.state, *h.localizer, std::move(panes));
        view->setReduceMotion(true);
        view->resize(900, 600);
        view->show();
        // Delivers the pending layout requests now, since no event loop runs here to do it.
        // Without this the places read by the tests could be those from before the layout.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The unchecked cast holds because the factory above returns exactly this type.
        sidebar = static_cast<SettingsSidebarView*>(view->sidebar());
        // Keeps the ids in the order of the configuration and leaves out menus of any other kind,
        // such as the built-in ones listed under their own header. With 150 copies and the first
        // menu, that makes 151 ids.
        for (const Orbik& menu : h.state->config().menus)
            if (menu.kind == OrbikKind::standard) own.push_back(menu.id);
    }

    QScrollBar* bar() const { return sidebar->listArea()->verticalScrollBar(); }
    QWidget* viewport() const { return sidebar->listArea()->viewport(); }
    // Reads the state rather than the row, so a name can be had for a menu whose row is not made.
    // An unknown id gives an empty string.
    QString nameOf(const QUuid& id) const {
        for (const Orbik& menu : h.state->config().menus)
            if (menu.id == id) return menu.name;
        return {};
    }
    // The scroll bar clamps the value to its range, so a value below 0 or beyond the maximum ends
    // at the nearest end. Rows newly in view can be looked up after this returns.
    void scrollTo(int value) {
        bar()->setValue(value);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // The row of the menu added last, which is selected.
    SidebarMenuRow* addedMenuRow() const {
        // New menus are taken to be appended to the configuration, after the built-in ones. The
        // selection is checked with EXPECT, so a mismatch fails the test but the row is still
        // returned.
        const QUuid added = h.state->config().menus.back().id;
        EXPECT_EQ(h.state->selectedMenuId(), added);
        return sidebar->menuRow(added);
    }
    // Whether `widget` lies wholly in the part of the list in view.
    bool inView(const QWidget* widget) const {
        // Both rectangles are in the viewport's coordinates, where scrolling has already moved the
        // row. A row that touches the edge from inside counts as in view, one cut off by a single
        // point does not.
        return viewport()->rect().contains(QRect(widget->mapTo(viewport(), QPoint()), widget->size()));
    }

    // Members are destroyed in reverse order, so the view goes before the icon resolver, the
    // workspace and the harness whose state and localizer it was given.
    testing::SettingsHarness h;
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    // Finds no icon for any application, so the rows do not depend on what is installed on the
    // machine.
    AppIconResolver icons{[](const QString&) { return std::optional<QIcon>(); }};
    std::unique_ptr<SettingsView> view;
    SettingsSidebarView* sidebar = nullptr;
    std::vector<QUuid> own;
};

TEST_F(LongSidebarTest, RowsAreMadeForWhatIsInViewAndAsTheListScrolls) {
    ASSERT_EQ(own.size(), 151u);
    const SidebarMenuRow* first = sidebar->menuRow(own[0]);
    ASSERT_TRUE(first);
    const int firstTop = first->y();
    // Distance from the top of one row to the top of the next. Row i is expected at firstTop + i *
    // step, whether or not it has a widget.
    const int step = DS::Metrics::sidebarRowHeight + DS::Metrics::spacingXS;
    EXPECT_GE(sidebar->listArea()->widget()->height(), int(own.size()) * step) << "the list is as tall as all its rows";

    // Every row in view is made where the rows before it leave room for it,
    // with its menu's title; out of view, only the selected row is.
    const auto expectTheRowsInView = [&](const char* where) {
        SCOPED_TRACE(where);
        const int top = bar()->value();
        // The first point below the view, not the last one in it, which is why the comparison
        // further down uses a strict less-than.
        const int bottom = top + viewport()->height();
        int made = 0;
        for (std::size_t i = 0; i < own.size(); ++i) {
            const int y = firstTop + int(i) * step;
            const SidebarMenuRow* row = sidebar->menuRow(own[i]);
            made += row ? 1 : 0;
            // A row counts as in view as soon as any part of it shows. One that ends exactly at
            // the top edge or starts exactly at the bottom edge does not.
            if (y < bottom && y + DS::Metrics::sidebarRowHeight > top) {
                // ASSERT leaves only the lambda, not the test, so the calls for the other scroll
                // positions still run after a failure here.
                ASSERT_TRUE(row) << "row " << i;
                EXPECT_EQ(row->y(), y) << "row " << i;
                EXPECT_EQ(row->width(), first->width()) << "row " << i;
                EXPECT_TRUE(row->isVisible()) << "row " << i;
                EXPECT_EQ(row->titleLabel()->text(), nameOf(own[i])) << "row " << i;
            } else if (!row || !row->isSelected()) {
                EXPECT_FALSE(row) << "row " << i << " is out of view";
            }
        }
        // A fixed cap, independent of how many menus there are: it fails if the list makes rows
        // for all 151 of them.
        EXPECT_LT(made, 16);
    };
    expectTheRowsInView("at the top");
    scrollTo(bar()->maximum() / 2);
    expectTheRowsInView("in the middle");
    scrollTo(bar()->maximum());
    expectTheRowsInView("at the end");
    ASSERT_TRUE(sidebar->menuRow(own.back()));
    // The header comes after rows that mostly have no widget, so it lands below the last one only
    // if the room for all of them is kept.
    EXPECT_GT(sidebar->builtInHeader()->y(), sidebar->menuRow(own.back())->geometry().bottom());
    // The selected row, far out of view, is the list's one Tab stop.
    ASSERT_TRUE(sidebar->menuRow(own[0]));
    for (const SidebarMenuRow* row : sidebar->standardMenuRows())
        EXPECT_EQ(bool(row->selectButton()->focusPolicy() & Qt::TabFocus), row->menuId() == own[0]);

    // Changes made while a row is not made reach it once it is.
    scrollTo(0);
    // At the top of the list neither this row nor the last one is made, so the removal and the
    // renaming below reach the list without a widget to update.
    h.state->removeMenu(own[140]);
    // Keeps the ids in step with the state, because the expected place of a row is worked out from
    // its index here. Entries after 140 move up by one; own[130] is not affected.
    own.erase(own.begin() + 140);
    PieConfiguration renamed = h.state->config();
    for (Orbik& menu : renamed.menus)
        if (menu.id == own.back()) menu.name = "Renamed far down";
    h.state->setConfig(renamed);
    h.state->setSelectedMenuId(own[130]);
    // Changing the selection scrolls the list to the selected row, so it has to be sent to the end
    // again for the last row to be in view.
    scrollTo(bar()->maximum());
    expectTheRowsInView("after the changes");
    ASSERT_TRUE(sidebar->menuRow(own.back()));
    EXPECT_EQ(sidebar->menuRow(own.back())->titleLabel()->text(), "Renamed far down");
    // own[130] is 19 rows above the last of the remaining 150. With fewer than 16 rows made and
    // the last one in view, it can only be there because it is selected.
    ASSERT_TRUE(sidebar->menuRow(own[130]));
    EXPECT_TRUE(sidebar->menuRow(own[130])->isSelected());
    EXPECT_FALSE(sidebar->menuRow(own[0])) << "no longer selected, out of view";
}

TEST_F(LongSidebarTest, ARowScrolledAwayUnderThePointerComesBackWithoutItsHover) {
    SidebarMenuRow* hovered = sidebar->menuRow(own[2]);
    ASSERT_TRUE(hovered);
    // Sent straight to the row, with no real pointer and no leave event to follow. The hover
    // therefore has to be dropped by the list itself when the row scrolls out.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(hovered, &enter);
    ASSERT_EQ(sidebar->hoveredMenuId(), own[2]);
    // The wheel moves the list under a pointer that does not move.
    scrollTo(bar()->maximum());
    EXPECT_EQ(sidebar->hoveredMenuId(), std::nullopt);
    scrollTo(0);
    ASSERT_TRUE(sidebar->menuRow(own[2]));
    // Asks the row now standing for this menu, whether it is a new widget or one used again;
    // neither may carry the old hover.
    EXPECT_FALSE(sidebar->menuRow(own[2])->isHovered());
}

// A screen reader's view of a part of the list: role, texts, states and
// actions, and its own parts likewise, one a line.
QString described(QAccessibleInterface* part, int depth = 0) {
    // Only what is read out goes into the text, not the place on screen, so the description of a
    // row can be compared across scroll positions. Parts one level down are indented by two
    // spaces, the next level by four.
    const QAccessible::State state = part->state();
    QStringList states;
    if (state.invisible) states << "invisible";
    if (state.focusable) states << "focusable";
    if (state.focused) states << "focused";
    if (state.selectable) states << "selectable";
    if (state.selected) states << "selected";
    if (state.checkable) states << "checkable";
    if (state.checked) states << "checked";
    if (state.disabled) states << "disabled";
    // The role fills %1 by itself, then the four strings are put in together. Given in one call, a
    // name that happened to contain a marker such as %3 would not have it replaced by the next
    // argument.
    QString line = QString(depth * 2, ' ') + QStringLiteral("%1 '%2' '%3' [%4] %5\n")
                                                 .arg(int(part->role()))
                                                 .arg(part->text(QAccessible::Name), part->text(QAccessible::Description),
                                                      states.join(','),
                                                      part->actionInterface() ? part->actionInterface()->actionNames().join('/')
                                                                              : QStringLiteral("-"));
    for (int i = 0; i < part->childCount(); ++i) {
        QAccessibleInterface* child = part->child(i);
        // Checks on the way down that every part agrees with its parent about where it belongs,
        // since a screen reader walks in both directions.
        EXPECT_EQ(child->parent(), part);
        EXPECT_EQ(part->indexOfChild(child), i);
        line += described(child, depth + 1);
    }
    return line;
}

TEST_F(LongSidebarTest, EveryMenuReachesAScreenReaderWhetherItsRowIsMadeOrNot) {
    h.state->addApp("org.example.Editor");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sidebar->listArea()->widget());
    ASSERT_EQ(list->role(), QAccessible::List);

    // The titles and rows in the order they stand.
    QStringList expected{"Menus"};
    for (const QUuid& id : own) expected << nameOf(id);
    expected << "Built-in" << "Active apps" << "App commands" << "Apps" << "org.example.Editor" << "";
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        read << child->text(QAccessible::Name);
        EXPECT_EQ(child->parent(), list) << i;
        EXPECT_EQ(list->indexOfChild(child), i) << i;
    }
    EXPECT_EQ(read, expected);

    // Where each part of a row stands in the list.
    const auto places = [&](QAccessibleInterface* row) {
        // Collects the place of the row first and then of its parts, depth first. Places are taken
        // relative to the list's own corner, which scrolls along with them, so the same row gives
        // the same numbers wherever the list stands.
        QList<QRect> rects;
        const QPoint origin = sidebar->listArea()->widget()->mapToGlobal(QPoint());
        // Held in a std::function because the lambda calls itself and so needs a type it can name
        // and capture by reference.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* part) {
            const QRect place = part->rect();
            // A part hidden from view has no place.
            rects << (place.isNull() ? place : place.translated(-origin));
            for (int i = 0; i < part->childCount(); ++i) walk(part->child(i));
        };
        walk(row);
        return rects;
    };
    // A row not made reads as it does once made, with and without a hotkey
    // and with one another program holds, and stands where it will stand.
    HeldTriggers held;
    h.state->followHeldTriggers(held);
    Orbik taken = h.state->menu(own[101]);
    taken.hotkey = {35, 0x1800};
    h.state->setMenu(taken.id, taken);
    held.set({{taken.hotkey}});
    // Covers the three kinds of row: 100 has the copied hotkey, 101 the one reported as held, and
    // 102, a multiple of three, has none.
    for (const std::size_t menu : {100u, 101u, 102u}) {
        SCOPED_TRACE(menu);
        // The round before left the list scrolled near this row, so it goes back to the top for
        // the row to be unmade again.
        scrollTo(0);
        ASSERT_FALSE(sidebar->menuRow(own[menu]));
        const int index = int(menu) + 1;
        QAccessibleInterface* notMade = list->child(index);
        // Everything needed from this interface is read before scrolling. Afterwards the list
        // answers with the row widget's own interface, and this pointer is only compared.
        ASSERT_TRUE(notMade);
        const QString before = described(notMade);
        const QList<QRect> partsBefore = places(notMade);
        const QRect placeBefore = partsBefore.front();
        // Puts the row 100 points below the top edge of the view, clear of the edge itself.
        scrollTo(placeBefore.top() - 100);
        ASSERT_TRUE(sidebar->menuRow(own[menu]));
        QAccessibleInterface* made = list->child(index);
        ASSERT_TRUE(made);
        EXPECT_NE(made, notMade);
        EXPECT_EQ(made->object(), sidebar->menuRow(own[menu]));
        EXPECT_EQ(described(made), before);
        EXPECT_EQ(places(made), partsBefore);
        // Both the rectangle and the point asked about are in screen coordinates, so no mapping is
        // needed.
        EXPECT_EQ(list->childAt(made->rect().center().x(), made->rect().center().y()), made);
    }

    // Pressed, a row not made selects its menu as a click would.
    scrollTo(0);
    ASSERT_FALSE(sidebar->menuRow(own[120]));
    // Child 121 is own[120], after the title at index 0. Its first part is the item that carries
    // the selection and the press action.
    ASSERT_TRUE(list->child(121));
    QAccessibleInterface* item = list->child(121)->child(0);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_FALSE(item->state().selected);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(h.state->selectedMenuId(), own[120]);
    // The interface fetched before the press is asked again: it has to report the new selection
    // even though the menu has a row widget by now. The fresh one is asked below.
    EXPECT_TRUE(item->state().selected);
    ASSERT_TRUE(sidebar->menuRow(own[120])) << "the selected row is made";
    EXPECT_TRUE(inView(sidebar->menuRow(own[120]))) << "and brought into view";
    EXPECT_TRUE(list->child(121)->child(0)->state().selected);
}

TEST_F(LongSidebarTest, TheKeysReachRowsTheListHasNotMadeAndScrollThemIntoView) {
    // Qt reports a focus widget only in the active window, and each key press below is sent to
    // that widget.
    QApplication::setActiveWindow(view.get());
    sidebar->menuRow(own[0])->selectButton()->setFocus(Qt::OtherFocusReason);
    // The focus is on a row's select button, so the row is its parent. Null while nothing has the
    // focus.
    const auto focusedRow = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr; };

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // End goes past the user's own menus to the last menu in the configuration, a built-in one
    // that stands far below the view.
    const QUuid appCommands = h.state->config().menus.back().id;
    ASSERT_EQ(h.state->selectedMenuId(), appCommands);
    EXPECT_EQ(focusedRow(), sidebar->menuRow(appCommands));
    EXPECT_TRUE(inView(sidebar->menuRow(appCommands)));
    EXPECT_FALSE(sidebar->menuRow(own[0])) << "far out of view, no longer selected";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(h.state->selectedMenuId(), own[0]);
    ASSERT_TRUE(sidebar->menuRow(own[0]));
    EXPECT_EQ(focusedRow(), sidebar->menuRow(own[0]));
    EXPECT_TRUE(inView(sidebar->menuRow(own[0])));

    // Down to the first row below the view, which the list had not made.
    std::size_t below = 0;
    while (sidebar->menuRow(own[below + 1])) ++below;
    // The loop stops at the last row made in an unbroken run from the top; one more is the first
    // without a widget. If rows 0 to 11 are made, this gives 12, which takes 12 presses of Down
    // from row 0.
    ++below;
    // The focus widget is asked for anew at each press, because the focus moves on to another
    // row's button every time.
    for (std::size_t i = 0; i < below; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(h.state->selectedMenuId(), own[below]);
    ASSERT_TRUE(sidebar->menuRow(own[below]));
    EXPECT_EQ(focusedRow(), sidebar->menuRow(own[below]));
    EXPECT_TRUE(inView(sidebar->menuRow(own[below])));
}

// Thirty menus of the user's own and a command set for XTerm: the list
// scrolls by a few rows.
struct ClickedListTest : LongSidebarTest {
    // Static, because it is called for the base class's argument, before any part of this object
    // exists. The 29 copies and the first menu make 30.
    static PieConfiguration withXTerm() {
        PieConfiguration config = withManyMenus(29);
        AppSubMenu xterm;
        xterm.bundleIdentifier = QStringLiteral("xterm");
        config.appSubMenus.push_back(xterm);
        return config;
    }
    ClickedListTest() : LongSidebarTest(withXTerm()) {}
};

TEST_F(ClickedListTest, AClickSelectsTheRowItLandsOnAndTheListStaysWhereItIs) {
    ASSERT_EQ(own.size(), 30u);
    scrollTo(bar()->maximum());
    const int end = bar()->value();
    // Places are taken in the window's coordinates once, before any click. If the list scrolled,
    // the same point would lie on another row.
    const auto centreOf = [this](const QWidget* row) { return row->mapTo(view.get(), row->rect().center()); };
    const QPoint whereXTermIs = centreOf(sidebar->appRow("xterm"));
    ASSERT_TRUE(sidebar->menuRow(own.back()));
    const QPoint whereTheLastMenuIs = centreOf(sidebar->menuRow(own.back()));

    // Back and forth: each click lands where the row it selects stood.
    struct Click {
        const char* what;
        QPoint at;
        std::function<bool()> selected;
    };
    const Click toXTerm{"XTerm", whereXTermIs, [this] { return h.state->selectedAppId() == "xterm"; }};
    const Click toTheLastMenu{"the last menu", whereTheLastMenuIs, [this] {
                                  // Checks the app as well as the menu, so a menu id left in place
                                  // while an app is selected cannot pass for a selected menu.
                                  return !h.state->selectedAppId() && h.state->selectedMenuId() == own.back();
                              }};
    for (const Click& click : {toXTerm, toTheLastMenu, toXTerm, toTheLastMenu}) {
        SCOPED_TRACE(click.what);
        testing::clickChildAt(*view, click.at);
        // Scrolling that waits for a layout request would come only now, so the value is compared
        // after delivering it.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_TRUE(click.selected());
        EXPECT_EQ(bar()->value(), end) << "the list moved under the pointer";
    }
}

// Where a row selected from outside the list stands before, and where the
// list should then be scrolled to: not at all while the row shows whole,
// else as little as shows it whole.
struct EnsureVisibleCase {
    // Also the suffix of the test's name, so it may hold only letters and digits.
    const char* name;
    std::size_t menu;
    // From the row's place in the list and the height of the view.
    std::function<int(const QRect& row, int view)> start;
    std::function<int(const QRect& row, int view)> expected;
};

// Found by googletest through the argument's namespace. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const EnsureVisibleCase& scrolled, std::ostream* out) { *out << scrolled.name; }

struct EnsureVisibleTest : LongSidebarTest, ::testing::WithParamInterface<EnsureVisibleCase> {};

TEST_P(EnsureVisibleTest, ScrollsOnlyForARowThatDoesNotShowWholeAndOnlyAsFarAsItTakes) {
    const EnsureVisibleCase& scrolled = GetParam();
    const auto* list = static_cast<const SidebarList*>(sidebar->listArea()->widget());
    // The place comes from the list's plan and not from a widget, since the row may not be made
    // yet. The menu has to be in the plan, as the index is dereferenced unchecked.
    const QRect row = list->entryRect(*list->plan().indexOfMenu(own[scrolled.menu]));
    const int view = viewport()->height();
    scrollTo(scrolled.start(row, view));
    // The scroll bar clamps silently, so this stops a case whose start lies outside the range
    // before it tests something other than its name says.
    ASSERT_EQ(bar()->value(), scrolled.start(row, view));
    // The fixture starts with own[0] selected and no case uses that menu, so this is always a real
    // change of selection.
    h.state->setSelectedMenuId(own[scrolled.menu]);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(bar()->value(), scrolled.expected(row, view));
    ASSERT_TRUE(sidebar->menuRow(own[scrolled.menu]));
    EXPECT_TRUE(inView(sidebar->menuRow(own[scrolled.menu])));
}

// QRect::bottom() is the last line inside the row, hence the + 1. For a row 30 high at 1500 in a
// view 400 high, bottom() is 1529 and the value that sets it flush with the lower edge is 1530 -
// 400 = 1130. PartlyBelow starts 20 short of that at 1110 and should end at 1130; PartlyAbove
// starts at 1520 and should end at 1500.
INSTANTIATE_TEST_SUITE_P(
    SelectedFromOutside, EnsureVisibleTest,
    ::testing::Values(
        EnsureVisibleCase{"WholeAtTheTopEdge", 40, [](const QRect& row, int) { return row.top(); },
                          [](const QRect& row, int) { return row.top(); }},
        EnsureVisibleCase{"WholeAtTheBottomEdge", 40, [](const QRect& row, int view) { return row.bottom() + 1 - view; },
                          [](const QRect& row, int view) { return row.bottom() + 1 - view; }},
        EnsureVisibleCase{"PartlyAbove", 40, [](const QRect& row, int) { return row.top() + 20; },
                          [](const QRect& row, int) { return row.top(); }},
        EnsureVisibleCase{"PartlyBelow", 40, [](const QRect& row, int view) { return row.bottom() + 1 - view - 20; },
                          [](const QRect& row, int view) { return row.bottom() + 1 - view; }},
        EnsureVisibleCase{"FarAbove", 5, [](const QRect& row, int) { return row.top() + 2000; },
                          [](const QRect& row, int) { return row.top(); }},
        EnsureVisibleCase{"FarBelow", 120, [](const QRect&, int) { return 0; },
                          [](const QRect& row, int view) { return row.bottom() + 1 - view; }}),
    [](const ::testing::TestParamInfo<EnsureVisibleCase>& info) { return std::string(info.param.name); });

TEST_F(LongSidebarTest, TheListStaysWhereItIsScrolledWhileTheSelectionStays) {
    scrollTo(bar()->maximum() / 2);
    const int scrolled = bar()->value();
    // The row may or may not have a widget here, so the first half guards the second against null.
    // Either way the selected row must be out of view, or the checks below would prove nothing.
    ASSERT_FALSE(sidebar->menuRow(own[0]) && inView(sidebar->menuRow(own[0])));
    // An edit of the selected menu in its page, and the preferences shown.
    Orbik edited = h.state->menu(own[0]);
    edited.name = "Renamed in its page";
    h.state->setMenu(own[0], edited);
    EXPECT_EQ(bar()->value(), scrolled);
    sidebar->openPreferences();
    EXPECT_EQ(bar()->value(), scrolled);
}

// A way of selecting that is not the list's own keys or clicks, the row it
// should bring into view, and whether that row then shows as selected (not
// while the preferences are shown).
struct OutsideSelection {
    const char* name;
    // Start at the end when the row to be selected is near the top, and the other way round, so
    // that the list has to scroll.
    bool startAtTheEnd;
    // Carries out the selection and returns the row it should lead to, or null when a step before
    // it failed; the test stops on null.
    std::function<QWidget*(LongSidebarTest&)> select;
    bool shownSelected;
};

void PrintTo(const OutsideSelection& selecting, std::ostream* out) { *out << selecting.name; }

struct OutsideSelectionTest : LongSidebarTest, ::testing::WithParamInterface<OutsideSelection> {};

TEST_P(OutsideSelectionTest, BringsTheSelectedRowIntoViewShownAndToldAsSelected) {
    const OutsideSelection& selecting = GetParam();
    scrollTo(selecting.startAtTheEnd ? bar()->maximum() : 0);
    QWidget* row = selecting.select(*this);
    // The row was returned before this ran. It is delivered here so that place, picture and screen
    // reader are all checked against the settled list.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_TRUE(row);
    EXPECT_TRUE(inView(row)) << "the row is scrolled to";
    EXPECT_EQ(static_cast<SidebarRow*>(row)->isSelected(), selecting.shownSelected);

    // Drawn as it says, where the list now stands.
    const QImage picture = view->grab().toImage();
    // A point near the row's left edge at half its height, where the row's background is compared
    // and not its text.
    const QColor drawn = picture.pixelColor(row->mapTo(view.get(), QPoint(6, row->height() / 2)));
    // The expected colour is found by painting the row's fill over the canvas colour in a single
    // pixel, so a translucent fill is blended as it is in the window.
    QImage onCanvas(1, 1, QImage::Format_ARGB32);
    onCanvas.fill(DS::Colors::canvasTop(view->palette()));
    // The painter is a temporary and ends with this statement, so the pixel is finished before it
    // is read.
    QPainter(&onCanvas).fillRect(0, 0, 1, 1, SidebarRowChrome::fill(view->palette(), selecting.shownSelected ? 1 : 0, 0));
    const QColor fill = onCanvas.pixelColor(0, 0);
    EXPECT_TRUE(testing::near(drawn, fill, 3)) << drawn.name().toStdString() << " for " << fill.name().toStdString();

    // A screen reader finds it in its place in the list, in view.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sidebar->listArea()->widget());
    QAccessibleInterface* told = nullptr;
    // Matches by widget, which works only for a row that is made, as the selected row has to be.
    for (int i = 0; i < list->childCount() && !told; ++i)
        if (list->child(i)->object() == row) told = list->child(i);
    ASSERT_TRUE(told);
    // The view's rectangle in screen coordinates, the same ones the accessible rectangle uses.
    const QRect shown(viewport()->mapToGlobal(QPoint()), viewport()->size());
    EXPECT_TRUE(shown.contains(told->rect()));
    EXPECT_EQ(bool(told->child(0)->state().selected), selecting.shownSelected);
}

INSTANTIATE_TEST_SUITE_P(
    FromOutsideTheList, OutsideSelectionTest,
    ::testing::Values(
        OutsideSelection{"NewMenu", false,
                         [](LongSidebarTest& t) -> QWidget* {
                             QTest::mouseClick(t.sidebar->addDeleteBar()->newMenuButton(), Qt::LeftButton);
                             return t.addedMenuRow();
                         },
                         true},
        OutsideSelection{"NewMenuOfTheEmptyState", false,
                         [](LongSidebarTest& t) -> QWidget* {
                             // With nothing selected the detail pane offers its own button for a
                             // new menu. If another pane is shown, the cast gives null and the
                             // case fails.
                             t.h.state->setSelectedMenuId(std::nullopt);
                             auto* empty = qobject_cast<EmptyDetailState*>(t.view->detail());
                             if (!empty) return nullptr;
                             QTest::mouseClick(empty->newMenuButton(), Qt::LeftButton);
                             return t.addedMenuRow();
                         },
                         true},
        OutsideSelection{"ChosenApplication", false,
                         [](LongSidebarTest& t) -> QWidget* {
                             // The fake dialog's answer has to be in place before the action runs,
                             // as the action asks for it. The last entry of the menu is the one
                             // that opens the dialog.
                             t.h.dialogs->application = "org.example.Editor";
                             t.sidebar->addAppMenuEntries().back().action();
                             return t.sidebar->appRow("org.example.Editor");
                         },
                         true},
        OutsideSelection{"DeletedSelectionFallsToTheFirstMenu", true,
                         [](LongSidebarTest& t) -> QWidget* {
                             // The deleted menu is the last of the user's own, so own[0] is still
                             // a valid id afterwards, and its row is at the far end from where the
                             // list stands.
                             t.h.state->setSelectedMenuId(t.own.back());
                             QTest::mouseClick(t.sidebar->addDeleteBar()->deleteButton(), Qt::LeftButton);
                             return t.sidebar->menuRow(t.own[0]);
                         },
                         true},
        OutsideSelection{"Import", true,
                         [](LongSidebarTest& t) -> QWidget* {
                             // Its copies get fresh ids, so the ids in own no longer describe the
                             // list after the import and the row is looked up through this
                             // configuration.
                             PieConfiguration imported = withManyMenus();
                             const QString path = t.h.folder.filePath("backup.json");
                             // A result that tests true is taken as a failed write.
                             if (SettingsBackup::write(imported, path)) return nullptr;
                             t.h.dialogs->importPath = path;
                             // The preferences are open before the import and stay open after it,
                             // which is why this case expects the row in view but not drawn or
                             // told as selected.
                             t.sidebar->openPreferences();
                             t.h.state->importSettingsFromFile();
                             EXPECT_TRUE(t.h.state->showingPreferencesPane());
                             return t.sidebar->menuRow(imported.menus[0].id);
                         },
                         false}),
    [](const ::testing::TestParamInfo<OutsideSelection>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
