/*
 * Tests the picker's tab of symbols: a search field, a column of category buttons and a grid of
 * tiles in titled sections. Each test starts with the picker open on "heart.fill" and this tab
 * shown. Category and search text live in the picker's state, and the two together decide the
 * sections of the grid: a search goes through every category, and ending it brings back the chosen
 * one. The tests drive the widgets with keys and presses, then read the state, the grid or the
 * harness's icon.
 */
#include "views/editors/IconPickerSymbolTab.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "EditorsTestSupport.h"
#include "support/Eventually.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/editors/PickerInputRow.h"

namespace quillet {
namespace {

using Tab = IconPickerView::Tab;
using testing::press;
using testing::tileContents;

class IconPickerSymbolTabTest : public ::testing::Test {
protected:
    testing::PickerHarness harness;
    // Belongs to the picker in `harness` and is valid only after SetUp has opened it.
    IconPickerSymbolTab* tab = nullptr;

    void SetUp() override {
        harness.open(QStringLiteral("heart.fill"));
        harness.showTab(Tab::symbols);
        tab = harness.picker->symbolTab();
    }

    // Replaces the field's text by way of key events, as a user would. Without selecting and
    // deleting first, a second search in the same test would be added to the one before.
    void search(const QString& text) {
        FocusTrackingTextField* field = tab->searchField()->field();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};

TEST_F(IconPickerSymbolTabTest, SearchIgnoresLetterCaseAndHidesTheCategoryColumn) {
    search(QStringLiteral("STAR"));
    EXPECT_TRUE(tab->isSearching());
    EXPECT_EQ(tab->grid()->titles(), (QStringList{"General", "Tools", "Shapes"}));
    // Kept as the reference for the lower-case search below, which must find the same tiles in the
    // same order.
    const QStringList upper = tileContents(*tab->grid());
    EXPECT_EQ(upper, (QStringList{"star.fill", "wand.and.stars", "star.circle"}));
    search(QStringLiteral("star"));
    EXPECT_EQ(tileContents(*tab->grid()), upper);

    // A part in the middle of names, across categories.
    search(QStringLiteral("ward"));
    EXPECT_EQ(tileContents(*tab->grid()), (QStringList{"backward.fill", "forward.fill", "arrow.uturn.backward"}));
    // Spaces are a search; nothing matches, and nothing but the padding shows.
    search(QStringLiteral("  "));
    EXPECT_TRUE(tab->isSearching());
    EXPECT_TRUE(tab->grid()->sections().empty());
}

// Follows one category through a search. Button 0 is "All" and button n stands for category n - 1,
// so pressing button 3 stores index 2, which is "Media" in the list of titles.
TEST_F(IconPickerSymbolTabTest, TheChosenCategorySurvivesASearchAndTheClearButtonBringsItBack) {
    const QStringList all{"General", "Applications", "Media", "Tools", "System", "Arrows", "Shapes"};
    const auto& buttons = tab->categoryButtons();
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(buttons[0]->toolTip(), "All");
    EXPECT_EQ(buttons[3]->accessibleName(), "Media");
    EXPECT_TRUE(buttons[0]->isSelected());
    EXPECT_EQ(tab->grid()->titles(), all);

    press(buttons[3]);
    EXPECT_EQ(harness.picker->state().sfCategoryIndex, 2);
    EXPECT_EQ(tab->grid()->titles(), QStringList{"Media"});
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[3]->isSelected());

    search(QStringLiteral("fill"));
    // "Media" is still the chosen category, yet the search shows matches from the others too.
    // "Arrows" is missing because none of its names contains "fill".
    EXPECT_EQ(tab->grid()->titles(), (QStringList{"General", "Applications", "Media", "Tools", "System", "Shapes"}));
    // isVisibleTo asks whether the button would show if the tab did, so the answer does not depend
    // on the window around it.
    EXPECT_TRUE(tab->searchField()->clearButton()->isVisibleTo(tab));
    press(tab->searchField()->clearButton());
    EXPECT_EQ(harness.picker->state().searchText, QString());
    EXPECT_FALSE(tab->searchField()->clearButton()->isVisibleTo(tab));
    EXPECT_FALSE(tab->isSearching());
    EXPECT_EQ(tab->grid()->titles(), QStringList{"Media"});

    press(buttons[0]);
    // "All" is stored as no index. It must not become 0, which stands for "General".
    EXPECT_FALSE(harness.picker->state().sfCategoryIndex);
    EXPECT_EQ(tab->grid()->titles(), all);
}

// The column of categories is one Tab stop, at the chosen category: Up,
// Down, Home and End move along it, Space chooses, and Tab goes on to the grid.
TEST_F(IconPickerSymbolTabTest, TheCategoryColumnIsOneTabStopWalkedWithTheArrows) {
    const auto& buttons = tab->categoryButtons();
    // Chooses a category that is not the first, so that the Tab below can tell the chosen button
    // from the top one.
    press(buttons[2]);
    // Sends the key to whatever has the focus at that moment, so each step starts from where the
    // step before really ended.
    const auto key = [](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };
    tab->searchField()->field()->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), buttons[2]);
    // Each pair is a key and the button it must reach, walked in order from button 2. Down at the
    // last button, 7, and Up at the first, 0, stay where they are instead of wrapping round.
    const std::pair<int, size_t> moves[] = {
        {Qt::Key_Down, 3}, {Qt::Key_End, 7}, {Qt::Key_Down, 7}, {Qt::Key_Up, 6}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0},
    };
    for (const auto& [pressed, reached] : moves) {
        key(pressed);
        EXPECT_EQ(QApplication::focusWidget(), buttons[reached]) << pressed;
    }
    key(Qt::Key_Space);
    EXPECT_FALSE(harness.picker->state().sfCategoryIndex);
    key(Qt::Key_Tab);
    // The grid is entered at the tile of the current icon and not at its first tile. Going back
    // then reaches button 0, since Space has just made "All" the chosen category.
    EXPECT_EQ(QApplication::focusWidget(), testing::tileShowing(*tab->grid(), "heart.fill"));
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), buttons[0]);
}

// The categories and "All" are named in the picker's language; a language
// chosen while the picker is open names them at once, and the chosen
// category stays.
TEST_F(IconPickerSymbolTabTest, CategoriesAreNamedInThePickersLanguage) {
    press(tab->categoryButtons()[3]);
    harness.localizer.setLanguage(AppLanguage::arabic);
    // Asked of the picker again after the change of language, so the checks hold for the tab the
    // picker has now, whether or not it is the one SetUp stored.
    IconPickerSymbolTab* arabic = harness.picker->symbolTab();
    // The expected names come from the localization store, so a reworded translation does not
    // break the test.
    EXPECT_EQ(arabic->categoryButtons()[0]->toolTip(), LocalizationStore::text(L10nKey::allCategories, AppLanguage::arabic));
    EXPECT_EQ(arabic->grid()->titles(), QStringList{LocalizationStore::text(L10nKey::categoryMedia, AppLanguage::arabic)});
    EXPECT_EQ(harness.picker->tabButton(Tab::symbols)->accessibleName(),
              LocalizationStore::text(L10nKey::symbolsTab, AppLanguage::arabic));
    EXPECT_EQ(harness.picker->shownTab(), Tab::symbols);
}

// Exactly one of the two tiles may be marked after the press. Tiles are looked up by name for each
// check, so the last one looks at the tile in the grid of search results.
TEST_F(IconPickerSymbolTabTest, PressingATileWritesItsNameAndMarksItInEveryGrid) {
    EXPECT_TRUE(testing::tileShowing(*tab->grid(), "heart.fill")->isSelected());
    press(testing::tileShowing(*tab->grid(), "bell.fill"));
    EXPECT_EQ(harness.icon, "bell.fill");
    EXPECT_TRUE(testing::tileShowing(*tab->grid(), "bell.fill")->isSelected());
    EXPECT_FALSE(testing::tileShowing(*tab->grid(), "heart.fill")->isSelected());
    search(QStringLiteral("bell"));
    EXPECT_TRUE(testing::tileShowing(*tab->grid(), "bell.fill")->isSelected());
}

// Identifiers such as "macwindow.badge.plus" are no words to hear or read.
TEST_F(IconPickerSymbolTabTest, SymbolsAreNamedInWordsOnTheirTilesAndInTheHeader) {
    // Gathers every offending tile before failing, so one run lists them all. A tile offends when
    // its spoken name still has a dot or differs from its tooltip.
    QStringList identifiers;
    for (const auto& section : tab->grid()->sections())
        for (PickerButton* tile : section.tiles) {
            const QString heard = QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name);
            if (heard.contains(u'.') || tile->toolTip() != heard) identifiers << heard + " / " + tile->toolTip();
        }
    EXPECT_TRUE(identifiers.isEmpty()) << identifiers.join(", ").toStdString();
    EXPECT_EQ(testing::tileShowing(*tab->grid(), "macwindow.badge.plus")->accessibleName(), "macwindow badge plus");
    EXPECT_EQ(harness.picker->iconDescription(), "heart fill");
    press(testing::tileShowing(*tab->grid(), "ant.fill"));
    EXPECT_EQ(harness.picker->iconDescription(), "ant fill");
}

TEST_F(IconPickerSymbolTabTest, ThePlaceholderGoesAsSoonAsTheFieldHasTheFocus) {
    FocusTrackingTextField* field = tab->searchField()->field();
    EXPECT_EQ(field->placeholderText(), "Search symbols...");
    EXPECT_FALSE(harness.picker->state().isSearchFocused);
    field->setFocus(Qt::MouseFocusReason);
    // The wait has to come before the placeholder is checked, because the state may follow the
    // focus a little later.
    EXPECT_TRUE(testing::eventually([&] { return harness.picker->state().isSearchFocused; }));
    EXPECT_TRUE(field->placeholderText().isEmpty());
}

}  // namespace
}  // namespace quillet
