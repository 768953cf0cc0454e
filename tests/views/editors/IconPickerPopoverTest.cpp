/*
 * Tests the popover that lets a user pick an icon beside a button, and the dialog that chooses an
 * application from a list. The fixture shows a small window with two buttons and opens the popover
 * on one of them, bound to the string `icon`, so a choice made in the popover can be read back
 * from that member. Placement needs no window and is tested as plain rectangle arithmetic. The
 * chooser is tested with a made-up list.
 */
#include "views/editors/IconPickerPopover.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "EditorsTestSupport.h"
#include "support/Eventually.h"
#include "views/editors/ApplicationChooser.h"
#include "views/editors/IconPickerAppTab.h"
#include "views/editors/PickerBrowseButton.h"

namespace quillet {
namespace {

using testing::press;

class IconPickerPopoverTest : public ::testing::Test {
protected:
    QWidget window;
    // Raw pointers are enough: SetUp adds both buttons to the layout of `window`, which makes them
    // its children, and `window` deletes them.
    QPushButton* anchor = new QPushButton(QStringLiteral("Icon"));
    QPushButton* elsewhere = new QPushButton(QStringLiteral("Elsewhere"));
    QString icon = QStringLiteral("star.fill");
    // A test that needs a panel callback fills it in before open(), which hands these panels to
    // the popover.
    IconPickerPanels panels;
    LocalizationStore localizer{AppLanguage::english};

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(anchor);
        layout->addWidget(elsewhere);
        layout->addStretch(1);
        window.resize(300, 200);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    IconPickerPopover* open() {
        return IconPickerPopover::open(anchor, Binding<QString>::to(icon), std::nullopt, localizer, panels);
    }
};

// A 482 × 542 picker beside a 100 × 30 button: below or above where either
// has room, else at the button's side, never over the button and never
// outside the screen's free area.
TEST(IconPickerPlacementTest, OpensBesideItsButtonInsideTheScreen) {
    const QSize picker(482, 542);
    const QRect wide(0, 0, 1440, 900);
    struct Case {
        const char* where;
        QRect anchor;
        QRect available;
        Qt::LayoutDirection direction;
        QPoint expected;
    };
    // The gap to the button is 4. Below: y = 100 + 30 + 4 = 134, and x = 349 - 241 = 108, where
    // 349 is the integer centre of a button spanning 300 to 399. Above: 700 - 4 - 542 = 154. At
    // the side: x = 300 + 100 + 4 = 404, or 1200 - 4 - 482 = 714 before the button, and y = 414 -
    // 271 = 143. A y that would be negative is held at 0, and the last case is pushed up to 600 -
    // 542 = 58.
    const Case cases[] = {
        {"room below", QRect(300, 100, 100, 30), wide, Qt::LeftToRight, QPoint(108, 134)},
        {"room above only", QRect(300, 700, 100, 30), wide, Qt::LeftToRight, QPoint(108, 154)},
        {"neither: at the trailing side", QRect(300, 400, 100, 30), wide, Qt::LeftToRight, QPoint(404, 143)},
        {"right to left: at the left", QRect(900, 400, 100, 30), wide, Qt::RightToLeft, QPoint(414, 143)},
        {"no room after: before", QRect(1200, 400, 100, 30), wide, Qt::LeftToRight, QPoint(714, 143)},
        {"near the top: level as far as the screen allows", QRect(300, 150, 100, 30), QRect(0, 0, 1440, 700),
         Qt::LeftToRight, QPoint(404, 0)},
        {"no room anywhere: below, inside the screen", QRect(300, 200, 100, 30), QRect(0, 0, 600, 600),
         Qt::LeftToRight, QPoint(108, 58)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const QPoint at = IconPickerPopover::placement(c.anchor, picker, c.available, c.direction);
        EXPECT_EQ(at, c.expected);
        // Guards the cases themselves as well: an expected point that left part of the picker
        // outside the free area would fail here.
        EXPECT_TRUE(c.available.contains(QRect(at, picker)));
    }
}

TEST_F(IconPickerPopoverTest, OpensBelowItsButtonAndClosesOnEscape) {
    // A QPointer turns null when its object is destroyed, so the wait at the end proves that the
    // popover is deleted and not merely hidden.
    QPointer<IconPickerPopover> popover = open();
    QSignalSpy closed(popover.data(), &IconPickerPopover::closed);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_GE(popover->geometry().top(), anchor->mapToGlobal(QPoint(0, anchor->height())).y());
    EXPECT_EQ(popover->picker()->shownTab(), IconPickerView::Tab::app);

    QTest::keyClick(popover.data(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(testing::eventually([&] { return popover.isNull(); }));
}

// The popover must not swallow the press that dismisses it: one click both closes it and counts as
// a click on the other button.
TEST_F(IconPickerPopoverTest, APressElsewhereInTheOwnersWindowClosesIt) {
    QPointer<IconPickerPopover> popover = open();
    int elsewherePresses = 0;
    QObject::connect(elsewhere, &QPushButton::clicked, [&] { ++elsewherePresses; });
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    EXPECT_TRUE(testing::eventually([&] { return popover.isNull(); }));
    EXPECT_EQ(elsewherePresses, 1) << "the press still reaches what was pressed";
}

TEST_F(IconPickerPopoverTest, AChooserItOpensLeavesItOpenAndItsChoiceArrives) {
    // Declared before the callback that captures it and assigned after, because the callback must
    // be in `panels` when the popover opens, yet has to look at that same popover when it runs.
    QPointer<IconPickerPopover> popover;
    bool openDuringChooser = false;
    // Plays an application chooser: a modal dialog takes the activation and a click, both of which
    // could pass for a press outside the popover. Visibility is noted while the dialog is still
    // up, since checking afterwards would miss a popover that had closed and come back.
    panels.chooseApplication = [&](QWidget* parent) -> std::optional<QString> {
        QDialog chooser(parent);
        chooser.setModal(true);
        chooser.show();
        QApplication::setActiveWindow(&chooser);
        QTest::mouseClick(&chooser, Qt::LeftButton);
        openDuringChooser = popover && popover->isVisible();
        return QStringLiteral("org.example.Chosen");
    };
    popover = open();
    press(popover->picker()->appTab()->browseButton());
    EXPECT_TRUE(openDuringChooser);
    ASSERT_FALSE(popover.isNull());
    EXPECT_TRUE(popover->isVisible());
    // The callback returns a bare ID; the "app:" prefix is added on the way to the bound icon.
    EXPECT_EQ(icon, "app:org.example.Chosen");
    popover->close();
}

// Three ways out of the chooser: the select button, Escape, and activating a row. A row that is
// merely current is no choice, so the Escape case selects row 2 first and still expects nothing
// chosen.
TEST(ApplicationChooserTest, ChoosesOneOfTheListedApplicationsOrNone) {
    const std::vector<InstalledApplication> applications{
            {"org.example.Alpha", "Alpha"}, {"org.example.Beta", "Beta"}, {"zed", "zed"}};
    {
        ApplicationChooser chooser(applications);
        chooser.show();
        ASSERT_EQ(chooser.list()->count(), 3);
        EXPECT_EQ(chooser.list()->item(1)->text(), "Beta");
        EXPECT_FALSE(chooser.list()->accessibleName().isEmpty());
        EXPECT_FALSE(chooser.selectButton()->isEnabled());
        chooser.list()->setCurrentRow(1);
        ASSERT_TRUE(chooser.selectButton()->isEnabled());
        chooser.selectButton()->click();
        EXPECT_EQ(chooser.chosen(), "org.example.Beta");
    }
    {
        ApplicationChooser chooser(applications);
        chooser.show();
        chooser.list()->setCurrentRow(2);
        QTest::keyClick(&chooser, Qt::Key_Escape);
        EXPECT_FALSE(chooser.chosen());
    }
    {
        ApplicationChooser chooser(applications);
        chooser.show();
        // The signal is emitted directly because it depends on the platform's style whether a
        // single or a double click activates an item.
        emit chooser.list()->itemActivated(chooser.list()->item(0));
        EXPECT_EQ(chooser.chosen(), "org.example.Alpha");
    }
}

}  // namespace
}  // namespace quillet
