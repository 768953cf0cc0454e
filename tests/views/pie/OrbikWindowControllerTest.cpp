#include "views/pie/OrbikWindowController.h"

#include <cmath>
#include <numbers>

#include <QApplication>
#include <QBackingStore>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include "models/ValueRange.h"
#include "platform/fake/FakeDesktop.h"
#include "views/design/Spring.h"
#include "support/Eventually.h"
#include "views/pie/CatHoldingAppIconView.h"
#include "views/pie/DrawnRegion.h"
#include "views/pie/MouseTrackingView.h"
#include "views/pie/OrbikView.h"
#include "views/pie/OverlayPanel.h"
#include "views/pie/PieCenterCatEyesView.h"
#include "views/pie/PieLegibility.h"
#include "views/pie/PieCommandLabelLayer.h"
#include "views/pie/PieSegmentGeometry.h"
#include "views/pie/PieSegmentPictureCache.h"
#include "views/pie/PieSegmentView.h"
#include "views/pie/PieTestMenus.h"
#include "support/HandEditedConfigurations.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

using testing::menuOf;

void click(QWidget* target, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

void move(QWidget* target, QPointF to) {
    QMouseEvent event(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

class OrbikWindowControllerTest : public ::testing::Test {
protected:
    OrbikWindowControllerTest() {
        controller.onItemSelected = [this](const OrbikItem& item) { chosen.push_back(item.title); };
        controller.onHoverChanged = [this](const std::optional<OrbikItem>& item) {
            hovers.push_back(item ? item->title : QString("-"));
        };
        controller.onHide = [this] { ++hides; };
    }
    ~OrbikWindowControllerTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    MouseTrackingView* tracking() const { return controller.view()->trackingLayer(); }
    QPointF center() const { return controller.view()->content().menuCenter; }
    // The area the pie's coordinates span, on the screens.
    QRect viewOnScreens() const {
        return QRect(controller.view()->mapToGlobal(QPoint(0, 0)), controller.view()->size());
    }

    FakeDesktop desktop;
    OrbikWindowController controller{desktop.platform(), [] { return true; }};
    std::vector<QString> chosen;
    std::vector<QString> hovers;
    int hides = 0;
};

TEST_F(OrbikWindowControllerTest, OpensOverTheUsableAreaWithTheRingAtThePointer) {
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1},
                                 {QRectF(1440, 0, 1000, 800), QRectF(1440, 0, 1000, 760), 1}});
    desktop.screens->movePointer({1440 + 600, 300});
    Orbik menu = menuOf(4);
    menu.menuRadius = 120;
    menu.appearanceScale = 1.5;
    controller.show(menu);

    ASSERT_TRUE(controller.isVisible());
    EXPECT_EQ(viewOnScreens(), QRect(1440, 0, 1000, 760));
    EXPECT_EQ(controller.displayedMenuId(), menu.id);
    const OrbikViewContent& content = controller.view()->content();
    EXPECT_EQ(content.menuCenter, QPointF(600, 300));
    // The window holds the ring with a hovered sector grown by 4 %, and
    // little more.
    const QRect window = controller.window()->geometry();
    const double grown = 180 * 1.04;
    EXPECT_TRUE(window.contains(QRectF(2040 - grown, 300 - grown, 2 * grown, 2 * grown).toAlignedRect()));
    EXPECT_LT(window.width(), 2 * grown + 20);
    EXPECT_DOUBLE_EQ(content.appearance.radius, 180);
    EXPECT_DOUBLE_EQ(content.appearance.innerRadius, 76 * 1.5);
    EXPECT_DOUBLE_EQ(content.appearance.iconSize, 42 * 1.5);
    EXPECT_DOUBLE_EQ(content.appearance.iconDistance, 0.5);
    EXPECT_EQ(desktop.pieWindowSystem->keyboardHolder(), controller.window()->winId());

    // Near a corner the ring moves in until it fits with a sector grown:
    // 150 points grown by 4 %, and half its outline, a little more at the
    // top of the hover spring's overshoot.
    desktop.screens->movePointer({20, 25 + 15});
    controller.show(menuOf(4));
    EXPECT_EQ(controller.view()->content().menuCenter, QPointF(158, 158));

    // Where the trigger went down, when the system tells it.
    desktop.screens->holdTrigger(QPointF(1440 + 400, 350));
    controller.show(menuOf(4));
    EXPECT_EQ(viewOnScreens(), QRect(1440, 0, 1000, 760));
    EXPECT_EQ(controller.view()->content().menuCenter, QPointF(400, 350));
}

// Opened with the pointer on any edge or at any corner of the usable area,
// the pie draws whole on it, as it opens (the Active apps pie with its first
// sector grown) and with any sector caught at the top of its hover spring,
// and reaches the edge it was opened at; so does a pie whose paws and
// quick-select digits reach farthest past the ring, and one too large for
// the screen.
TEST_F(OrbikWindowControllerTest, AtEveryEdgeAndCornerThePieDrawsWholeAndReachesTheEdge) {
    const QRect usable(0, 25, 1440, 875);
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(usable), 1}});
    struct Opening {
        const char* name;
        Orbik menu;
        std::optional<std::vector<OrbikItem>> items;
        std::optional<OrbikAppCommands> commands;
    };
    Orbik farReaching = testing::defaultMenu(OrbikKind::standard);
    farReaching.pawDecorationEnabled = true;
    farReaching.pawRadialInset = AppearanceRanges::pawRadialInset.lower;
    farReaching.pawSizeScale = AppearanceRanges::pawSizeScale.upper;
    farReaching.shortcutDigitSizeScale = AppearanceRanges::shortcutDigitSizeScale.upper;
    farReaching.shortcutDigitInsetLeftScale = AppearanceRanges::shortcutDigitInset.lower;
    farReaching.shortcutDigitInsetRightScale = AppearanceRanges::shortcutDigitInset.lower;
    farReaching.shortcutDigitOpacity = AppearanceRanges::shortcutDigitOpacity.upper;
    // Without paws the digits reach farthest past the ring where the hub is
    // smallest, which makes them largest.
    Orbik farDigits = farReaching;
    farDigits.pawDecorationEnabled = false;
    farDigits.innerRadius = AppearanceRanges::innerRadius(farDigits.menuRadius).lower;
    Orbik tooLarge = farReaching;
    tooLarge.menuRadius = 480;
    tooLarge.innerRadius = AppearanceRanges::innerRadius(tooLarge.menuRadius).lower;
    const Opening openings[] = {
        {"Active apps", testing::defaultMenu(OrbikKind::runningApps), testing::runningAppsItems(5), std::nullopt},
        {"Main", testing::defaultMenu(OrbikKind::standard), std::nullopt, std::nullopt},
        {"App commands", testing::defaultMenu(OrbikKind::appCommands), std::nullopt, testing::someAppCommands()},
        {"Paws and digits reaching farthest", farReaching, std::nullopt, std::nullopt},
        {"Digits reaching farthest", farDigits, std::nullopt, std::nullopt},
        {"Too large for the screen", tooLarge, std::nullopt, std::nullopt},
    };
    std::vector<QPoint> points;
    for (const int x : {0, 360, 720, 1080, 1439})
        for (const int y : {25, 899}) points.emplace_back(x, y);
    for (const int y : {244, 462, 681})
        for (const int x : {0, 1439}) points.emplace_back(x, y);

    // What the sectors draw as the pie opens and with each of them grown in
    // turn, as far as its spring carries it past hovered, from the top-left
    // corner of their widgets, which reach past the view where the view
    // would cut them. A sector draws the same wherever its widget is.
    const auto drawnBySectors = [this] {
        QRect drawn;
        const auto add = [&](PieSegmentView* sector) {
            QImage image(sector->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            sector->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            drawn |= DrawnRegion::of(image).boundingRect();
        };
        const auto& glass = controller.view()->sectorGlassViews();
        const auto& content = controller.view()->sectorContentViews();
        for (std::size_t i = 0; i < glass.size(); ++i) {
            add(glass[i]);
            add(content[i]);
        }
        for (std::size_t i = 0; i < glass.size(); ++i) {
            // From rest, as the Active apps pie opens with its first sector grown.
            controller.highlightState()->setHighlightedIndex(std::nullopt);
            desktop.scheduler->advance(1);
            controller.highlightState()->setHighlightedIndex(static_cast<int>(i));
            desktop.scheduler->advance(PieSegmentView::hoverSpring().peakTime());
            EXPECT_DOUBLE_EQ(content[i]->hoverAmount(), PieSegmentView::hoverSpring().peak());
            add(glass[i]);
            add(content[i]);
        }
        return drawn;
    };
    for (const Opening& opening : openings) {
        desktop.screens->movePointer(usable.center());
        controller.show(opening.menu, opening.items, std::nullopt, opening.commands);
        desktop.scheduler->advance(1);
        const QRect drawnBySector = drawnBySectors();
        controller.hide();
        for (const QPoint point : points) {
            SCOPED_TRACE(::testing::Message() << opening.name << " at " << point.x() << "," << point.y());
            desktop.screens->movePointer(point);
            controller.show(opening.menu, opening.items, std::nullopt, opening.commands);
            ASSERT_TRUE(controller.isVisible());
            const QRect view = controller.view()->rect();
            const QRect drawn =
                drawnBySector.translated(controller.view()->sectorGlassViews().front()->mapTo(controller.view(), QPoint()));
            EXPECT_TRUE(view.contains(drawn)) << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x"
                                              << drawn.height();
            // Within a pixel of each edge the pointer was at.
            const QPoint inView = point - usable.topLeft();
            if (inView.x() == 0) {
                EXPECT_LE(drawn.left(), 1);
            }
            if (inView.x() == view.right()) {
                EXPECT_GE(drawn.right(), view.right() - 1);
            }
            if (inView.y() == 0) {
                EXPECT_LE(drawn.top(), 1);
            }
            if (inView.y() == view.bottom()) {
                EXPECT_GE(drawn.bottom(), view.bottom() - 1);
            }
            controller.hide();
        }
    }
}

// The pie holds the pointer within the usable area only: over a panel of the
// desktop (its tray, its clock) the pointer is the panel's.
TEST_F(OrbikWindowControllerTest, OverAPanelThePointerIsThePanelsUntilItComesBack) {
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1}});
    desktop.screens->movePointer({720, 450});
    controller.show(menuOf(4));
    EXPECT_EQ(QWidget::mouseGrabber(), tracking());

    move(tracking(), tracking()->mapFromGlobal(QPointF(1400, 10)));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    move(tracking(), center() + QPointF(100, 0));
    EXPECT_EQ(QWidget::mouseGrabber(), tracking());
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), 1);
    controller.hide();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(OrbikWindowControllerTest, APointerOnTheBorderOfTwoScreensOpensOnTheOneThatStartsThere) {
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 900), 1},
                                 {QRectF(1440, 0, 1000, 900), QRectF(1440, 0, 1000, 900), 1}});
    desktop.screens->movePointer({1440, 450});
    controller.show(menuOf(3));
    EXPECT_EQ(viewOnScreens(), QRect(1440, 0, 1000, 900));
}

TEST_F(OrbikWindowControllerTest, OpeningAndClosingCallOnHideOnceEach) {
    controller.hide();
    EXPECT_EQ(hides, 1);

    controller.show(menuOf(3, OrbikKind::runningApps));
    EXPECT_EQ(controller.currentSelection()->asItem()->title, "Item 0");
    // Highlighted from the start, not springing there.
    EXPECT_EQ(controller.view()->sectorGlassViews()[0]->hoverAmount(), 1);
    EXPECT_EQ(controller.view()->sectorContentViews()[0]->hoverAmount(), 1);
    controller.advanceRunningAppsSelection();
    controller.show(menuOf(0));
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(controller.isVisible());
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), 1);

    controller.show(menuOf(2));
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), std::nullopt);
    EXPECT_FALSE(controller.currentSelection());
}

TEST_F(OrbikWindowControllerTest, WithoutScreensNothingOpens) {
    controller.show(menuOf(2));
    desktop.screens->setScreens({});
    controller.show(menuOf(2));
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(desktop.pieWindowSystem->keyboardHolder(), std::nullopt);
}

TEST_F(OrbikWindowControllerTest, EveryWayOutGivesTheKeyboardBack) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"hide", [this] { controller.hide(); }},
        {"escape", [this] { desktop.pieWindowSystem->sendKey({PieKeyEvent::Type::keyDown, 53, {}, {}, 0, false}); }},
        {"click in the hub", [this] { click(tracking(), center()); }},
        {"screen change",
         [this] {
             desktop.pieWindowSystem->changeScreens();
             desktop.scheduler->runPending();
         }},
        {"the keyboard taken away",
         [this] {
             desktop.pieWindowSystem->takeKeyboardAway();
             desktop.scheduler->runPending();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hides = 0;
        controller.show(menuOf(3));
        ASSERT_TRUE(desktop.pieWindowSystem->keyboardHolder());
        c.close();
        EXPECT_EQ(hides, 1);
        EXPECT_FALSE(controller.isVisible());
        EXPECT_EQ(desktop.pieWindowSystem->keyboardHolder(), std::nullopt);
        EXPECT_EQ(desktop.pieWindowSystem->screenObserverCount(), 0u);
    }

    {
        OrbikWindowController owned(desktop.platform(), [] { return true; });
        owned.show(menuOf(3));
        ASSERT_TRUE(desktop.pieWindowSystem->keyboardHolder());
    }
    EXPECT_EQ(desktop.pieWindowSystem->keyboardHolder(), std::nullopt);
}

TEST_F(OrbikWindowControllerTest, AScreenChangeOrAKeyboardTakenAwayClosesOnlyThePieItWasSeenBy) {
    controller.show(menuOf(3));
    desktop.pieWindowSystem->changeScreens();
    controller.show(menuOf(2));
    desktop.scheduler->runPending();
    EXPECT_TRUE(controller.isVisible());

    desktop.pieWindowSystem->takeKeyboardAway();
    controller.show(menuOf(2));
    desktop.scheduler->runPending();
    EXPECT_TRUE(controller.isVisible());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(OrbikWindowControllerTest, OneWindowServesEveryOpeningAndNothingOfAClosedPieReachesTheNext) {
    controller.show(menuOf(4));
    OverlayPanel* window = controller.window();
    const WId nativeWindow = window->winId();
    const QPointer<OrbikView> firstView = controller.view();
    move(tracking(), center() + QPointF(100, 0));
    ASSERT_EQ(controller.highlightState()->highlightedIndex(), 1);
    controller.hide();
    EXPECT_EQ(controller.window(), nullptr);
    EXPECT_FALSE(window->isVisible());

    controller.show(menuOf(3));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(controller.window()->winId(), nativeWindow);
    EXPECT_TRUE(firstView.isNull()) << "the closed pie's view is gone";
    EXPECT_EQ(controller.view()->sectorContentViews().size(), 3u);
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), std::nullopt);
    EXPECT_FALSE(controller.view()->sectorContentViews()[1]->fields().isHovered);
}

// The window's pixels go once the pie has rested; the next opening has them
// whole again.
TEST_F(OrbikWindowControllerTest, AClosedPiesWindowGivesBackItsPixelsAndTheNextOpeningPaintsItWhole) {
    controller.show(menuOf(4));
    OverlayPanel* window = controller.window();
    const auto paintedWhole = [window] {
        return window->backingStore() && window->backingStore()->size() == window->size();
    };
    ASSERT_TRUE(testing::eventually(paintedWhole));
    controller.hide();
    EXPECT_TRUE(paintedWhole()) << "a pie opened again at once paints into the same pixels";
    desktop.scheduler->advance(OrbikWindowController::pixelsKeptAfterClosing);
    const QSize kept = window->backingStore()->size();
    EXPECT_LE(kept.width() * kept.height(), 1);

    controller.show(menuOf(4));
    EXPECT_TRUE(testing::eventually(paintedWhole));
}

TEST_F(OrbikWindowControllerTest, TheFirstFrameIsReadyBeforeTheWindowShowsAndDrawnOnce) {
    const Orbik menu = menuOf(4);
    controller.show(menu);
    const auto& frames = desktop.pieWindowSystem->firstFrames;
    const WId window = controller.window()->winId();
    ASSERT_TRUE(frames.contains(window));
    const QImage first = frames.at(window);
    EXPECT_EQ(first.size(), controller.window()->size());
    // The ring is already growing in; the corners of its window are clear.
    const QPoint ringCenter = (center() + controller.view()->pos()).toPoint();
    EXPECT_GT(qAlpha(first.pixel(ringCenter + QPoint(40, -70))), 0);
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);

    controller.hide();
    controller.show(menu);
    EXPECT_EQ(frames.at(window).cacheKey(), first.cacheKey()) << "the same pie is not drawn again";
    controller.hide();
    controller.show(menuOf(3));
    EXPECT_NE(frames.at(window).cacheKey(), first.cacheKey());
}

// A pointer that jumps into a sector as the pie opens (tablets, remote
// desktops, fast flicks) hovers it, whenever the jump is made.
// The desktop's animations switched off, on and off again while the program
// runs: every opening follows, its first frame too, although first frames
// are kept from one opening to the next.
TEST_F(OrbikWindowControllerTest, EveryOpeningFollowsTheDesktopsMotionSettingBothWays) {
    const Orbik menu = menuOf(4);
    const auto& frames = desktop.pieWindowSystem->firstFrames;
    for (const bool reduce : {true, false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "animated");
        desktop.displayAccessibility->setOptions({reduce, false});
        controller.show(menu);
        EXPECT_EQ(controller.view()->appearProgress() == 1, reduce);
        // Just inside the outer edge of sector 1: the whole ring reaches
        // there, a ring one refresh into its growth from 0.6 does not.
        const double reach = controller.view()->content().appearance.radius - 4;
        const QPointF edge = center() + controller.view()->pos() + QPointF(reach, reach) / std::numbers::sqrt2;
        const int alpha = qAlpha(frames.at(controller.window()->winId()).pixel(edge.toPoint()));
        if (reduce)
            EXPECT_GT(alpha, 128);
        else
            EXPECT_LT(alpha, 64);
        controller.hide();
    }
}

TEST_F(OrbikWindowControllerTest, ASectorUnderThePointerWhenTheRingAppearsIsHovered) {
    struct Case {
        const char* name;
        QPointF pointerAtOpening;
        std::function<void()> jump;
        std::optional<int> hovered;
    };
    const Case cases[] = {
        // Near the left edge the ring moves right, under a pointer that has not moved:
        // a quick press and release there must keep what the pie opened with.
        {"resting where the pie opened, pushed in from an edge", {20, 450}, [this] { desktop.scheduler->runPending(); },
         std::nullopt},
        {"before the ring is on screen, pushed in from an edge", {20, 450},
         [this] {
             desktop.screens->movePointer({40, 450});
             desktop.scheduler->runPending();
         },
         3},
        {"as it appears", {720, 450},
         [this] {
             desktop.screens->movePointer({720 + 100, 450});
             desktop.scheduler->runPending();
         },
         1},
        {"after it appeared", {720, 450}, [this] { move(tracking(), center() + QPointF(0, 100)); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.screens->movePointer(c.pointerAtOpening);
        controller.show(menuOf(4));
        c.jump();
        EXPECT_EQ(controller.highlightState()->highlightedIndex(), c.hovered);
        if (c.hovered) {
            ASSERT_TRUE(controller.currentSelection());
            EXPECT_EQ(controller.currentSelection()->asItem()->title, QString("Item %1").arg(*c.hovered));
        } else {
            EXPECT_FALSE(controller.currentSelection());
        }
        controller.hide();
    }
}

TEST_F(OrbikWindowControllerTest, PointerHoversHighlightAndClicksChoose) {
    controller.show(menuOf(4));
    move(tracking(), center() + QPointF(100, 0));
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), 1);
    EXPECT_EQ(controller.currentSelection()->asItem()->title, "Item 1");
    move(tracking(), center());
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), std::nullopt);
    EXPECT_EQ(hovers, (std::vector<QString>{"Item 1", "-"}));

    click(tracking(), center() + QPointF(0, 400));
    EXPECT_EQ(chosen, (std::vector<QString>{"Item 2"}));
    EXPECT_TRUE(controller.isVisible());  // the owner closes the pie after a choice
}

TEST_F(OrbikWindowControllerTest, KeysChooseAndTheTriggerMovesTheHighlight) {
    const HotkeyConfig trigger{49, 0x1000 | 0x800};
    controller.show(menuOf(3), std::nullopt, trigger);
    EXPECT_TRUE(controller.chordNavigationIgnoreUntilMainKeyUp());
    controller.noteChordTriggerKeyReleased();
    desktop.pieWindowSystem->sendKey({PieKeyEvent::Type::keyDown, 49, " ", " ", 0x40000 | 0x80000, false});
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), 0);
    desktop.pieWindowSystem->sendKey({PieKeyEvent::Type::keyDown, 19, "2", "2", 0, false});
    EXPECT_EQ(chosen, (std::vector<QString>{"Item 2"}));
}

TEST_F(OrbikWindowControllerTest, AppCommandsOpenWithTheirOwnItems) {
    PieSubAction quit;
    quit.id = "quit";
    quit.kind = PieSubAction::Kind::quitApp();
    std::vector<QString> commands;
    controller.onCommandSelected = [&](const PieSubAction& command) { commands.push_back(command.id); };
    controller.show(menuOf(5, OrbikKind::appCommands), std::nullopt, std::nullopt,
                    OrbikAppCommands{"org.example.App", {quit}});
    ASSERT_EQ(controller.displayedItems().size(), 1u);
    EXPECT_EQ(controller.view()->content().commandsAppId, QString("org.example.App"));
    click(tracking(), center() + QPointF(0, -200));
    EXPECT_EQ(commands, (std::vector<QString>{"quit"}));
}

// Without a compositor the window is cut to what the pie draws, and that
// follows the highlight: the hovered sector's growth and the label of the
// highlighted command are inside, the corners and other labels' places not.
TEST_F(OrbikWindowControllerTest, WithoutACompositorTheWindowIsCutToWhatThePieDraws) {
    desktop.pieWindowSystem->compositing = false;
    PieSubAction hide;
    hide.title = "Hide the application";
    hide.kind = PieSubAction::Kind::hideApp();
    controller.show(menuOf(0, OrbikKind::appCommands), std::nullopt, std::nullopt,
                    OrbikAppCommands{"org.example.App", {hide, hide, hide, hide}});
    EXPECT_FALSE(controller.window()->testAttribute(Qt::WA_TranslucentBackground));
    auto shape = [this] { return controller.window()->mask().translated(-controller.view()->pos()); };
    const double radius = controller.view()->content().appearance.radius;
    // Just outside the ring, in the middle of sector 1 (3 to 6 o'clock) and of sector 3.
    const QPointF pastTheRim = center() + QPointF(radius * 1.02, 0) * std::cos(std::numbers::pi / 4) +
                               QPointF(0, radius * 1.02) * std::sin(std::numbers::pi / 4);
    const QPointF pastTheRimOpposite = center() - (pastTheRim - center());
    EXPECT_TRUE(shape().contains(center().toPoint()));
    EXPECT_FALSE(shape().contains(pastTheRim.toPoint()));
    EXPECT_FALSE(shape().contains(QPoint(-controller.view()->pos())));

    move(tracking(), center() + QPointF(100, 100));
    ASSERT_EQ(controller.highlightState()->highlightedIndex(), 1);
    EXPECT_TRUE(shape().contains(pastTheRim.toPoint())) << "the hovered sector grows";
    EXPECT_FALSE(shape().contains(pastTheRimOpposite.toPoint()));
    const auto label = controller.view()->commandLabel()->labelFrame(1);
    ASSERT_TRUE(label);
    EXPECT_TRUE(shape().contains(label->center().toPoint())) << "the command's label shows";
    const auto otherLabel = controller.view()->commandLabel()->labelFrame(3);
    EXPECT_FALSE(shape().contains(otherLabel->center().toPoint()));
}

// On a light desktop the pie keeps its dark glass, so its white quick-select
// digits stand out from it.
TEST_F(OrbikWindowControllerTest, ThePieIsDarkOnALightDesktop) {
    const QPalette desktopPalette = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::black, QColor(246, 246, 246)));
    Orbik menu = menuOf(4);
    menu.shortcutDigitOpacity = 1;
    controller.show(menu);
    desktop.scheduler->advance(1);
    OrbikView* view = controller.view();
    QImage onLightDesktop(view->size(), QImage::Format_ARGB32_Premultiplied);
    onLightDesktop.fill(QColor(246, 246, 246));
    view->render(&onLightDesktop, QPoint(), QRegion(view->rect()), QWidget::DrawChildren);
    QApplication::setPalette(desktopPalette);

    const PieSegmentView::Fields sector0 = view->sectorContentViews()[0]->fields();
    const OrbikAppearance& look = sector0.appearance;
    const double width = PieSegmentGeometry::ringWidth(look.radius, look.innerRadius);
    const QPointF digit = center() + PieSegmentGeometry::shortcutBadgePosition(
                                         look.radius, width, sector0.startAngle, look.shortcutDigitInsetLeftScale,
                                         look.shortcutDigitInsetRightScale);
    double brightestDigit = 0;
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -6; dy <= 6; ++dy)
            brightestDigit = std::max<double>(brightestDigit,
                                              onLightDesktop.pixelColor((digit + QPointF(dx, dy)).toPoint()).lightnessF());
    // Inside the same sector, clear of its icon and its digit.
    const double glassAngle = sector0.startAngle + 0.2;
    const QPointF glass = center() + 90 * QPointF(std::cos(glassAngle), std::sin(glassAngle));
    const double glassLightness = onLightDesktop.pixelColor(glass.toPoint()).lightnessF();
    EXPECT_LT(glassLightness, 0.8) << "the glass is dark";
    EXPECT_GT(brightestDigit - glassLightness, 0.2) << "the digit stands out from the glass";
}

// Where the compositor blurs the window behind, the pie keeps the glass that
// lets the window's colours through; where it shows that window sharp, the
// pie is dense enough that black text on white (or white on black) reads no
// better than 1.25:1 through a sector or the hub. Each first frame is drawn
// for the compositor it shows on.
TEST_F(OrbikWindowControllerTest, ThePieHidesTheWindowBehindUnlessTheCompositorBlursIt) {
    const Orbik menu = menuOf(4);
    struct Opening {
        qint64 firstFrame = 0;
        // Over black and over white, at each point of the sectors and hub.
        std::vector<double> contrasts;
    };
    auto open = [&] {
        controller.show(menu);
        Opening opening{desktop.pieWindowSystem->firstFrames.at(controller.window()->winId()).cacheKey(), {}};
        desktop.scheduler->advance(1);
        OrbikView* view = controller.view();
        const QImage frame = view->renderFrame(QRect(-view->pos(), controller.window()->size()), true);
        auto over = [&](const QColor& behind) {
            QImage image(frame.size(), QImage::Format_RGB32);
            image.fill(behind);
            QPainter(&image).drawImage(0, 0, frame);
            return image;
        };
        const QImage overBlack = over(Qt::black), overWhite = over(Qt::white);
        std::vector<QPointF> points = testing::PieLegibility::hubSamples(*view);
        for (const auto& sector : testing::PieLegibility::restingSectors(*view))
            points.insert(points.end(), sector.body.begin(), sector.body.end());
        for (const QPointF& p : points) {
            const QPoint at = (p + view->pos()).toPoint();
            opening.contrasts.push_back(
                testing::PieLegibility::contrast(overBlack.pixelColor(at), overWhite.pixelColor(at)));
        }
        controller.hide();
        return opening;
    };

    const Opening sharp = open();
    for (double contrast : sharp.contrasts) EXPECT_LE(contrast, 1.25);
    desktop.pieWindowSystem->blurring = true;
    const Opening blurred = open();
    EXPECT_NE(blurred.firstFrame, sharp.firstFrame);
    for (double contrast : blurred.contrasts) EXPECT_GT(contrast, 1.25) << "the window's colours come through";
}

TEST(MouseTrackingViewTest, TicksOnEnteringASectorAndReportsEveryMove) {
    FakeDesktop desktop;
    MouseTrackingView view(desktop.haptics, desktop.scheduler, desktop.screens);
    view.resize(400, 400);
    view.center = {200, 200};
    view.sectorCount = 4;
    std::vector<std::optional<int>> hovers;
    std::vector<QPointF> pointers;
    view.onHover = [&](std::optional<int> index) { hovers.push_back(index); };
    view.onPointerLocationUpdate = [&](QPointF point) { pointers.push_back(point); };

    for (QPointF point : {QPointF(200, 300), QPointF(190, 310), QPointF(200, 210), QPointF(200, 320)})
        move(&view, point);
    EXPECT_EQ(hovers, (std::vector<std::optional<int>>{2, 2, std::nullopt, 2}));
    EXPECT_EQ(desktop.haptics->performed.size(), 2u);
    EXPECT_EQ(pointers.back(), QPointF(200, 320));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    EXPECT_EQ(hovers.back(), std::nullopt);
    EXPECT_EQ(pointers.back(), QPointF(200, 200));

    view.hapticFeedbackEnabled = false;
    move(&view, QPointF(100, 200));
    EXPECT_EQ(desktop.haptics->performed.size(), 2u);

    // Beyond the layer, over a panel of the desktop, the pointer has left:
    // once, and a press there chooses nothing.
    hovers.clear();
    move(&view, QPointF(-10, 200));
    move(&view, QPointF(-20, 200));
    EXPECT_EQ(hovers, (std::vector<std::optional<int>>{std::nullopt}));
    EXPECT_EQ(pointers.back(), QPointF(200, 200));
    int presses = 0;
    view.onSelect = [&](const OrbikItem&) { ++presses; };
    view.onDismiss = [&] { ++presses; };
    click(&view, QPointF(-20, 200));
    EXPECT_EQ(presses, 0);
}

TEST(OrbikViewTest, RunningAppsAndADesktopAskingForLessMotionAppearAtOnceOthersAnimate) {
    FakeDesktop desktop;
    OrbikViewContent content;
    content.items.resize(3);
    content.menuCenter = {300, 300};
    content.appearsInstantly = true;
    auto highlight = std::make_shared<OrbikHighlightState>(desktop.haptics, 0);
    OrbikView instant(content, highlight, {desktop.haptics, desktop.scheduler, desktop.screens});
    instant.show();
    EXPECT_EQ(instant.appearProgress(), 1);
    EXPECT_EQ(instant.pointerForEyes(), QPointF(300, 300));

    content.appearsInstantly = false;
    OrbikView animated(content, highlight, {desktop.haptics, desktop.scheduler, desktop.screens});
    animated.show();
    EXPECT_TRUE(animated.appeared());
    EXPECT_LT(animated.appearProgress(), 1);

    // A desktop that asks for less motion and opaque surfaces gets both.
    desktop.displayAccessibility->setOptions({true, true});
    OrbikView calm(content, highlight,
                   {desktop.haptics, desktop.scheduler, desktop.screens, desktop.displayAccessibility});
    calm.show();
    EXPECT_EQ(calm.appearProgress(), 1);
    EXPECT_TRUE(calm.reduceTransparency);
}

// A Start Screen Saver item where xdg-screensaver is not installed looks
// unavailable, as a sector that does nothing does; once it is installed, the
// next opening shows it as any other.
TEST_F(OrbikWindowControllerTest, AScreenSaverThatCannotStartHereLooksUnavailable) {
    Orbik menu = menuOf(3);
    menu.items[0].action = MenuAction::openURL("https://example.org");
    menu.items[1].action = MenuAction::systemShortcut(SystemActionKind::startScreenSaver);
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed" : "missing");
        desktop.workspace->programsOnPath = installed ? QStringList{"xdg-screensaver"} : QStringList{};
        controller.show(menu);
        for (const auto* sectors : {&controller.view()->sectorGlassViews(), &controller.view()->sectorContentViews()}) {
            EXPECT_EQ(PieSegmentView::isDisabled((*sectors)[1]->fields()), !installed);
            EXPECT_FALSE(PieSegmentView::isDisabled((*sectors)[0]->fields()));
        }
        controller.hide();
    }
}

TEST_F(OrbikWindowControllerTest, SectorsFollowTheSharedHighlight) {
    Orbik menu = menuOf(4);
    menu.items[1].customShortcut = "0";
    menu.rotationDegrees = 45;
    controller.show(menu);
    const auto& glass = controller.view()->sectorGlassViews();
    const auto& content = controller.view()->sectorContentViews();
    ASSERT_EQ(glass.size(), 4u);
    ASSERT_EQ(content.size(), 4u);
    EXPECT_DOUBLE_EQ(content[1]->fields().startAngle, 0 + 45 * std::numbers::pi / 180);
    EXPECT_EQ(content[0]->fields().shortcutLabel, std::nullopt);  // "0" is taken by item 1
    EXPECT_EQ(content[1]->fields().shortcutLabel, QString("0"));
    EXPECT_EQ(content[2]->fields().shortcutLabel, QString("2"));
    EXPECT_EQ(glass[2]->fields().layer, PieSegmentView::Layer::glass);
    EXPECT_EQ(content[2]->fields().appearsDisabled, std::nullopt);

    controller.advanceRunningAppsSelection();
    EXPECT_TRUE(content[0]->fields().isHovered);
    EXPECT_TRUE(glass[0]->fields().isHovered);
    EXPECT_FALSE(content[1]->fields().isHovered);
    EXPECT_TRUE(qobject_cast<PieCenterCatEyesView*>(controller.view()->hub()));
    EXPECT_EQ(controller.view()->commandLabel(), nullptr);
}

TEST_F(OrbikWindowControllerTest, CommandsShowTheCatWithTheAppAndLabelTheHighlightedCommand) {
    PieSubAction copy;
    copy.id = "copy";
    copy.title = "Copy";
    copy.kind = PieSubAction::Kind::hideApp();
    PieSubAction gone = copy;
    gone.id = "gone";
    gone.kind = PieSubAction::Kind::unavailable();
    controller.show(menuOf(0, OrbikKind::appCommands), std::nullopt, std::nullopt,
                    OrbikAppCommands{"org.example.App", {copy, gone}});
    OrbikView* view = controller.view();
    EXPECT_EQ(view->sectorContentViews()[1]->fields().appearsDisabled, true);
    EXPECT_EQ(view->sectorContentViews()[0]->fields().appearsDisabled, false);
    auto* hub = qobject_cast<CatHoldingAppIconView*>(view->hub());
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->bundleIdentifier(), "org.example.App");
    // The icon's side is twice the hub radius times the icon scale; the icon
    // sits below the centre and the cat's eyes above the icon's middle.
    const double side = 2 * 76 * 0.4;
    EXPECT_DOUBLE_EQ(hub->iconSide(), side);
    EXPECT_NEAR(view->hubEyesCenter().y(), center().y() + (0.24163790246212125 - 0.5076602746212121) * side, 1e-9);
    EXPECT_NEAR((hub->geometry().topLeft() + hub->iconSquare().center()).y(),
                center().y() + 0.24163790246212125 * side, 1);

    ASSERT_TRUE(view->commandLabel());
    EXPECT_FALSE(view->commandLabel()->labelFrame(std::nullopt));
    EXPECT_FALSE(view->commandLabel()->labelFrame(2));
    // Sector 1 of two is the left half: its label lies left of the ring, level with the centre.
    const auto frame = view->commandLabel()->labelFrame(1);
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->right(), center().x() - view->content().appearance.radius - 10);
    EXPECT_DOUBLE_EQ(frame->center().y(), center().y());
}

// A hand-edited file may hold any number. Whatever it holds, the pie opens
// inside the screen under the pointer and draws, with a compositor and
// without one (where the window is cut to the drawn shape), and no size is
// computed that its drawing refuses.
class OrbikWindowControllerNumbersTest : public OrbikWindowControllerTest,
                                         public ::testing::WithParamInterface<bool> {};

TEST_P(OrbikWindowControllerNumbersTest, NoStoredNumberOpensARingLargerThanTheScreen) {
    const bool compositing = GetParam();
    const QRect usable(0, 25, 1440, 875);
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(usable), 1}});
    desktop.screens->movePointer({700, 400});

    // Every number at the smallest and the largest a file can hold; the
    // lengths of the ring and the icons just below, at and just above
    // nothing; the radius just inside and just past the largest ring the
    // screen shows, and at 3e9, which once opened a ring far larger than the
    // screen; then the numbers that go wrong together.
    std::vector<testing::HostileMenu> cases;
    for (const std::string& field : testing::menuNumberFields())
        for (double number : {-1e308, 1e308}) cases.push_back(testing::mainMenuWith(field, number));
    const double largest = usable.height() / 2.0;
    for (const auto& [field, number] : std::initializer_list<std::pair<const char*, double>>{
             {"menuRadius", -5e-324}, {"menuRadius", 0}, {"menuRadius", 1e-308}, {"menuRadius", largest - 0.5},
             {"menuRadius", largest + 0.5}, {"menuRadius", 3e9}, {"iconSize", -5e-324}, {"iconSize", 0},
             {"iconSize", 1e-308}})
        cases.push_back(testing::mainMenuWith(field, number));
    for (testing::HostileMenu& menu : testing::hostileCombinations()) cases.push_back(std::move(menu));

    testing::LogCapture log;
    desktop.pieWindowSystem->compositing = compositing;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.show(c.menu);
        ASSERT_TRUE(controller.isVisible());
        const OrbikAppearance& drawn = controller.view()->content().appearance;
        EXPECT_LE(2 * drawn.radius, usable.height());
        EXPECT_GE(drawn.radius, 0);
        const QRect window = controller.window()->geometry();
        EXPECT_TRUE(usable.contains(window)) << window.x() << "," << window.y() << " " << window.width() << "x"
                                             << window.height();
        // Without a compositor the window's shape follows the hovered
        // sector as it grows.
        if (!compositing) {
            const double middle = (drawn.innerRadius + drawn.radius) / 2;
            move(tracking(), center() + QPointF(middle, 1));
            desktop.scheduler->advance(1);
            EXPECT_FALSE(controller.window()->grab().isNull());
        }
        controller.hide();
        EXPECT_EQ(log.takeLinesWith({"QFont"}), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Compositing, OrbikWindowControllerNumbersTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithACompositor" : "WithoutACompositor");
                         });

// The pie opens with the commands known and takes the resolved ones as they
// come, sector for sector, with the highlight where it was; the window grows
// for a label longer than any it was made for.
TEST_F(OrbikWindowControllerTest, AnOpenPieTakesItsCommandsAsTheyCome) {
    desktop.pieWindowSystem->compositing = false;
    PieSubAction waiting;
    waiting.id = "unavailable:0";
    waiting.title = "New";
    waiting.kind = PieSubAction::Kind::unavailable();
    PieSubAction hide;
    hide.id = "hideApp";
    hide.title = "Hide";
    hide.kind = PieSubAction::Kind::hideApp();
    std::vector<QString> commands;
    controller.onCommandSelected = [&](const PieSubAction& command) { commands.push_back(command.id); };
    controller.show(menuOf(0, OrbikKind::appCommands), std::nullopt, std::nullopt,
                    OrbikAppCommands{"org.example.App", {waiting, hide}});
    OrbikView* view = controller.view();
    move(tracking(), center() + QPointF(-100, 0));
    ASSERT_EQ(controller.highlightState()->highlightedIndex(), 1);
    EXPECT_EQ(view->sectorContentViews()[0]->fields().appearsDisabled, true);

    PieSubAction found = waiting;
    found.id = "menu:File›New";
    found.title = "New with a title much longer than any the window was made for";
    found.kind = PieSubAction::Kind::menuCommand({found.title, {"File", "New"}, std::nullopt, {}});
    ASSERT_TRUE(controller.isVisible());
    controller.updateAppCommands({found, hide});
    EXPECT_EQ(controller.view(), view);
    EXPECT_EQ(view->content().commands->at(0).id, "menu:File›New");
    EXPECT_EQ(view->sectorContentViews()[0]->fields().appearsDisabled, false);
    EXPECT_EQ(controller.highlightState()->highlightedIndex(), 1);
    EXPECT_EQ(controller.displayedCommands()->at(0).id, "menu:File›New");
    const QRect shown(-view->pos(), controller.window()->size());
    EXPECT_TRUE(shown.contains(view->drawnBounds().intersected(view->rect())));

    // A list that does not fit the ring is not taken.
    controller.updateAppCommands({hide});
    EXPECT_EQ(controller.displayedCommands()->size(), 2u);

    move(tracking(), center() + QPointF(100, 0));
    click(tracking(), center() + QPointF(100, 0));
    EXPECT_EQ(commands, (std::vector<QString>{"menu:File›New"}));
}

// What start-up prepares: only what a press can open and what is then kept.
TEST(OrbikWindowControllerPreparation, PreparesTriggeredMenusThatFitWhatIsKeptInTheirOrder) {
    auto withKey = [](Orbik menu) {
        menu.hotkey = {49, 0x1800};
        return menu;
    };
    PieConfiguration configuration;
    configuration.menus = {
        menuOf(3),                                     // 0: no trigger
        withKey(menuOf(5)),                            // 1
        withKey(menuOf(0)),                            // 2: nothing to show
        withKey(menuOf(4, OrbikKind::runningApps)),    // 3: its items change
        withKey(menuOf(1000)),                         // 4: too many pictures to keep
        menuOf(6),                                     // 5: tapped
        withKey(menuOf(7)),                            // 6
        withKey(menuOf(8)),                            // 7
        withKey(menuOf(9)),                            // 8: one more than is kept
    };
    configuration.menus[5].trackpadFingerCount = 3;
    std::vector<std::size_t> sizes;
    for (const Orbik& menu : OrbikWindowController::menusToPrepare(configuration)) sizes.push_back(menu.items.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 6, 7, 8}));
}

TEST_F(OrbikWindowControllerTest, StartUpDrawsAFirstFrameOneStepPerTurnAndTheFirstOpeningOnlyShowsIt) {
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1}});
    const Orbik menu = menuOf(5);
    OrbikWindowController prepared{desktop.platform(), [] { return true; }, [menu] { return std::vector{menu}; }};
    int turns = 0;
    while (desktop.scheduler->runNext()) {
        ++turns;
        // Whatever else the program has to do gets its turn between steps.
        EXPECT_LE(desktop.scheduler->pendingCount(), 1u);
    }
    EXPECT_FALSE(prepared.isPreparing());
    // The window, the ten pictures of the sectors (two layers), the frame.
    EXPECT_GE(turns, 12);
    EXPECT_EQ(prepared.keptFrameCount(), 1u);

    const std::size_t pictures = PieSegmentPictureCache::shared().size();
    desktop.screens->movePointer(QPointF(720, 25 + 875 / 2.0));
    prepared.show(menu);
    ASSERT_TRUE(prepared.isVisible());
    EXPECT_EQ(prepared.keptFrameCount(), 1u) << "the prepared frame serves the opening";
    EXPECT_EQ(PieSegmentPictureCache::shared().size(), pictures) << "no sector is drawn again";
    prepared.hide();
}

// The running applications and the front application's commands change
// with the desktop: their frames are drawn ahead as they change, without
// pushing out the frames of the menus that always look the same.
// The frames drawn ahead show the ring as the desktop asked when they were
// drawn; once it asks otherwise they are drawn again, so that the next
// opening still only shows one.
TEST_F(OrbikWindowControllerTest, AChangeOfTheDesktopsMotionSettingDrawsTheFirstFramesAgainAhead) {
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1}});
    const Orbik menu = menuOf(5);
    OrbikWindowController prepared{desktop.platform(), [] { return true; }, [menu] { return std::vector{menu}; }};
    const auto drainSteps = [&] {
        while (desktop.scheduler->runNext()) {
        }
    };
    drainSteps();
    ASSERT_EQ(prepared.keptFrameCount(), 1u);

    desktop.displayAccessibility->setOptions({true, false});
    EXPECT_TRUE(prepared.isPreparing());
    drainSteps();
    EXPECT_EQ(prepared.keptFrameCount(), 2u);
    desktop.screens->movePointer(QPointF(720, 25 + 875 / 2.0));
    prepared.show(menu);
    ASSERT_TRUE(prepared.isVisible());
    EXPECT_EQ(prepared.keptFrameCount(), 2u) << "the frame drawn again serves the opening";
    prepared.hide();
}

TEST_F(OrbikWindowControllerTest, MenusThatFollowTheDesktopOpenWithAFrameDrawnAheadAndKeepOnlyTheLatest) {
    desktop.screens->setScreens({{QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875), 1}});
    desktop.screens->movePointer(QPointF(720, 25 + 875 / 2.0));
    const Orbik main = menuOf(5);
    const Orbik runningApps = testing::defaultMenu(OrbikKind::runningApps);
    const Orbik appCommands = testing::defaultMenu(OrbikKind::appCommands);
    OrbikWindowController prepared{desktop.platform(), [] { return true; }, [main] { return std::vector{main}; }};
    auto drainSteps = [&] {
        while (desktop.scheduler->runNext()) {
        }
    };
    drainSteps();
    prepared.prepare(runningApps, testing::runningAppsItems(3));
    prepared.prepare(appCommands, std::nullopt, testing::someAppCommands());
    drainSteps();
    EXPECT_EQ(prepared.keptFrameCount(), 3u);

    const auto& shownFrames = desktop.pieWindowSystem->firstFrames;
    const std::size_t pictures = PieSegmentPictureCache::shared().size();
    prepared.show(runningApps, testing::runningAppsItems(3));
    ASSERT_TRUE(prepared.isVisible());
    const qint64 runningAppsFrame = shownFrames.at(prepared.window()->winId()).cacheKey();
    prepared.hide();
    prepared.show(appCommands, std::nullopt, std::nullopt, testing::someAppCommands());
    ASSERT_TRUE(prepared.isVisible());
    prepared.hide();
    EXPECT_EQ(PieSegmentPictureCache::shared().size(), pictures) << "no sector is drawn again";
    EXPECT_EQ(prepared.keptFrameCount(), 3u) << "the prepared frames serve the openings";

    // Another application in front: its frame replaces the earlier one.
    prepared.prepare(runningApps, testing::runningAppsItems(4));
    drainSteps();
    EXPECT_EQ(prepared.keptFrameCount(), 3u);
    prepared.show(runningApps, testing::runningAppsItems(3));
    EXPECT_NE(shownFrames.at(prepared.window()->winId()).cacheKey(), runningAppsFrame);
    prepared.hide();
    prepared.show(main);
    EXPECT_EQ(prepared.keptFrameCount(), 3u) << "the main menu's frame is still kept";
    prepared.hide();
}

TEST_F(OrbikWindowControllerTest, NothingIsDrawnAheadWhileAPieIsOpen) {
    controller.show(menuOf(4));
    controller.prepare(menuOf(6));
    while (desktop.scheduler->runNext()) {
    }
    EXPECT_TRUE(controller.isPreparing());
    EXPECT_EQ(controller.view()->sectorContentViews().size(), 4u);
    controller.hide();
    while (desktop.scheduler->runNext()) {
    }
    EXPECT_FALSE(controller.isPreparing());
    EXPECT_EQ(controller.keptFrameCount(), 2u);
}

}  // namespace
}  // namespace quillet
