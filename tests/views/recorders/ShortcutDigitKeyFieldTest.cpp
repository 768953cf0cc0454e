/*
 * Clicks and types into a quick key field and checks that the bound string, the shown text and the
 * focus agree. A click on its symbol or insets passes the focus to the inner text field; runQueued
 * follows each click, so that anything it queued has run before the checks. Typing reaches the
 * bound string at once, while clearing or Return also ends the edit.
 */
#include "views/recorders/ShortcutDigitKeyField.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "RecorderTestSupport.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusTrackingTextField.h"

namespace quillet {
namespace {

using testing::runQueued;

class ShortcutDigitKeyFieldTest : public ::testing::Test {
protected:
    ShortcutDigitKeyFieldTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.resize(300, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        // Starts with the focus elsewhere, so that a later focus in the field comes from the
        // click.
        other->setFocus(Qt::OtherFocusReason);
    }

    QString text;
    LocalizationStore localizer{AppLanguage::english};
    QWidget window;
    ShortcutDigitKeyField* field =
        new ShortcutDigitKeyField(QStringLiteral("Auto"), Binding<QString>::to(text), localizer);
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
};

TEST_F(ShortcutDigitKeyFieldTest, AClickOnTheSymbolOrAnInsetFocusesTheText) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field->textField())->text(QAccessible::Name), "Quick key");
    // Three clicks addressed to the field itself, not its text: near the left edge, on the symbol,
    // and near the right edge.
    for (const QPoint at : {QPoint(3, 16), QPoint(17, 16), QPoint(field->width() - 3, 16)}) {
        // Takes the focus back, or the second and third clicks would pass without doing anything.
        other->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(field, Qt::LeftButton, {}, at);
        runQueued();
        EXPECT_TRUE(field->textField()->hasFocus()) << at.x();
        EXPECT_TRUE(field->isFocused()) << at.x();
    }
}

TEST_F(ShortcutDigitKeyFieldTest, KeepsWhatIsTypedAndClearingEndsTheEdit) {
    EXPECT_FALSE(field->clearButton()->isVisible());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 16));
    runQueued();
    QTest::keyClicks(field->textField(), QStringLiteral("a"));
    EXPECT_EQ(text, "a");
    EXPECT_TRUE(field->clearButton()->isVisible());
    // A second character is appended rather than replacing the first.
    QTest::keyClicks(field->textField(), QStringLiteral("b"));
    EXPECT_EQ(text, "ab");

    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    runQueued();
    EXPECT_EQ(text, "");
    EXPECT_EQ(field->textField()->text(), "");
    EXPECT_FALSE(field->textField()->hasFocus());
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->clearButton()->isVisible());

    // Return ends editing too.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 16));
    runQueued();
    QTest::keyClicks(field->textField(), QStringLiteral("7"));
    QTest::keyClick(field->textField(), Qt::Key_Return);
    EXPECT_EQ(text, "7");
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace quillet
