/*
 * Checks the bubble that previews a snippet, first the badge alone and then the controller that
 * places and hides it. The badge tests set content and read back its lines, size hint and pixels.
 * The popover tests run on a fake desktop, where the pointer is moved by hand and time passes only
 * when the scheduler is advanced.
 */
#include "views/pie/SnippetPreviewBadge.h"
#include "views/pie/SnippetPreviewPopoverController.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

const QChar ellipsis(0x2026);

TEST(SnippetPreviewBadgeTest, ShowsADashForBlankTextAndKeepsSpacesOtherwise) {
    EXPECT_EQ(SnippetPreviewBadge::displayedText(""), QString(QChar(0x2014)));
    EXPECT_EQ(SnippetPreviewBadge::displayedText(" \t\n \n"), QString(QChar(0x2014)));
    EXPECT_EQ(SnippetPreviewBadge::displayedText("  word  "), "  word  ");
}

TEST(SnippetPreviewBadgeTest, ShowsAtMostSixLinesAndWrapsWithinTheMaximumWidth) {
    SnippetPreviewBadge badge;
    badge.setContent("1\n2\n3\n4\n5\n6\n7\n8\n9\n10", "Snippet", BubbleTail{BubbleTailSide::top, 0, 7, 9});
    const QStringList lines = badge.visibleLines();
    // An ASSERT, because first() and last() below need a list that isn't empty.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), "1");
    EXPECT_TRUE(lines.last().startsWith("6"));
    EXPECT_TRUE(lines.last().endsWith(ellipsis));

    // A thousand characters without a line break, so the lines come from wrapping alone.
    badge.setContent(QString("word ").repeated(200), "Snippet", BubbleTail{BubbleTailSide::top, 0, 7, 9});
    const int wrappedWidth = badge.sizeHint().width();
    EXPECT_LE(wrappedWidth, 300);
    EXPECT_GT(wrappedWidth, 276);
    EXPECT_EQ(badge.visibleLines().size(), 6);

    // A tail on a side widens the bubble by its length; the text column stays.
    badge.setContent(QString("word ").repeated(200), "Snippet", BubbleTail{BubbleTailSide::left, 0, 7, 9});
    EXPECT_EQ(badge.sizeHint().width(), wrappedWidth + 9);

    badge.setContent("Hi", "Snippet", std::nullopt);
    EXPECT_LT(badge.sizeHint().width(), 150);
}

TEST(SnippetPreviewBadgeTest, DrawsOnlyInsideTheBubble) {
    SnippetPreviewBadge badge;
    badge.setContent("Hello", "Snippet", BubbleTail{BubbleTailSide::top, 60, 7, 9});
    badge.resize(badge.sizeHint());
    const QImage image = badge.grab().toImage();
    // The tail's length of 9 keeps the body out of the top rows, so row 2 can hold only the tail.
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);                         // beside the tail, above the body
    EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0);
}

class SnippetPreviewPopoverTest : public ::testing::Test {
protected:
    // The panel is null until the first show(), so this may be called only after one.
    QRect panelFrame() const { return controller.panel()->geometry(); }
    // Where the tail's tip ends up, in global coordinates.
    double tailTipX() const { return panelFrame().x() + controller.badge()->tail()->baseCenter; }

    // Declared before the controller, which is built from its platform and destroyed first.
    FakeDesktop desktop;
    SnippetPreviewPopoverController controller{desktop.platform()};
};

TEST_F(SnippetPreviewPopoverTest, SitsCentredUnderTheIconAndInsideTheScreen) {
    controller.show("Hello", "Snippet", QRectF(700, 0, 24, 24));
    const QRect frame = panelFrame();
    EXPECT_NEAR(frame.center().x(), 712, 1);
    // The icon ends at y 24, and a gap of 2 follows.
    EXPECT_EQ(frame.top(), 26);
    EXPECT_NEAR(tailTipX(), 712, 1);
    EXPECT_TRUE(controller.panel()->isVisible());
    EXPECT_EQ(controller.targetOpacity(), 1);

    controller.show(QString("long text ").repeated(60), "Snippet", QRectF(1420, 0, 20, 24));
    // Centred under the icon at 1430 the bubble would cross the screen's edge at 1440, so it stops
    // 8 short and its tail moves right of the middle. QRect::right() is one less than x plus
    // width, hence the sum.
    EXPECT_EQ(panelFrame().x() + panelFrame().width(), 1440 - 8);
    EXPECT_GT(controller.badge()->tail()->baseCenter, panelFrame().width() / 2);
}

TEST_F(SnippetPreviewPopoverTest, WithoutAKnownIconPlaceItHangsFromTheTopOfThePointersScreen) {
    desktop.screens->movePointer({300, 500});
    controller.show("Hello", "Snippet", std::optional<QRectF>());
    EXPECT_EQ(panelFrame().top(), 25 + 2);
    EXPECT_NEAR(panelFrame().center().x(), 300, 1);
}

TEST_F(SnippetPreviewPopoverTest, ShownAgainWhileFadingOutItStays) {
    controller.hide();
    EXPECT_EQ(controller.panel(), nullptr);

    controller.show("One", "Snippet", QRectF(700, 0, 24, 24));
    controller.hide();
    desktop.scheduler->advance(0.05);
    controller.show("Two", "Snippet", QRectF(700, 0, 24, 24));
    // Runs well past the end of the first fade, which would hide the panel now if show() had left
    // it pending.
    desktop.scheduler->advance(1);
    EXPECT_TRUE(controller.panel()->isVisible());
    EXPECT_EQ(controller.targetOpacity(), 1);
    EXPECT_EQ(controller.badge()->text(), "Two");

    controller.hide();
    desktop.scheduler->advance(0.05);
    controller.hide();
    desktop.scheduler->advance(0.06);
    EXPECT_TRUE(controller.panel()->isVisible());
    // A second hide() doesn't restart the fade. The panel was still visible 0.11 after the first
    // call; now, at 0.16, it is gone although only 0.11 has passed since the second.
    desktop.scheduler->advance(0.05);
    EXPECT_FALSE(controller.panel()->isVisible());
}

}  // namespace
}  // namespace quillet
