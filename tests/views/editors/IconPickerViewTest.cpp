/*
 * Tests the icon picker as a whole: its header, its bar of five tabs and what the tabs share. Most
 * tests open a picker through a harness that plays the owner, holding the icon and counting the
 * writes to it. A choice made in a tab travels to the owner's icon, the header's description and
 * preview, and a signal, while searches, categories and drafts stay inside the picker. Keyboard
 * order and accessible names are checked across tabs, and pictures of each tab are saved for
 * people to look at.
 */
#include "views/editors/IconPickerView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>

#include "EditorsTestSupport.h"
#include "views/design/DSLabel.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/IconView.h"
#include "views/design/ModernTextField.h"
#include "views/editors/IconPickerEmojiTab.h"
#include "views/editors/IconPickerSymbolTab.h"
#include "views/editors/IconPickerTextTab.h"
#include "views/editors/PickerInputRow.h"

namespace quillet {
namespace {

using Tab = IconPickerView::Tab;
using testing::press;

TEST(IconPickerViewTest, OpensOnTheApplicationTabWhateverTheIconAndDescribesIt) {
    // Pairs of icon and header text: an emoji stands for itself, a symbol's dots become spaces, a
    // text is put in quotes, no icon gives a dash, and the application here is described by its
    // ID.
    const std::pair<const char*, const char*> cases[] = {
            {"😀", "😀"}, {"star.fill", "star fill"}, {"text:Hi", "\"Hi\""}, {"", "—"}, {"app:org.example.App", "org.example.App"},
    };
    for (const auto& [icon, description] : cases) {
        testing::PickerHarness harness;
        IconPickerView& picker = harness.open(QString::fromUtf8(icon));
        EXPECT_EQ(picker.shownTab(), Tab::app) << icon;
        // A state equal to a default one means that the icon being opened presets no category,
        // search or mode.
        EXPECT_EQ(picker.state(), IconPickerState{}) << icon;
        for (const Tab tab : IconPickerView::allTabs) EXPECT_EQ(picker.tabButton(tab)->isSelected(), tab == Tab::app);
        EXPECT_EQ(picker.iconDescription(), QString::fromUtf8(description));
        EXPECT_EQ(picker.preview()->icon(), QString::fromUtf8(icon));
        EXPECT_EQ(harness.writes, 0) << "opening reads the icon and writes nothing";
    }
}

TEST(IconPickerViewTest, TabsSwitchWithoutLosingWhatEachTabHolds) {
    testing::PickerHarness harness;
    IconPickerView& picker = harness.open(QStringLiteral("star.fill"));

    harness.showTab(Tab::symbols);
    QTest::keyClicks(picker.symbolTab()->searchField()->field(), QStringLiteral("pla"));
    harness.showTab(Tab::emoji);
    press(picker.emojiTab()->categoryButtons()[8]);
    harness.showTab(Tab::text);
    QTest::keyClicks(picker.textTab()->field()->textField(), QStringLiteral("Hi"));
    harness.showTab(Tab::app);
    // Showing the tab that is already shown must change nothing.
    harness.showTab(Tab::app);
    EXPECT_EQ(picker.shownTab(), Tab::app);

    harness.showTab(Tab::symbols);
    EXPECT_EQ(picker.symbolTab()->searchField()->field()->text(), "pla");
    EXPECT_TRUE(picker.symbolTab()->isSearching());
    harness.showTab(Tab::emoji);
    // Emoji buttons have no "All" in front, so button 8 stores 8; in the symbols tab button 3
    // stores 2.
    EXPECT_EQ(picker.state().emojiCategoryIndex, 8);
    // A full tile count shows that the grid itself, and not just the stored index, still stands at
    // the category. It has to change when emoji are added to that category or removed from it.
    EXPECT_EQ(picker.emojiTab()->grid()->sections().front().tiles.size(), 266u);
    harness.showTab(Tab::text);
    EXPECT_EQ(picker.textTab()->field()->textField()->text(), "Hi");
    EXPECT_EQ(harness.icon, "star.fill");
    // The text typed above was never confirmed, so neither it nor the browsing may have written
    // anything.
    EXPECT_EQ(harness.writes, 0);
}

// The tabs' names repeat names of categories ("Symbols"); their role tells
// a screen reader which is which.
TEST(IconPickerViewTest, TabsReadAsTabsTheShownOneChosen) {
    testing::PickerHarness harness;
    IconPickerView& picker = harness.open(QString());
    QAccessibleInterface* emoji = QAccessible::queryAccessibleInterface(picker.tabButton(Tab::emoji));
    ASSERT_TRUE(emoji && emoji->actionInterface());
    EXPECT_EQ(emoji->role(), QAccessible::PageTab);
    EXPECT_FALSE(emoji->state().selected);
    // Pressed through the accessibility interface, the way a screen reader does it, without any
    // mouse or key event.
    emoji->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(picker.shownTab(), Tab::emoji);
    EXPECT_TRUE(emoji->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(picker.tabButton(Tab::app))->state().selected);
}

// As in a tab bar: Left and Right show the next tab along the bar, from
// the leading edge, and never leave the bar.
TEST(IconPickerViewTest, LeftAndRightMoveAlongTheTabsAndKeepTheFocusInTheBar) {
    struct Case {
        Qt::LayoutDirection direction;
        Qt::Key key;
        std::vector<Tab> shown;
    };
    // The walk starts at the application tab, in the middle of the bar, with two tabs on either
    // side. The third press finds no further tab and must repeat the second result. Under right to
    // left, Left has to do what Right does otherwise.
    const Case cases[] = {
        {Qt::LeftToRight, Qt::Key_Right, {Tab::file, Tab::text, Tab::text}},
        {Qt::LeftToRight, Qt::Key_Left, {Tab::emoji, Tab::symbols, Tab::symbols}},
        {Qt::RightToLeft, Qt::Key_Left, {Tab::file, Tab::text, Tab::text}},
    };
    for (const Case& c : cases) {
        testing::PickerHarness harness;
        IconPickerView& picker = harness.open(QString());
        picker.setLayoutDirection(c.direction);
        picker.tabButton(Tab::app)->setFocus(Qt::TabFocusReason);
        for (const Tab expected : c.shown) {
            // The key goes to the focused widget, so a press that let the focus slip out of the
            // bar would also spoil the presses after it.
            QTest::keyClick(QApplication::focusWidget(), c.key);
            EXPECT_EQ(picker.shownTab(), expected) << c.key;
            EXPECT_EQ(QApplication::focusWidget(), picker.tabButton(expected)) << c.key;
        }
    }
}

// Each grid of tiles, and each column of categories, is one Tab stop: a
// round of Tab through the picker stops at each control once, in reading
// order, and at one tile and one category. Shift+Tab goes the same round back.
TEST(IconPickerViewTest, ARoundOfTabStopsOnceInEachGridOfTiles) {
    // Each stop by what it shows, the other controls by their names.
    const auto describe = [](QWidget* widget) {
        if (auto* button = qobject_cast<PickerButton*>(widget)) return button->content();
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // The five tab buttons in bar order. Unlike the tiles and categories, each of them is a Tab
    // stop of its own.
    const QStringList tabBar{"star.circle", "face.smiling", "app.badge", "doc.badge.plus", "textformat"};
    const QString emojiField = QStringLiteral("Type or paste an emoji");
    struct Case {
        const char* what;
        Tab tab;
        std::function<void(IconPickerView&)> prepare;
        QStringList content;  // the stops after the tab bar
    };
    // The tile expected last in a symbols case is the one for "heart.fill" if the grid has it,
    // else the first: "Media" lacks it and so stops at "backward.fill". A search removes the
    // category stop and adds the clear button. The emoji tab ends with two stops of the same name.
    const Case cases[] = {
        {"symbols", Tab::symbols, nullptr, {"Search symbols...", "square.grid.2x2", "heart.fill"}},
        {"symbols of a category", Tab::symbols,
         [](IconPickerView& picker) { press(picker.symbolTab()->categoryButtons()[3]); },
         {"Search symbols...", "playpause", "backward.fill"}},
        {"symbols found", Tab::symbols,
         [](IconPickerView& picker) { QTest::keyClicks(picker.symbolTab()->searchField()->field(), "fill"); },
         {"Search symbols...", "Reset Search symbols...", "heart.fill"}},
        {"emoji", Tab::emoji, nullptr, {QString::fromUtf8("😀"), QString::fromUtf8("😀"), emojiField, emojiField}},
        {"emoji of a category", Tab::emoji,
         [](IconPickerView& picker) { press(picker.emojiTab()->categoryButtons()[7]); },
         {QString::fromUtf8("❤️"), QString::fromUtf8("❤️"), emojiField, emojiField}},
    };
    for (const Case& c : cases) {
        testing::PickerHarness harness;
        IconPickerView& picker = harness.open(QStringLiteral("heart.fill"));
        harness.showTab(c.tab);
        if (c.prepare) c.prepare(picker);
        QWidget* start = picker.tabButton(Tab::symbols);
        // Walks from the first tab button until the focus is back there, noting each stop. The
        // limit of 40 presses ends a walk that never returns, which then fails with its list of
        // stops instead of hanging.
        const auto round = [&](int key) {
            start->setFocus(Qt::TabFocusReason);
            QStringList stops{describe(start)};
            for (int presses = 0; presses < 40; ++presses) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                if (QApplication::focusWidget() == start) break;
                stops << describe(QApplication::focusWidget());
            }
            return stops;
        };
        const QStringList expected = tabBar + c.content;
        EXPECT_EQ(round(Qt::Key_Tab).join(" | ").toStdString(), expected.join(" | ").toStdString()) << c.what;
        // The way back begins at the same button, so the first stop stays in front and the rest is
        // reversed: A B C D becomes A D C B.
        QStringList back = expected.mid(1);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(round(Qt::Key_Backtab).join(" | ").toStdString(), (tabBar.mid(0, 1) + back).join(" | ").toStdString())
            << c.what;
    }
}

TEST(IconPickerViewTest, AModeOutsideTheTabsShowsTheSymbols) {
    testing::PickerHarness harness;
    IconPickerView& picker = harness.open(QString());
    // Five tabs have the raw values 0 to 4, so 7 names none of them. The picker falls back to
    // showing the symbols but marks no tab button, and tabFromRaw gives no value just outside both
    // ends of the range.
    picker.setMode(7);
    EXPECT_EQ(picker.shownTab(), Tab::symbols);
    for (const Tab tab : IconPickerView::allTabs) EXPECT_FALSE(picker.tabButton(tab)->isSelected());
    EXPECT_FALSE(IconPickerView::tabFromRaw(5));
    EXPECT_FALSE(IconPickerView::tabFromRaw(-1));
}

TEST(IconPickerViewTest, AChoiceInAnyTabReachesTheOwnerAndTheHeaderAtOnce) {
    testing::PickerHarness harness;
    IconPickerView& picker = harness.open(QStringLiteral("star.fill"), QStringLiteral("org.example.App"));
    // Collects every announcement, so the check at the end also fails if one press announces the
    // icon twice.
    QStringList announced;
    QObject::connect(&picker, &IconPickerView::selectedIconChanged, [&](const QString& icon) { announced << icon; });

    harness.showTab(Tab::emoji);
    press(testing::tileShowing(*picker.emojiTab()->grid(), QString::fromUtf8("😂")));
    EXPECT_EQ(harness.icon, QString::fromUtf8("😂"));
    EXPECT_EQ(picker.iconDescription(), QString::fromUtf8("😂"));
    EXPECT_EQ(picker.preview()->icon(), QString::fromUtf8("😂"));
    // The launched application's icon still has the preview's first say.
    EXPECT_EQ(picker.preview()->appId(), QStringLiteral("org.example.App"));
    EXPECT_EQ(announced, QStringList{QString::fromUtf8("😂")});
}

TEST(IconPickerViewTest, EveryControlHasAnAccessibleName) {
    QTemporaryDir folder;
    testing::PickerHarness harness;
    // The image is never created: names have to be there even when the icon's file is not.
    IconPickerView& picker = harness.open("file:" + folder.filePath("cat.png"), QStringLiteral("org.example.App"));
    harness.showTab(Tab::symbols);
    // Puts the search into use, so that the field's clear button is in play too.
    QTest::keyClicks(picker.symbolTab()->searchField()->field(), QStringLiteral("fill"));
    int controls = 0;
    // findChildren goes through the whole tree, hidden tabs included, so the other tabs need not
    // be shown.
    for (QAbstractButton* button : picker.findChildren<QAbstractButton*>()) {
        ++controls;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty())
            << button->metaObject()->className() << " " << button->toolTip().toStdString();
    }
    for (QLineEdit* field : picker.findChildren<QLineEdit*>()) {
        ++controls;
        EXPECT_FALSE(field->accessibleName().isEmpty()) << field->placeholderText().toStdString();
    }
    // Without a lower bound the test would pass on a picker in which the loops found nothing to
    // check.
    EXPECT_GT(controls, 9 + 4 + 5 + 3);
}

TEST(IconPickerViewTest, EachTabIsKeptAsAScreenshot) {
    QTemporaryDir folder;
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(255, 140, 0));
    const QString file = folder.filePath(QStringLiteral("orange.png"));
    // The file tab can draw the image only if it is really on disk, so the test stops here if
    // saving fails.
    ASSERT_TRUE(image.save(file));

    const std::tuple<Tab, QString, const char*> shots[] = {
            {Tab::symbols, QStringLiteral("heart.fill"), "symbols"},
            {Tab::emoji, QString::fromUtf8("😄"), "emoji"},
            {Tab::app, QStringLiteral("app:org.example.App"), "application"},
            {Tab::file, "file:" + file, "file"},
            {Tab::text, QStringLiteral("text:Hi"), "text"},
    };
    // Five tabs in three looks give fifteen pictures. Each gets a picker of its own, so no palette
    // or direction carries over from the one before.
    for (const auto& [tab, icon, name] : shots) {
        for (const char* look : {"", "-dark", "-rtl"}) {
            const QString variant = QString::fromLatin1(look);
            testing::PickerHarness harness;
            IconPickerView& picker = harness.open(icon, QStringLiteral("org.example.App"));
            // The right-to-left look uses the light palette as well; only its direction differs
            // from the plain one.
            picker.setPalette(variant == "-dark" ? testing::darkPalette() : testing::lightPalette());
            if (variant == "-rtl") picker.setLayoutDirection(Qt::RightToLeft);
            harness.showTab(tab);
            const QImage shot = picker.grab().toImage();
            // A grab is measured in device pixels, so this size holds at a screen scale of 1.
            EXPECT_EQ(shot.size(), QSize(480, 540));
            const QString fileName = QStringLiteral("icon-picker-%1%2.png").arg(QLatin1String(name), variant);
            EXPECT_TRUE(shot.save(testing::artifactPath(fileName))) << name;
            if (tab == Tab::emoji) {
                // Many coloured pixels show that the emoji are drawn in colour and not as plain
                // outlines or empty boxes.
                EXPECT_GT(testing::countPixels(shot, testing::isColourful), 2000);
            }
            if (tab == Tab::file) {
                // The limits close in on the orange the test image was filled with, 255, 140, 0,
                // and leave a little room for scaling.
                EXPECT_GT(testing::countPixels(shot, [](const QColor& c) {
                              return c.red() > 240 && c.green() > 120 && c.green() < 160 && c.blue() < 20;
                          }),
                          200)
                        << "the chosen image in the file row";
            }
        }
    }
}

}  // namespace
}  // namespace quillet
