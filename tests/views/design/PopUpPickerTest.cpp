#include "views/design/DSPopUpPicker.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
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
    Binding<int> binding{[this] { return selection; },
                         [this](const int& value) {
                             selection = value;
                             writes << value;
                         }};
    std::vector<DSPopUpPicker<int>::Option> options{{1, "One"}, {2, "Two"}, {2, "Two again"}, {3, "Three"}};
};

TEST_F(PopUpPickerTest, OpensAMenuWithTheSelectionCheckedAndWritesTheChoice) {
    DSPopUpPicker<int> picker(binding, options, 220, QStringLiteral("Language"));
    picker.show();
    EXPECT_EQ(picker.size(), QSize(220, 32));
    EXPECT_EQ(picker.accessibleName(), QStringLiteral("Language"));

    MenuSeen seen;
    whenMenuOpens([&](QMenu& menu) {
        seen = look(menu);
        choose(menu, menu.actions().at(1));
    });
    QTest::mouseClick(&picker, Qt::LeftButton);
    EXPECT_EQ(seen.titles, (QStringList{"One", "Two", "Two again", "Three"}));
    EXPECT_EQ(seen.checked, (QList<bool>{false, false, false, true}));
    EXPECT_EQ(seen.minimumWidth, 220 + 11);
    EXPECT_EQ(writes, QList<int>{2});

    whenMenuOpens([&](QMenu& menu) {
        seen = look(menu);
        choose(menu, menu.actions().at(1));
    });
    picker.showMenu();
    EXPECT_EQ(seen.checked, (QList<bool>{false, true, false, false})) << "equal values: the first one is checked";
    EXPECT_EQ(writes, (QList<int>{2, 2})) << "choosing the selected option writes it again";
}

TEST_F(PopUpPickerTest, ASelectionOutsideTheOptionsShowsNothingChecked) {
    selection = 42;
    DSPopUpPicker<int> picker(binding, options, std::nullopt, QStringLiteral("Fingers"));
    EXPECT_EQ(picker.selectedIndex(), std::nullopt);
    MenuSeen seen;
    whenMenuOpens([&](QMenu& menu) { seen = look(menu); });
    picker.showMenu();
    EXPECT_EQ(seen.checked, (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(writes.isEmpty()) << "closing without a choice writes nothing";

    picker.onSelect(4);
    picker.onSelect(-1);
    EXPECT_TRUE(writes.isEmpty()) << "indices outside the options are ignored";
}

TEST_F(PopUpPickerTest, WithoutAWidthItTakesTheWidthOffered) {
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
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
    EXPECT_TRUE(testing::eventually([&] { return opened; }));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("One"));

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
        EXPECT_EQ(accessible->indexOfChild(entry), i);
        entries << entry->text(QAccessible::Name);
        if (entry->state().selected && entry->state().checked) chosen << entry->text(QAccessible::Name);
    }
    EXPECT_EQ(entries, (QStringList{"One", "Two", "Two again", "Three"}));
    EXPECT_EQ(chosen, QStringList{"Three"});
    // Where the accessibility bus looks for a combo box's value.
    ASSERT_TRUE(accessible->textInterface());
    EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), "Three");

    // An entry is chosen by its own press action too.
    accessible->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selection, 2);
    EXPECT_TRUE(accessible->child(1)->state().selected);
    EXPECT_FALSE(accessible->child(2)->state().selected) << "the first of equal values is the one chosen";
    EXPECT_FALSE(accessible->child(3)->state().selected);
    EXPECT_EQ(accessible->textInterface()->text(0, 3), "Two");
}

class PullDownTest : public ::testing::Test {
protected:
    QStringList ran;
    std::vector<PullDownMenuEntry> entries;
    QList<bool> hovers;
    PullDownOverlay pullDown{QStringLiteral("Add app"), [this] { return entries; },
                                       [this](bool hovered) { hovers << hovered; }};
};

TEST_F(PullDownTest, EachPressShowsTheEntriesOfItsMoment) {
    pullDown.resize(200, pullDown.sizeHint().height());
    EXPECT_EQ(pullDown.sizeHint().height(), 46);
    entries = {{"Safari", {}, [this] { ran << "Safari"; }}, {"—", {}, nullptr}, {"Notes", {}, [this] { ran << "Notes"; }}};

    QList<bool> separators;
    whenMenuOpens([&](QMenu& menu) {
        for (QAction* action : menu.actions()) separators << action->isSeparator();
        // The entries change while the menu is open; the shown ones count.
        entries = {{"Other", {}, [this] { ran << "Other"; }}};
        choose(menu, menu.actions().at(2));
    });
    QTest::mouseClick(&pullDown, Qt::LeftButton);
    EXPECT_EQ(separators, (QList<bool>{false, true, false}));
    EXPECT_EQ(ran, QStringList{"Notes"});

    entries.clear();
    int shown = -1;
    whenMenuOpens([&](QMenu& menu) { shown = int(menu.actions().size()); });
    QTest::mouseClick(&pullDown, Qt::LeftButton);
    EXPECT_EQ(shown, 0) << "an empty list pops up an empty menu";
    pullDown.itemClicked(0);
    EXPECT_EQ(ran, QStringList{"Notes"}) << "a tag outside the shown entries is ignored";
}

TEST_F(PullDownTest, ReportsHover) {
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&pullDown, &enter);
    QApplication::sendEvent(&pullDown, &leave);
    EXPECT_EQ(hovers, (QList<bool>{true, false}));
}

TEST(MenuAppearanceTest, MenusMatchTheLightnessOfTheirWindow) {
    QWidget darkWindow;
    darkWindow.setPalette(testing::darkPalette());
    auto* control = new QWidget(&darkWindow);
    control->setPalette(testing::lightPalette());
    EXPECT_TRUE(SystemColors::isDarkAppearance(stableMenuPalette(control)))
        << "the window decides, not the control's own palette";

    QWidget lightWindow;
    lightWindow.setPalette(testing::lightPalette());
    EXPECT_FALSE(SystemColors::isDarkAppearance(stableMenuPalette(&lightWindow)));
}

}  // namespace
}  // namespace quillet
