/*
 * Checks how fields, buttons and captions look and how much room they take, mostly by drawing them
 * into an image and comparing single pixels. Expected colours are computed by compositing the
 * palette's colours with the same opacities the design uses, so a failing pixel points to a wrong
 * fill, border or dimming. The button tests put the button into the wanted state, then take a
 * picture with the hover animation switched off. Size and click tests ask the widgets directly,
 * and the layout test needs a shown page and a running event loop.
 */
#include "views/design/FieldChrome.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "DesignTestSupport.h"
#include "extensions/WithoutAnimation.h"
#include "support/Eventually.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSPopUpPicker.h"
#include "views/design/HotkeyCaption.h"
#include "views/design/HoverAnimation.h"

namespace quillet {
namespace {

using testing::blend;
using testing::darkPalette;
using testing::lightPalette;
using testing::near;

// Draws the chrome alone, without a widget. The hover amount is either end of its range, 0 or 1,
// never a step between. The black default background makes a fill that is not fully opaque
// visible: white at 0.92 over it comes out as 235, not 255.
QImage chrome(const QPalette& palette, bool hovered, bool focused, QColor background = Qt::black) {
    QImage image(100, 32, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    dsFieldChrome(painter, QRectF(0, 0, 100, 32), palette, hovered ? 1.0 : 0.0, focused);
    return image;
}

TEST(FieldChromeTest, ThreeBorderStatesOverTheirFills) {
    const QColor white(255, 255, 255);
    const QColor accent = lightPalette().color(QPalette::Highlight);
    struct Case {
        bool hovered, focused;
        QColor topEdge;    // the border over a fully opaque fill
        QColor secondRow;  // just inside the border
        QColor centre;
        const char* why;
    };
    // A stroke 0.8 wide covers four fifths of the first pixel row, so its opacity is multiplied by
    // 0.8. At rest the fill is 235, and black at 0.1 * 0.8 = 0.08 over it gives 216. Hovered, the
    // fill is 255 and the border 0.22 * 0.8 = 0.176, which gives 210. The focus stroke, 1.1 wide,
    // covers the first row whole and a tenth of the second, hence 0.9 and then 0.09 of the accent.
    const Case cases[] = {
        {false, false, blend(blend(Qt::black, white, 0.92), Qt::black, 0.1 * 0.8), blend(Qt::black, white, 0.92),
         blend(Qt::black, white, 0.92), "separator, 0.8 wide, fill at 0.92"},
        {true, false, blend(white, Qt::black, 0.22 * 0.8), white, white, "label colour at 0.22, 0.8 wide, opaque fill"},
        {false, true, blend(white, accent, 0.9), blend(white, accent, 0.9 * 0.1), white, "accent at 0.9, 1.1 wide"},
        {true, true, blend(white, accent, 0.9), blend(white, accent, 0.9 * 0.1), white, "focus wins over hover"},
    };
    for (const auto& c : cases) {
        // Samples are taken at x = 50, far from the rounded corners. The tolerance shrinks from
        // the border inwards, as antialiasing matters less and less: 6, 4, then 2.
        const QImage image = chrome(lightPalette(), c.hovered, c.focused);
        EXPECT_TRUE(near(image.pixelColor(50, 0), c.topEdge, 6))
            << c.why << ": " << image.pixelColor(50, 0).name().toStdString() << " vs " << c.topEdge.name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(50, 1), c.secondRow, 4)) << c.why;
        EXPECT_TRUE(near(image.pixelColor(50, 16), c.centre, 2)) << c.why;
    }
}

// The hovered state is used because its fill is opaque, so the centre can be compared with the
// field colour itself, with no background mixed in.
TEST(FieldChromeTest, CornersAreRoundedAndTheFillFollowsTheDarkPalette) {
    const QImage light = chrome(lightPalette(), true, false);
    EXPECT_EQ(light.pixelColor(0, 0), QColor(Qt::black)) << "outside the rounded corner";
    const QImage dark = chrome(darkPalette(), true, false);
    EXPECT_TRUE(near(dark.pixelColor(50, 16), DS::Colors::field(darkPalette()), 1));
}

class FieldButtonTest : public ::testing::Test {
protected:
    // Takes a picture of the button as it looks at its own preferred size, which keeps the pixel
    // positions in the tests valid: at a height of 32, row 16 is the middle. Enabled and pressed
    // states are left as the caller set them.
    QImage shot(DSFieldButton& button, bool hovered) {
        button.setPalette(lightPalette());
        button.resize(button.sizeHint());
        // The crossing is sent by hand, so the real pointer need not move. Without the animation
        // the hover look is complete when the picture is taken, not still at its start.
        withoutAnimation([&] {
            QEvent crossing(hovered ? QEvent::Enter : QEvent::Leave);
            QApplication::sendEvent(&button, &crossing);
        });
        return button.grab().toImage();
    }
    // Grabbing fills what the button leaves transparent with the window colour, so dimmed buttons
    // are expected as a blend over this one.
    const QColor background = lightPalette().color(QPalette::Window);
    const QColor accent = lightPalette().color(QPalette::Highlight);
};

TEST_F(FieldButtonTest, ProminentButtonsLightenUnderThePointerEvenWhenDisabled) {
    DSFieldButton button(QStringLiteral("Grant"), {.isProminent = true});
    struct Case {
        bool enabled, hovered;
        double opacity;
    };
    // Being disabled and being hovered multiply: 0.45 * 0.88 = 0.396 of the accent remains. Pixel
    // (4, 16) lies in the padding left of the label, so no letter can fall on it.
    for (const Case c : {Case{true, false, 1.0}, Case{true, true, 0.88}, Case{false, false, 0.45},
                         Case{false, true, 0.45 * 0.88}}) {
        button.setEnabled(c.enabled);
        const QImage image = shot(button, c.hovered);
        EXPECT_TRUE(near(image.pixelColor(4, 16), blend(background, accent, c.opacity), 3))
            << c.enabled << c.hovered << " " << image.pixelColor(4, 16).name().toStdString();
    }
    DSFieldButton destructive(QStringLiteral("Grant"), {.isProminent = true, .isDestructive = true});
    // The last case left this button disabled; it has to be enabled again, or the two pictures
    // would differ for that reason alone.
    button.setEnabled(true);
    EXPECT_EQ(shot(destructive, false), shot(button, false)) << "destructive has no effect on prominent buttons";
}

TEST_F(FieldButtonTest, PlainButtonsShowTheFieldChromeButNeverTheHoverBorderWhenDisabled) {
    DSFieldButton button(QStringLiteral("Export"));
    const QImage resting = shot(button, false);
    const QImage hovered = shot(button, true);
    EXPECT_LT(hovered.pixelColor(40, 0).red(), resting.pixelColor(40, 0).red()) << "darker hover border";

    button.setEnabled(false);
    const QImage disabledHovered = shot(button, true);
    // The resting border, about 233, faded to 0.45 over the window's 236 gives about 235. A hover
    // border of 210 faded the same way would give about 224, well outside the tolerance of 3.
    const QColor expected = blend(background, resting.pixelColor(40, 0), 0.45);
    EXPECT_TRUE(near(disabledHovered.pixelColor(40, 0), expected, 3))
        << disabledHovered.pixelColor(40, 0).name().toStdString() << " vs " << expected.name().toStdString();
}

TEST_F(FieldButtonTest, DestructiveLabelsAreRed) {
    DSFieldButton button(QStringLiteral("Delete everything"), {.isDestructive = true});
    const QImage image = shot(button, false);
    int red = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Strong red with little green leaves out black text, the grey border and the
            // near-white fill. Counting over the whole picture avoids depending on where the font
            // puts its strokes.
            red += (c.red() > 200 && c.green() < 150) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 10);
}

TEST_F(FieldButtonTest, PressingDimsTheButton) {
    DSFieldButton button(QStringLiteral("Grant"), {.isProminent = true});
    // Sets the pressed state directly; a real press would need a release to go with it.
    button.setDown(true);
    EXPECT_TRUE(near(shot(button, false).pixelColor(4, 16), blend(background, accent, 0.8), 3));
}

TEST_F(FieldButtonTest, SizesFollowTheLabelWidthAndMinimum) {
    DSFieldButton free(QStringLiteral("Export"));
    const int label = QFontMetrics(DS::Typography::body()).horizontalAdvance(QStringLiteral("Export"));
    // The label has 12 on either side; one pixel is allowed for rounding.
    EXPECT_NEAR(free.sizeHint().width(), label + 24, 1);
    EXPECT_EQ(free.sizeHint().height(), 32);
    // A single letter with its padding is narrower than 106, so the minimum decides. A fixed width
    // wins even over a larger minimum.
    EXPECT_EQ(DSFieldButton(QStringLiteral("A"), {.minWidth = 106}).sizeHint().width(), 106);
    EXPECT_EQ(DSFieldButton(QStringLiteral("A"), {.width = 220, .minWidth = 300}).sizeHint(), QSize(220, 32));

    DSFieldButton corner(QStringLiteral("A"));
    corner.resize(corner.sizeHint());
    QSignalSpy clicks(&corner, &QAbstractButton::clicked);
    // (1, 1) is inside the widget's rectangle but outside its rounded outline, so the widget gets
    // the press and must refuse it.
    QTest::mouseClick(&corner, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks.size(), 0) << "the rounded corner is outside the button";
    QTest::mouseClick(&corner, Qt::LeftButton, {}, QPoint(2, 16));
    EXPECT_EQ(clicks.size(), 1) << "the padding beside the label is inside";
}

// A page is often laid out before its window has its size: a control that
// was narrow then, and took more lines, is as high as its text needs at the
// width it shows at.
TEST(FieldControlsTest, AreAsHighAsTheirTextNeedsAtTheWidthTheyShowAt) {
    const QString title = QStringLiteral("Revert to automatic");
    int choice = 0;
    // Factories, since each control needs a page of its own. Adding the control to the layout
    // makes the page its parent, and the page deletes it at the end of the round.
    const std::function<QWidget*()> controls[] = {
        [&] { return new DSFieldButton(title); },
        [&] {
            return new DSPopUpPicker<int>(Binding<int>::to(choice), {{0, title}}, std::nullopt, QStringLiteral("Choice"));
        },
    };
    for (const auto& make : controls) {
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        QWidget* control = make();
        column->addWidget(control);
        column->addStretch();
        page.resize(60, 400);
        // The first pass gives the control its width, and once it asks
        // again (as a new text does) the second its lines.
        column->activate();
        control->updateGeometry();
        column->activate();
        // Makes sure the control really was higher first; otherwise the check at the full width
        // would pass without having tested anything.
        ASSERT_GT(control->height(), DS::Metrics::controlHeight) << "narrow, the title takes more lines";

        page.resize(400, 400);
        page.show();
        // The new width reaches the control through events, so its height is polled, not read at
        // once.
        EXPECT_TRUE(testing::eventually([&] { return control->height() == DS::Metrics::controlHeight; }))
            << control->metaObject()->className() << " is " << control->height() << " high";
    }
}

TEST(HotkeyCaptionTest, IsNeverCut) {
    HotkeyCaption caption(QStringLiteral("⌃⌥Space"));
    // A Fixed policy keeps a layout from making the caption narrower or wider than its hint. The
    // width is tested too, because two empty hints would also be equal.
    EXPECT_EQ(caption.minimumSizeHint(), caption.sizeHint());
    EXPECT_GT(caption.sizeHint().width(), 20);
    EXPECT_EQ(caption.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

}  // namespace
}  // namespace quillet
