/*
 * Drives the emoji tab of an icon picker through its category buttons, tiles, text field and
 * palette button. Pasted text and pressed tiles both end in the harness's `icon`, but only the
 * text field changes `emojiInput` in the picker's state. The tests therefore compare icon, field
 * and state separately, to see which of them an action leaves alone. `SetUp` opens the picker and
 * switches to the tab before each test.
 */
#include "views/editors/IconPickerEmojiTab.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>

#include "EditorsTestSupport.h"
#include "support/Eventually.h"
#include "views/design/DSPlainButton.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/editors/PickerInputRow.h"

namespace quillet {
namespace {

using Tab = IconPickerView::Tab;
using testing::press;

class IconPickerEmojiTabTest : public ::testing::Test {
protected:
    testing::PickerHarness harness;
    // Belongs to the picker in `harness`; opening another picker there would leave this pointer
    // dangling.
    IconPickerEmojiTab* tab = nullptr;

    void SetUp() override {
        harness.open(QStringLiteral("star.fill"));
        harness.showTab(Tab::emoji);
        tab = harness.picker->emojiTab();
    }

    FocusTrackingTextField* field() const { return tab->inputRow()->field(); }

    void paste(const char* text) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        field()->setFocus(Qt::MouseFocusReason);
        // With everything selected, the paste replaces what the previous one left instead of
        // joining it.
        field()->selectAll();
        field()->paste();
    }
};

TEST_F(IconPickerEmojiTabTest, CategoriesShowTheirListsOneAtATime) {
    const auto& buttons = tab->categoryButtons();
    ASSERT_EQ(buttons.size(), 9u);
    EXPECT_EQ(buttons[0]->toolTip(), "Smileys");
    EXPECT_EQ(buttons[8]->accessibleName(), "Flags");
    EXPECT_TRUE(buttons[0]->isSelected());
    EXPECT_EQ(tab->grid()->sections().front().tiles.size(), 119u);

    // Another category shows from its top, wherever the last one was left.
    QScrollBar* scroll = tab->gridScrollArea()->verticalScrollBar();
    // Without a range to scroll, the value would be 0 from the start and the check after the
    // switch would prove nothing.
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    press(buttons[7]);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(harness.picker->state().emojiCategoryIndex, 7);
    EXPECT_TRUE(buttons[7]->isSelected());
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_EQ(tab->grid()->sections().front().tiles.size(), 281u);
    EXPECT_TRUE(tab->grid()->titles().isEmpty());
    // Browsing the categories is not a choice, so the icon has not been written.
    EXPECT_EQ(harness.writes, 0);
}

TEST_F(IconPickerEmojiTabTest, TheFirstCharacterThatIsNotAsciiBecomesTheIconAndStaysAloneInTheField) {
    struct Case {
        const char* pasted;
        const char* icon;
        // Expected both as the field's text and as `emojiInput` in the picker's state.
        const char* left;
    };
    // A character here is what a reader sees as one, not one code point: the family and the flag
    // stay whole, and the keycap counts as not ASCII although it begins with a plain #. The cases
    // share one picker and run in order, so the last one expects the é left by the case before it.
    const Case cases[] = {
            {"abc😀def", "😀", "😀"},
            {"😺😸", "😺", "😺"},
            {"👩‍👩‍👦", "👩‍👩‍👦", "👩‍👩‍👦"},
            {"🇯🇵", "🇯🇵", "🇯🇵"},
            {"#️⃣", "#️⃣", "#️⃣"},
            {"é", "é", "é"},
            {"hello 42", "é", "hello 42"},  // only ASCII: the icon stays, the text too
    };
    for (const Case& c : cases) {
        paste(c.pasted);
        EXPECT_EQ(harness.icon, QString::fromUtf8(c.icon)) << c.pasted;
        EXPECT_EQ(field()->text(), QString::fromUtf8(c.left)) << c.pasted;
        EXPECT_EQ(harness.picker->state().emojiInput, QString::fromUtf8(c.left)) << c.pasted;
    }
}

TEST_F(IconPickerEmojiTabTest, TilesAndTheClearButtonLeaveTheOtherOneAlone) {
    paste("🐶");
    EXPECT_EQ(harness.icon, QString::fromUtf8("🐶"));
    // The tab is still on its first category, Smileys, where this tile is found; the dog came from
    // the field and needs no tile on show.
    press(testing::tileShowing(*tab->grid(), QString::fromUtf8("😇")));
    EXPECT_EQ(harness.icon, QString::fromUtf8("😇"));
    EXPECT_EQ(field()->text(), QString::fromUtf8("🐶")) << "a tile leaves the field alone";
    EXPECT_TRUE(testing::tileShowing(*tab->grid(), QString::fromUtf8("😇"))->isSelected());

    press(tab->inputRow()->clearButton());
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(harness.icon, QString::fromUtf8("😇")) << "clearing the field keeps the icon";
}

TEST_F(IconPickerEmojiTabTest, ThePaletteButtonPutsTheFocusInTheField) {
    EXPECT_EQ(tab->paletteButton()->accessibleName(), tab->paletteButton()->toolTip());
    EXPECT_FALSE(tab->paletteButton()->accessibleName().isEmpty());
    press(tab->paletteButton());
    // Polled rather than checked once, so the test does not depend on the focus arriving before
    // the click returns.
    EXPECT_TRUE(testing::eventually([&] { return field()->hasFocus(); }));
    EXPECT_TRUE(harness.picker->state().isEmojiInputFocused);
}

}  // namespace
}  // namespace quillet
