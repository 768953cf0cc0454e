/*
 * Exercises two controls that open menus, through mouse clicks, direct calls and the accessibility
 * interface, and then the palette such menus take. The picker reads and writes a bound value, and
 * its menu blocks the caller until it closes, so a test schedules its look at the menu with
 * whenMenuOpens() before opening it. The pull-down returns with its menu open, so its tests
 * inspect openMenu() directly. It runs a chosen entry from a posted event, which tests deliver
 * with sendPostedEvents() before checking what ran. Menus it is done with are removed by deferred
 * deletion, which is flushed by hand.
 */
#include "views/design/DSPopUpPicker.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "DesignTestSupport.h"
#include "MenuTestSupport.h"
#include "extensions/SystemColors.h"
#include "support/Eventually.h"
#include "views/design/MenuAppearance.h"
#include "views/design/PullDownOverlay.h"

namespace quillet {
namespace {

using testing::choose;
using testing::whenMenuOpens;

struct MenuSeen {
    QStringList titles;
    QList<bool> checked;
    int minimumWidth = 0;
};

// Copies plain values out of the menu, because the expectations run after it has closed and may no
// longer touch it.
MenuSeen look(QMenu& menu) {
    MenuSeen seen;
    for (QAction* action : menu.actions()) {
        seen.titles << action->text();
        seen.checked << action->isChecked();
    }
    seen.minimumWidth = menu.minimumWidth();
    return seen;
}

class PopUpPickerTest : public ::testing::Test {
protected:
    int selection = 3;
    QList<int> writes;
    // The getter reads `selection` afresh, so a test can change the choice behind the picker's
    // back. The setter logs repeated values too, which shows a rewrite of the same choice.
    Binding<int> binding{[this] { return selection; },
                         [this](const int& value) {
                             selection = value;
                             writes << value;
                         }};
    // The value 2 occurs twice on purpose, at rows 1 and 2, to pin down which of two equal options
    // counts as chosen.
    std::vector<DSPopUpPicker<int>::Option> options{{1, "One"}, {2, "Two"}, {2, "Two again"}, {3, "Three"}};
};

TEST_F(PopUpPickerTest, OpensAMenuWithTheSelectionCheckedAndWritesTheChoice) {
    DSPopUpPicker<int> picker(binding, options, 220, QStringLiteral("Language"));
    picker.show();
    EXPECT_EQ(picker.size(), QSize(220, 32));
    EXPECT_EQ(picker.accessibleName(), QStringLiteral("Language"));

    MenuSeen seen;
    // Scheduled before the click, since the click does not return until the menu closes. The zero
    // timer fires inside the menu's event loop, and the locals captured by reference are still
    // alive then.
    whenMenuOpens([&](QMenu& menu) {
        seen = look(menu);
        choose(menu, menu.actions().at(1));
    });
    QTest::mouseClick(&picker, Qt::LeftButton);
    EXPECT_EQ(seen.titles, (QStringList{"One", "Two", "Two again", "Three"}));
    EXPECT_EQ(seen.checked, (QList<bool>{false, false, false, true}));
    // The menu must be at least 11 wider than the picker: 231 for a picker of 220.
    EXPECT_EQ(seen.minimumWidth, 220 + 11);
    EXPECT_EQ(writes, QList<int>{2});

    // The selection is now 2, which rows 1 and 2 both hold; the check mark goes to row 1.
    whenMenuOpens([&](QMenu& menu) {
        seen = look(menu);
        choose(menu, menu.actions().at(1));
    });
    picker.showMenu();
    EXPECT_EQ(seen.checked, (QList<bool>{false, true, false, false})) << "equal values: the first one is checked";
    EXPECT_EQ(writes, (QList<int>{2, 2})) << "choosing the selected option writes it again";
}

// No option has the value 42, so there is no selected index. The picker keeps the stray value and
// does not write a replacement.
TEST_F(PopUpPickerTest, ASelectionOutsideTheOptionsShowsNothingChecked) {
    selection = 42;
    DSPopUpPicker<int> picker(binding, options, std::nullopt, QStringLiteral("Fingers"));
    EXPECT_EQ(picker.selectedIndex(), std::nullopt);
    MenuSeen seen;
    // Chooses nothing: whenMenuOpens() closes a menu that is still visible after the look, which
    // lets showMenu() return.
    whenMenuOpens([&](QMenu& menu) { seen = look(menu); });
    picker.showMenu();
    EXPECT_EQ(seen.checked, (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(writes.isEmpty()) << "closing without a choice writes nothing";

    // The four options have indices 0 to 3, so 4 is the first past the end and -1 the last before
    // the start.
    picker.onSelect(4);
    picker.onSelect(-1);
    EXPECT_TRUE(writes.isEmpty()) << "indices outside the options are ignored";
}

TEST_F(PopUpPickerTest, WithoutAWidthItTakesTheWidthOffered) {
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    // Without margins the whole row width of 500 is offered to the picker, which makes the
    // expected width exact.
    layout->setContentsMargins(0, 0, 0, 0);
    // Made with new because the layout hands it to `row`, which deletes it.
    auto* picker = new DSPopUpPicker<int>(binding, options, std::nullopt, QStringLiteral("Fingers"));
    layout->addWidget(picker);
    row.resize(500, 60);
    row.show();
    EXPECT_EQ(picker->width(), 500);
    EXPECT_EQ(picker->height(), 32);
}

TEST_F(PopUpPickerTest, AScreenReaderHearsAPopUpWithItsChoiceAndCanOpenIt) {
    DSPopUpPicker<int> picker(binding, options, 220, QStringLiteral("Action type"));
    picker.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Action type"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Three"));

    bool opened = false;
    whenMenuOpens([&](QMenu& menu) {
        opened = true;
        choose(menu, menu.actions().at(0));
    });
    ASSERT_TRUE(accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Waits for the menu instead of expecting it at once, so the test holds whether the press
    // opens it directly or on a later turn of the event loop.
    EXPECT_TRUE(testing::eventually([&] { return opened; }));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("One"));

    // Changed without telling the picker: the value a screen reader gets is looked up from the
    // binding when asked.
    selection = 42;
    EXPECT_EQ(accessible->text(QAccessible::Value), QString()) << "no option chosen";
}

TEST_F(PopUpPickerTest, AScreenReaderListsTheEntriesWithTheChoiceSelectedAndReadsItAsText) {
    DSPopUpPicker<int> picker(binding, options, 220, QStringLiteral("Action type"));
    picker.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_TRUE(accessible);
    QStringList entries, chosen;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* entry = accessible->child(i);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->role(), QAccessible::ListItem);
        EXPECT_EQ(entry->parent(), accessible);
        // The index lookup must undo child(i), so that a screen reader going from an entry to its
        // parent and back lands on the same entry.
        EXPECT_EQ(accessible->indexOfChild(entry), i);
        entries << entry->text(QAccessible::Name);
        // Both states are required, so an entry that is checked but not selected, or the reverse,
        // would be missing from the list.
        if (entry->state().selected && entry->state().checked) chosen << entry->text(QAccessible::Name);
    }
    EXPECT_EQ(entries, (QStringList{"One", "Two", "Two again", "Three"}));
    EXPECT_EQ(chosen, QStringList{"Three"});
    // Where the accessibility bus looks for a combo box's value.
    ASSERT_TRUE(accessible->textInterface());
    // Reads from 0 to the full character count, so extra text around the choice would fail the
    // comparison too.
    EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), "Three");

    // An entry is chosen by its own press action too.
    accessible->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Checked straight after the press, with no events processed in between: the entry writes its
    // value before the press returns.
    EXPECT_EQ(selection, 2);
    EXPECT_TRUE(accessible->child(1)->state().selected);
    EXPECT_FALSE(accessible->child(2)->state().selected) << "the first of equal values is the one chosen";
    EXPECT_FALSE(accessible->child(3)->state().selected);
    EXPECT_EQ(accessible->textInterface()->text(0, 3), "Two");
}

class PullDownTest : public ::testing::Test {
protected:
    // Closes a menu left open while the fixture's members still exist, as its entries refer to
    // them. Deferred deletions normally wait for an event loop to come round, so they are carried
    // out here and no menu leaks into the next test.
    void TearDown() override {
        if (QMenu* menu = pullDown.openMenu()) menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList ran;
    std::vector<PullDownMenuEntry> entries;
    QList<bool> hovers;
    // Declared last and so destroyed first, while the lists its callbacks reach are still alive.
    // It asks for the entries through a callback, so assigning `entries` is enough to change what
    // the next press shows.
    PullDownOverlay pullDown{QStringLiteral("Add app"), [this] { return entries; },
                                       [this](bool hovered) { hovers << hovered; }};
};

TEST_F(PullDownTest, EachPressShowsTheEntriesOfItsMoment) {
    pullDown.resize(200, pullDown.sizeHint().height());
    EXPECT_EQ(pullDown.sizeHint().height(), 46);
    entries = {{"Safari", {}, [this] { ran << "Safari"; }}, {"—", {}, nullptr}, {"Notes", {}, [this] { ran << "Notes"; }}};

    // Unlike the picker's, this click returns while the menu is open, so no timer is needed to
    // look inside.
    QTest::mouseClick(&pullDown, Qt::LeftButton);
    QMenu* menu = pullDown.openMenu();
    ASSERT_TRUE(menu) << "the press returns with the menu open";
    // The middle entry, which has a dash for its title and no action to run, must come out as a
    // separator and not as an item to choose.
    QList<bool> separators;
    for (QAction* action : menu->actions()) separators << action->isSeparator();
    EXPECT_EQ(separators, (QList<bool>{false, true, false}));
    // The entries change while the menu is open; the shown ones count.
    entries = {{"Other", {}, [this] { ran << "Other"; }}};
    // Position 2 counts the separator and so means "Notes". The list now has a single entry, so
    // looking the position up there would find nothing.
    choose(*menu, menu->actions().at(2));
    EXPECT_TRUE(ran.isEmpty()) << "the entry runs once the choice is handled";
    // The chosen entry waits as a posted event; delivering it here makes it run.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, QStringList{"Notes"});
    EXPECT_FALSE(pullDown.openMenu());

    entries.clear();
    QTest::mouseClick(&pullDown, Qt::LeftButton);
    ASSERT_TRUE(pullDown.openMenu());
    EXPECT_TRUE(pullDown.openMenu()->actions().isEmpty()) << "an empty list pops up an empty menu";
    // The menu shown has no entries, so even tag 0 is out of range, and `ran` keeps its single
    // "Notes" from before.
    pullDown.itemClicked(0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, QStringList{"Notes"}) << "a tag outside the shown entries is ignored";
}

// A screen reader's press answers with the menu open; the open menu is the
// area's child, named as the area is, its entries menu items named as shown,
// each pressed as a click chooses it.
TEST_F(PullDownTest, AScreenReaderReadsAndPressesTheEntriesOfTheOpenMenu) {
    entries = {{"Tom & Jerry", {}, [this] { ran << "Tom & Jerry"; }},
               {QString(), {}, nullptr},
               {"Choose…", {}, [this] { ran << "Choose"; }}};
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&pullDown);
    // Taken as the baseline, so the test does not depend on how many children the area has with
    // its menu closed.
    const int closedChildren = area->childCount();
    EXPECT_FALSE(area->state().expanded);

    area->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QMenu* open = pullDown.openMenu();
    ASSERT_TRUE(open);
    EXPECT_TRUE(area->state().expanded);
    ASSERT_EQ(area->childCount(), closedChildren + 1);
    // The open menu comes after the children already there, so its index equals the count taken
    // while closed.
    QAccessibleInterface* menu = area->child(closedChildren);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->object(), open);
    EXPECT_EQ(menu->text(QAccessible::Name), "Add app");
    EXPECT_EQ(area->indexOfChild(menu), closedChildren);
    QStringList items;
    QAccessibleInterface* chooseItem = nullptr;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        // The entry without a title or action has another role, so it is passed over and does not
        // show up among the names.
        if (item->role() != QAccessible::MenuItem) continue;
        items << item->text(QAccessible::Name);
        if (item->text(QAccessible::Name) == "Choose…") chooseItem = item;
    }
    EXPECT_EQ(items, (QStringList{"Tom & Jerry", "Choose…"}));
    // Qt takes a single ampersand in an action's text as a shortcut mark, so the text doubles it,
    // while the accessible name above keeps the one that is seen.
    EXPECT_EQ(open->actions().at(0)->text(), "Tom && Jerry") << "an ampersand is shown, not taken as a mnemonic";

    ASSERT_TRUE(chooseItem);
    chooseItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(ran.isEmpty()) << "the press returns before the entry runs";
    EXPECT_FALSE(pullDown.openMenu()) << "the menu closes as after a click";
    EXPECT_EQ(area->childCount(), closedChildren);
    // Closing the menu and running its entry are separate steps: the menu is gone already, and the
    // entry runs from this event.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, QStringList{"Choose"});
}

// A second press opens the menu anew, with the entries of its own moment.
TEST_F(PullDownTest, APressWhileTheMenuIsOpenOpensItAnew) {
    entries = {{"First", {}, [this] { ran << "First"; }}};
    QTest::mouseClick(&pullDown, Qt::LeftButton);
    // A QPointer turns null when its menu is destroyed, which lets the end of the test tell a
    // deleted menu from one that is merely hidden.
    QPointer<QMenu> first = pullDown.openMenu();
    ASSERT_TRUE(first);
    entries = {{"Second", {}, [this] { ran << "Second"; }}};
    QAccessible::queryAccessibleInterface(&pullDown)->actionInterface()->doAction(
        QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(pullDown.openMenu());
    EXPECT_NE(pullDown.openMenu(), first.data());
    EXPECT_EQ(pullDown.openMenu()->actions().at(0)->text(), "Second");
    // The replaced menu is deleted later, not on the spot, so the deletion has to be carried out
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the menu it replaced is gone";
}

TEST_F(PullDownTest, ReportsHover) {
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // Sent straight to the control, so the test needs no real pointer, and each report has arrived
    // by the time the call returns.
    QApplication::sendEvent(&pullDown, &enter);
    QApplication::sendEvent(&pullDown, &leave);
    EXPECT_EQ(hovers, (QList<bool>{true, false}));
}

TEST(MenuAppearanceTest, MenusMatchTheLightnessOfTheirWindow) {
    QWidget darkWindow;
    darkWindow.setPalette(testing::darkPalette());
    // A light control inside a dark window sets the two palettes against each other: following the
    // control would give a light menu, following its window gives a dark one.
    auto* control = new QWidget(&darkWindow);
    control->setPalette(testing::lightPalette());
    EXPECT_TRUE(SystemColors::isDarkAppearance(stableMenuPalette(control)))
        << "the window decides, not the control's own palette";

    QWidget lightWindow;
    lightWindow.setPalette(testing::lightPalette());
    // Here the widget passed is itself the window, so its own palette decides.
    EXPECT_FALSE(SystemColors::isDarkAppearance(stableMenuPalette(&lightWindow)));
}

}  // namespace
}  // namespace quillet
