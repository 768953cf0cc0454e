/*
 * Checks the two picker tabs that take an icon from outside: an application's icon or an image
 * file. Choices arrive through the harness's fake choosers or the launched application's button,
 * and are stored in the icon string as `app:` plus an ID or `file:` plus a path. The tests then
 * read back what the picker makes of that string, such as its description, a checked button or the
 * file row. Each picker gets its own harness, so write counts start at zero.
 */
#include "views/editors/IconPickerAppTab.h"
#include "views/editors/IconPickerFileTab.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetricsF>

#include "EditorsTestSupport.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/editors/PickerBrowseButton.h"

namespace quillet {
namespace {

using Tab = IconPickerView::Tab;
using testing::press;

TEST(IconPickerAppTabTest, WithoutALaunchedApplicationOnlyTheChooserIsOffered) {
    // An empty ID counts as no application, just like an unset one, so neither gets a button.
    for (const std::optional<QString>& launched : {std::optional<QString>(), std::optional<QString>(QString())}) {
        testing::PickerHarness harness;
        harness.open(QStringLiteral("star.fill"), launched);
        EXPECT_EQ(harness.picker->appTab()->applicationButton(), nullptr);
        EXPECT_TRUE(harness.picker->appTab()->browseButton()->isVisible());
    }
}

TEST(IconPickerAppTabTest, TheLaunchedApplicationIsMarkedExactlyWhenTheIconNamesItInTheSameCase) {
    // Only the exact string `app:org.example.App` matches: a lower-case a in the ID, a missing
    // prefix and an empty icon each leave the button unchecked.
    const std::pair<const char*, bool> cases[] = {
            {"app:org.example.App", true}, {"app:org.example.app", false}, {"org.example.App", false}, {"", false}};
    for (const auto& [icon, selected] : cases) {
        testing::PickerHarness harness;
        harness.open(QString::fromUtf8(icon), QStringLiteral("org.example.App"));
        DSPlainButton* button = harness.picker->appTab()->applicationButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isChecked(), selected) << icon;
        EXPECT_EQ(button->accessibleName(), "Icon of selected application");

        press(button);
        // The second press meets a button that is already checked; it must stay so, because
        // pressing chooses the icon and does not toggle it off.
        press(button);
        EXPECT_EQ(harness.icon, "app:org.example.App");
        EXPECT_EQ(harness.writes, 2) << "pressing it again writes the same value again";
        EXPECT_TRUE(button->isChecked());
    }
}

// Toggled by a screen reader or voice control, the button chooses the
// application's icon as a click does, and stays checked.
TEST(IconPickerAppTabTest, TheButtonsToggleActionChoosesTheApplicationsIcon) {
    testing::PickerHarness harness;
    harness.open(QStringLiteral("star.fill"), QStringLiteral("org.example.App"));
    DSPlainButton* button = harness.picker->appTab()->applicationButton();
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible->actionInterface());
    // The picker starts on star.fill, so the check found after the action can only come from the
    // action itself.
    EXPECT_FALSE(accessible->state().checked);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(harness.icon, "app:org.example.App");
    EXPECT_TRUE(accessible->state().checked);
}

TEST(IconPickerAppTabTest, ChoosingAnotherApplicationWritesItsIdAndACancelChangesNothing) {
    testing::PickerHarness harness;
    harness.open(QStringLiteral("star.fill"));
    // No tab is switched to first: a picker opened on star.fill already shows the application tab.
    // With no choice set, the chooser runs once and answers as cancelled.
    press(harness.picker->appTab()->browseButton());
    EXPECT_EQ(harness.applicationRuns, 1);
    EXPECT_EQ(harness.icon, "star.fill");
    EXPECT_EQ(harness.writes, 0);

    harness.applicationChoice = QStringLiteral("org.gnome.Terminal");
    press(harness.picker->appTab()->browseButton());
    EXPECT_EQ(harness.icon, "app:org.gnome.Terminal");
    // The description drops the `app:` prefix and shows the bare ID.
    EXPECT_EQ(harness.picker->iconDescription(), "org.gnome.Terminal");
    EXPECT_EQ(harness.picker->shownTab(), Tab::app);
}

TEST(IconPickerFileTabTest, AChosenFileBecomesTheIconAndShowsInTheFileRow) {
    testing::PickerHarness harness;
    harness.open(QStringLiteral("star.fill"));
    harness.showTab(Tab::file);
    IconPickerFileTab* tab = harness.picker->fileTab();
    // The icon is not a file yet, so there is no path to show even though the file tab is open.
    EXPECT_FALSE(tab->currentFileRow()->isVisible());

    press(tab->browseButton());
    EXPECT_EQ(harness.fileRuns, 1);
    EXPECT_EQ(harness.writes, 0) << "a cancelled chooser changes nothing";

    harness.fileChoice = QStringLiteral("/home/me/Pictures/cat.png");
    press(tab->browseButton());
    EXPECT_EQ(harness.icon, "file:/home/me/Pictures/cat.png");
    // The description is just the file name, while the label in the file row carries the full
    // path.
    EXPECT_EQ(harness.picker->iconDescription(), "cat.png");
    EXPECT_TRUE(tab->currentFileRow()->isVisible());
    EXPECT_EQ(tab->pathLabel()->text(), "/home/me/Pictures/cat.png");

    harness.picker->setMode(int(Tab::text));
    // A widget in Qt is visible only while its ancestors are, so this also holds when the whole
    // file tab is hidden.
    EXPECT_FALSE(tab->currentFileRow()->isVisible());
}

TEST(IconPickerFileTabTest, AFileIconFromElsewhereShowsItsWholePathOnAtMostTwoLines) {
    const QString favicon = QStringLiteral("/home/me/.cache/Quillet/favicons/example.com.png");
    // Twelve folders of 24 characters make a path of 302 characters, against the favicon's
    // ordinary length.
    const QString longPath = QStringLiteral("/home/me/") + QStringLiteral("a-very-long-folder-name/").repeated(12) + "x.png";
    for (const QString& path : {favicon, longPath}) {
        testing::PickerHarness harness;
        harness.open("file:" + path);
        harness.showTab(Tab::file);
        IconPickerFileTab* tab = harness.picker->fileTab();
        ASSERT_TRUE(tab->currentFileRow()->isVisible());
        // The label keeps the whole path as its text, however little room there is to draw it.
        EXPECT_EQ(tab->pathLabel()->text(), path);
        const QFontMetricsF metrics(DS::Typography::label());
        // Two lines take one font height plus one line spacing; the sum is rounded up because the
        // label's height is a whole number.
        EXPECT_LE(tab->pathLabel()->heightForWidth(tab->pathLabel()->width()),
                  int(std::ceil(metrics.height() + metrics.lineSpacing())));
    }
}

}  // namespace
}  // namespace quillet
