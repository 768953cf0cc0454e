/*
 * Tests the picker's tab that turns typed text into an icon, stored as "text:" followed by that
 * text. Typing is only a draft; the confirm button writes it to the owner's icon. The tests count
 * the harness's writes and compare its icon to catch writes that come too early, and switch tabs
 * to see when the draft stays and when the icon's own text replaces it.
 */
#include "views/editors/IconPickerTextTab.h"

#include <gtest/gtest.h>

#include "EditorsTestSupport.h"
#include "views/design/DSFieldButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/ModernTextField.h"

namespace quillet {
namespace {

using Tab = IconPickerView::Tab;
using testing::press;

class IconPickerTextTabTest : public ::testing::Test {
protected:
    testing::PickerHarness harness;

    IconPickerTextTab* open(const QString& icon) {
        harness.open(icon);
        harness.showTab(Tab::text);
        return harness.picker->textTab();
    }

    // Focuses the field as a click would, then replaces its whole text through key events.
    void type(IconPickerTextTab* tab, const QString& text) {
        FocusTrackingTextField* field = tab->field()->textField();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};

TEST_F(IconPickerTextTabTest, OnlyTheConfirmButtonWritesTheTextExactlyAsTyped) {
    IconPickerTextTab* tab = open(QStringLiteral("star.fill"));
    EXPECT_FALSE(tab->confirmButton()->isEnabled());
    EXPECT_FALSE(tab->preview()->isVisible());
    // Called directly, past the disabled button: confirm() itself has to refuse an empty text.
    tab->confirm();
    EXPECT_EQ(harness.writes, 0);

    // Spaces alone are a valid text, and none are trimmed: the second round must store "text: a b
    // ", with both outer spaces.
    for (const QString& text : {QStringLiteral("   "), QStringLiteral(" a b ")}) {
        const QString before = harness.icon;
        type(tab, text);
        EXPECT_EQ(harness.icon, before) << "typing alone changes nothing";
        QTest::keyClick(tab->field()->textField(), Qt::Key_Return);
        EXPECT_EQ(harness.icon, before) << "Return does not confirm";
        ASSERT_TRUE(tab->confirmButton()->isEnabled());
        press(tab->confirmButton());
        EXPECT_EQ(harness.icon, "text:" + text);
        EXPECT_TRUE(tab->preview()->isVisible());
    }
}

TEST_F(IconPickerTextTabTest, ComingOnScreenWithATextIconShowsThatText) {
    IconPickerTextTab* tab = open(QStringLiteral("star.fill"));
    type(tab, QStringLiteral("draft"));
    harness.showTab(Tab::app);
    // The owner's icon turns into an empty text icon meanwhile.
    harness.icon = QStringLiteral("text:");
    harness.picker->refresh();
    harness.showTab(Tab::text);
    EXPECT_EQ(tab->field()->textField()->text(), QString());
    EXPECT_TRUE(tab->preview()->isVisible());
    EXPECT_FALSE(tab->confirmButton()->isEnabled());

    type(tab, QStringLiteral("Go"));
    press(tab->confirmButton());
    harness.showTab(Tab::emoji);
    harness.showTab(Tab::text);
    EXPECT_EQ(tab->field()->textField()->text(), "Go");
    EXPECT_EQ(harness.icon, "text:Go");
}

TEST_F(IconPickerTextTabTest, AnotherKindOfIconKeepsWhatTheFieldHeld) {
    IconPickerTextTab* tab = open(QStringLiteral("text:Old"));
    EXPECT_EQ(tab->field()->textField()->text(), "Old");
    harness.showTab(Tab::emoji);
    // An emoji icon has no text to load, so the field keeps "Old" and the preview hides.
    // Confirming then makes the kept text the icon again.
    press(testing::tileShowing(*harness.picker->emojiTab()->grid(), QString::fromUtf8("😀")));
    harness.showTab(Tab::text);
    EXPECT_EQ(tab->field()->textField()->text(), "Old");
    EXPECT_FALSE(tab->preview()->isVisible());
    press(tab->confirmButton());
    EXPECT_EQ(harness.icon, "text:Old");
}

}  // namespace
}  // namespace quillet
