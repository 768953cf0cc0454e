#include "views/settings/PermissionsOnboardingWindowController.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QCloseEvent>
#include <QLabel>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <cstdlib>
#include <set>

#include "models/PieConfiguration.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeScreens.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/PermissionNeeds.h"
#include "services/shell/PermissionsMonitor.h"
#include "services/shell/TrayIconStatus.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/FocusRing.h"
#include "views/design/GlyphLabel.h"
#include "views/settings/PermissionAccessCard.h"
#include "views/settings/PermissionsOnboardingView.h"

namespace quillet {
namespace {

struct Onboarding {
    Onboarding() {
        AppLaunchState::settings().clear();
        desktop.install();
    }
    FakeDesktop desktop;
    LocalizationStore localizer{AppLanguage::english};
    PermissionsMonitor monitor{desktop.permissions, desktop.scheduler};
    PermissionsOnboardingWindowController controller{localizer, monitor, desktop.permissions, desktop.scheduler};

    void grant(bool accessibility, bool input) {
        desktop.permissions->accessibilityTrusted = accessibility;
        desktop.permissions->inputMonitoringGranted = input;
        monitor.refresh();
    }
    PermissionsOnboardingView* view() const { return controller.window()->findChild<PermissionsOnboardingView*>(); }
};

// The hidden-icon warning makes the introduction its tallest.
struct TrayIconHiddenWhileAlive {
    TrayIconHiddenWhileAlive() { TrayIconStatus::shared().setProblem(TrayIconStatus::Problem::notPlacedBySystem); }
    ~TrayIconHiddenWhileAlive() { TrayIconStatus::shared().setProblem(std::nullopt); }
};

// The one screen the platform has shrinks or grows, as a change of scale or
// of the panels leaves it, and Qt says so.
void changeScreen(Onboarding& o, const ScreenInfo& screen) {
    o.desktop.screens->setScreens({screen});
    emit QGuiApplication::primaryScreen()->availableGeometryChanged(screen.visibleFrame.toRect());
    o.desktop.scheduler->runPending();
}

QRect shownIn(const QWidget* part, const QWidget* window) { return {part->mapTo(window, QPoint()), part->size()}; }

// The window as it opens, with the keyboard: active, as the window manager
// makes a new window.
QWidget* openOnTheKeyboard(PermissionsOnboardingWindowController& controller, std::function<void()> onFinished) {
    controller.present(std::move(onFinished));
    QWidget* window = controller.window();
    QApplication::setActiveWindow(window);
    return window;
}

// Whether `after` shows a ring all around `outline` where `before` had none:
// just outside the middle of each side, the pixel has come nearer the accent
// colour the ring is drawn in.
bool ringedAllAround(const QImage& before, const QImage& after, const QRect& outline, const QColor& accent) {
    const auto distance = [&](const QImage& image, QPoint at) {
        const QColor pixel = image.pixelColor(at);
        return std::abs(pixel.red() - accent.red()) + std::abs(pixel.green() - accent.green()) +
               std::abs(pixel.blue() - accent.blue());
    };
    const int out = int(DS::Metrics::focusRingWidth / 2) + 1;
    const QPoint centre = outline.center();
    const QPoint sides[] = {{outline.left() - out, centre.y()},
                            {outline.right() + out, centre.y()},
                            {centre.x(), outline.top() - out},
                            {centre.x(), outline.bottom() + out}};
    for (const QPoint side : sides) {
        if (!after.rect().contains(side) || distance(after, side) + 60 > distance(before, side)) return false;
    }
    return true;
}

// How far the window's content scrolls each way; nothing without a scroll area.
QSize scrollRange(const QWidget* window) {
    QCoreApplication::processEvents();
    const auto* content = window->findChild<QScrollArea*>();
    if (!content) return {0, 0};
    return {content->horizontalScrollBar()->maximum(), content->verticalScrollBar()->maximum()};
}

// The window lies on `usable` whole, scrolls the content that `usable` cannot
// hold (sideways too when `sideways`), and Tab brings the finishing button,
// the last control, into view.
void expectFitsAndScrollsToTheButton(Onboarding& o, const QRectF& usable, bool sideways) {
    QWidget* window = o.controller.window();
    const QSize range = scrollRange(window);
    EXPECT_TRUE(usable.toRect().contains(window->frameGeometry()))
        << window->width() << "x" << window->height() << " at " << window->x() << "," << window->y();
    EXPECT_GT(range.height(), 0);
    EXPECT_EQ(range.width() > 0, sideways);
    QWidget* button = o.view()->finishButton();
    EXPECT_FALSE(window->rect().contains(shownIn(button, window))) << "below the window at first";
    QApplication::setActiveWindow(window);
    for (int tab = 0; tab < 20 && QApplication::focusWidget() != button; ++tab)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button) << "never reached by Tab";
    const QRect shown = shownIn(button, window);
    EXPECT_TRUE(window->rect().contains(shown)) << "at " << shown.x() << "," << shown.y();
}

TEST(PermissionAccessCardTest, RowsFollowTheGrantsAndAskOnlyForTheirOwn) {
    Onboarding o;
    PermissionAccessCard card(o.localizer, o.monitor);
    const auto& ax = card.accessibilityRow();
    const auto& input = card.inputMonitoringRow();
    EXPECT_EQ(ax.title->text(), "Accessibility");
    EXPECT_EQ(ax.status->text(), "Required");
    EXPECT_FALSE(ax.allow->isHidden());
    ax.allow->click();
    EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 1);

    // Nothing the program does grants input monitoring: the row says what
    // the user runs, selectable to copy, and has no button.
    EXPECT_EQ(input.allow, nullptr);
    ASSERT_TRUE(input.command);
    EXPECT_FALSE(input.command->isHidden());
    EXPECT_EQ(input.command->text(), o.desktop.permissions->inputMonitoringCommand());
    EXPECT_TRUE(input.command->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_TRUE(input.command->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_EQ(o.desktop.permissions->inputMonitoringRequests, 0);

    o.grant(true, false);  // granted elsewhere: the row flips by itself
    EXPECT_EQ(ax.status->text(), "On");
    EXPECT_TRUE(ax.allow->isHidden());
    EXPECT_EQ(input.status->text(), "Required");
    o.grant(true, true);
    EXPECT_TRUE(input.command->isHidden());

    o.localizer.setLanguage(AppLanguage::russian);
    EXPECT_EQ(ax.title->text(), LocalizationStore::text(L10nKey::accessibility, AppLanguage::russian));

    int readings = 0;
    QObject::connect(&o.monitor, &PermissionsMonitor::snapshotChanged, [&] { ++readings; });
    card.show();
    EXPECT_EQ(readings, 1);  // a fresh reading whenever the card comes on screen
}

// A grant is "Required", with the orange mark and a prominent button, only
// where a configured menu needs it. How to grant (the hint, with the Allow
// button or the command it names) shows only while the grant is missing.
TEST(PermissionAccessCardTest, OnlyAGrantAConfiguredMenuNeedsIsRequired) {
    struct Case {
        const char* what;
        bool needed;
        bool granted;
        const char* status;  // none: no status line
    };
    const Case cases[] = {
        {"needed and missing", true, false, "Required"},
        {"missing, needed by nothing", false, false, nullptr},
        {"needed and granted", true, true, "On"},
        {"granted, needed by nothing", false, true, "On"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Onboarding o;
        o.grant(c.granted, c.granted);
        PermissionsOnboardingWindowController controller{o.localizer, o.monitor, o.desktop.permissions,
                                                         o.desktop.scheduler, [&] { return Grants{c.needed, c.needed}; }};
        controller.present([] {});
        const PermissionAccessCard* card = controller.window()->findChild<PermissionAccessCard*>();
        ASSERT_TRUE(card);
        for (const auto* row : {&card->accessibilityRow(), &card->inputMonitoringRow()}) {
            SCOPED_TRACE(row->title->text().toStdString());
            EXPECT_EQ(row->status->isHidden(), c.status == nullptr);
            if (c.status) {
                EXPECT_EQ(row->status->text(), c.status);
            }
            EXPECT_EQ(row->symbol->colour() == QColor(255, 149, 0), c.needed && !c.granted) << "orange";
            EXPECT_EQ(row->hint->isHidden(), c.granted);
        }
        const auto& ax = card->accessibilityRow();
        EXPECT_EQ(ax.allow->isHidden(), c.granted);
        EXPECT_EQ(ax.allow->style().isProminent, c.needed && !c.granted);
        const auto& input = card->inputMonitoringRow();
        EXPECT_EQ(input.hint->isHidden(), input.command->isHidden()) << "the hint speaks of the command below";
    }
}

// An Allow that switches nothing on says why under its row, and to a screen
// reader on the button that keeps the focus, until a later Allow does or the
// grant comes.
TEST(PermissionAccessCardTest, AnAllowThatSwitchesNothingOnSaysWhyUntilALaterOneDoesOrTheGrantComes) {
    const struct {
        AccessibilityRequestFailure failure;
        L10nKey why;
    } cases[] = {
        {AccessibilityRequestFailure::noSessionBus, L10nKey::accessibilitySwitchNoSessionBus},
        {AccessibilityRequestFailure::notTaken, L10nKey::accessibilitySwitchNotTaken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failure));
        Onboarding o;
        PermissionAccessCard card(o.localizer, o.monitor);
        card.show();
        const auto& ax = card.accessibilityRow();
        const auto heard = [](QWidget* widget, QAccessible::Text kind) {
            return QAccessible::queryAccessibleInterface(widget)->text(kind);
        };
        const auto saysWhy = [&](AppLanguage language) {
            const QString why = LocalizationStore::text(c.why, language);
            return !ax.failure->isHidden() && ax.failure->text() == why &&
                   heard(ax.failure, QAccessible::Name) == why &&
                   heard(ax.allow, QAccessible::Description) == why;
        };
        const auto saysNothing = [&] {
            return ax.failure->isHidden() && heard(ax.allow, QAccessible::Description).isEmpty();
        };
        EXPECT_TRUE(saysNothing()) << "before any Allow";

        o.desktop.permissions->promptFailure = c.failure;
        ax.allow->click();
        EXPECT_TRUE(saysWhy(AppLanguage::english));
        o.monitor.refresh();
        EXPECT_TRUE(saysWhy(AppLanguage::english)) << "a reading that finds the switch still off";
        o.localizer.setLanguage(AppLanguage::russian);
        EXPECT_TRUE(saysWhy(AppLanguage::russian));
        o.localizer.setLanguage(AppLanguage::english);

        o.desktop.permissions->promptFailure = std::nullopt;
        ax.allow->click();
        EXPECT_TRUE(saysNothing()) << "a later Allow that works";

        o.desktop.permissions->promptFailure = c.failure;
        ax.allow->click();
        ASSERT_TRUE(saysWhy(AppLanguage::english));
        o.grant(true, false);
        EXPECT_TRUE(saysNothing()) << "the grant came";
    }
}

// A new home with the default menus: nothing they do needs a grant, so the
// introduction calls nothing required and lets the user continue.
TEST(PermissionsOnboardingTest, WithTheDefaultMenusNothingIsRequiredAndTheButtonReadsContinue) {
    Onboarding o;
    const PieConfiguration defaults = PieConfiguration::defaultConfig();
    PermissionsOnboardingWindowController controller{
        o.localizer, o.monitor, o.desktop.permissions, o.desktop.scheduler,
        [&] { return PermissionNeeds::of(defaults, *o.desktop.permissions); }};
    controller.present([] {});
    const auto* view = controller.window()->findChild<PermissionsOnboardingView*>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->card()->accessibilityRow().status->isHidden());
    EXPECT_TRUE(view->card()->inputMonitoringRow().status->isHidden());
    EXPECT_EQ(view->finishButton()->text(), "Continue");
    EXPECT_TRUE(view->finishButton()->style().isProminent);
}

TEST(PermissionsOnboardingTest, FinishingWritesTheFlagFirstAndRunsTheHandlerOnce) {
    enum class Way { button, closeButton, shell };
    for (const Way way : {Way::button, Way::closeButton, Way::shell}) {
        SCOPED_TRACE(static_cast<int>(way));
        Onboarding o;
        o.grant(true, true);
        int runs = 0;
        bool flagWhenRun = false;
        o.controller.present([&] {
            ++runs;
            flagWhenRun = AppLaunchState::flag(AppLaunchState::hasSeenPermissionIntroKey);
        });
        ASSERT_TRUE(o.controller.window());
        EXPECT_EQ(o.controller.window()->windowTitle(), "Permissions");
        switch (way) {
        case Way::button: o.view()->finishButton()->click(); break;
        case Way::closeButton: o.controller.window()->close(); break;
        case Way::shell: o.controller.finishIfPresented(); break;
        }
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(flagWhenRun);
        EXPECT_FALSE(o.controller.window()->isVisible());
        o.controller.closeAndFinish();
        o.controller.finishIfPresented();
        EXPECT_EQ(runs, 1);
    }
}

TEST(PermissionsOnboardingTest, PresentingTwiceKeepsOneWindowAndOnlyTheNewHandler) {
    Onboarding o;
    int first = 0, second = 0;
    o.controller.present([&] { ++first; });
    QWidget* window = o.controller.window();
    o.controller.present([&] { ++second; });
    EXPECT_EQ(o.controller.window(), window);
    o.controller.closeAndFinish();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(PermissionsOnboardingTest, ButtonReadsSkipUntilBothGrantsThenContinue) {
    Onboarding o;
    o.controller.present([] {});
    DSFieldButton* button = o.view()->finishButton();
    EXPECT_EQ(button->text(), "Skip");
    EXPECT_FALSE(button->style().isProminent);
    o.grant(true, true);
    EXPECT_EQ(button->text(), "Continue");
    EXPECT_TRUE(button->style().isProminent);
}

TEST(PermissionsOnboardingTest, WindowRefitsItsContentWhenTheLanguageChanges) {
    Onboarding switched;
    switched.controller.present([] {});
    QCoreApplication::processEvents();
    switched.localizer.setLanguage(AppLanguage::russian);
    QCoreApplication::processEvents();
    Onboarding fresh;
    fresh.localizer.setLanguage(AppLanguage::russian);
    fresh.controller.present([] {});
    QCoreApplication::processEvents();
    // Longer texts wrap onto more lines; the window grows with them instead of
    // pressing the hint onto the status below it.
    EXPECT_EQ(switched.controller.window()->height(), fresh.controller.window()->height());
    const auto& row = switched.view()->card()->inputMonitoringRow();
    EXPECT_LE(row.hint->geometry().bottom(), row.status->geometry().top());
}

// Why Allow switched nothing on takes a line or two under the row: the
// window grows to hold it instead of laying it over the row's texts.
TEST(PermissionsOnboardingTest, TheWindowMakesRoomForWhyAllowSwitchedNothingOn) {
    Onboarding o;
    o.controller.present([] {});
    QCoreApplication::processEvents();
    QWidget* window = o.controller.window();
    const int before = window->height();
    const auto& ax = o.view()->card()->accessibilityRow();
    o.desktop.permissions->promptFailure = AccessibilityRequestFailure::noSessionBus;
    ax.allow->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ax.failure->isVisible());
    EXPECT_GT(window->height(), before);
    const QRect failure = shownIn(ax.failure, window);
    EXPECT_LE(shownIn(ax.status, window).bottom(), failure.top());
    EXPECT_LE(failure.bottom(), shownIn(o.view()->card()->inputMonitoringRow().title, window).top());
    EXPECT_GE(failure.height(), ax.failure->heightForWidth(failure.width()));
}

// 1440 × 900 with a panel, scaled twice and thrice: the introduction with its
// warning is taller than either, and at thrice as wide as the screen, which
// leaves no room beside it for the scroll bar.
TEST(PermissionsOnboardingTest, OnAScreenSmallerThanItsContentTheWindowFitsAndScrolls) {
    struct Case {
        const char* screen;
        ScreenInfo info;
        bool sideways;
    };
    const Case cases[] = {
        {"scaled twice", {QRectF(0, 0, 720, 450), QRectF(0, 13, 720, 437), 2}, false},
        {"scaled thrice", {QRectF(0, 0, 480, 300), QRectF(0, 9, 480, 291), 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TrayIconHiddenWhileAlive warning;
        Onboarding o;
        o.desktop.screens->setScreens({c.info});
        o.controller.present([] {});
        ASSERT_GT(o.view()->heightForWidth(PermissionsOnboardingView::fixedWidth), c.info.visibleFrame.height()) << "the content fits: nothing to show";
        expectFitsAndScrollsToTheButton(o, c.info.visibleFrame, c.sideways);
    }
}

TEST(PermissionsOnboardingTest, TheWindowFollowsAChangeOfItsScreenWhileShown) {
    TrayIconHiddenWhileAlive warning;
    Onboarding o;
    const ScreenInfo large = o.desktop.screens->screens().front();
    o.controller.present([] {});
    QWidget* window = o.controller.window();
    const QSize whole = window->size();
    EXPECT_EQ(scrollRange(window), QSize(0, 0)) << "a screen that holds it all scrolls nothing";

    const ScreenInfo small{QRectF(0, 0, 720, 450), QRectF(0, 13, 720, 437), 2};
    changeScreen(o, small);
    expectFitsAndScrollsToTheButton(o, small.visibleFrame, false);

    changeScreen(o, large);
    EXPECT_EQ(scrollRange(window), QSize(0, 0)) << "all of it shows again";
    EXPECT_EQ(window->size(), whole);
}

// Switching the desktop's accessibility support on opens every window of the
// session to every program: the window never does it by itself, only the
// user's Allow in it does.
TEST(PermissionsOnboardingTest, SwitchesAccessibilityOnOnlyOnAllowAndAsksForTouchpadAccessAfterAPause) {
    struct Case {
        bool accessibility;
        bool input;
        int requests;
    };
    for (const Case c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 1}, Case{true, true, 0}}) {
        SCOPED_TRACE(c.accessibility * 2 + c.input);
        Onboarding o;
        o.grant(c.accessibility, c.input);
        o.controller.present([] {});
        o.desktop.scheduler->advance(PermissionsOnboardingWindowController::firstPromptDelay - 0.01);
        EXPECT_EQ(o.desktop.permissions->inputMonitoringRequests, 0);
        o.desktop.scheduler->advance(0.01);
        EXPECT_EQ(o.desktop.permissions->inputMonitoringRequests, c.requests);
        o.desktop.scheduler->advance(60);
        EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 0);
        EXPECT_TRUE(o.desktop.permissions->openedPages.isEmpty());
        if (c.accessibility) continue;
        o.view()->card()->accessibilityRow().allow->click();
        EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 1);
    }
}

// Switching the desktop's accessibility support on is the grant itself, and
// lasts: no key pressed at the window as it opens reaches Allow. Return takes
// the default action, which is Continue once it shows; Skip is no default,
// and nothing has the keyboard for Space to press.
TEST(PermissionsOnboardingTest, AKeyAtTheWindowAsItOpensPressesOnlyTheDefault) {
    struct Case {
        const char* what;
        Qt::Key key;
        bool accessibilityNeeded;  // no: the button reads Continue, and Allow is offered all the same
        bool finishes;
    };
    const Case cases[] = {
        {"Return at Continue", Qt::Key_Return, false, true},
        {"Enter at Continue", Qt::Key_Enter, false, true},
        {"Space at Continue", Qt::Key_Space, false, false},
        {"Return at Skip", Qt::Key_Return, true, false},
        {"Space at Skip", Qt::Key_Space, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Onboarding o;
        PermissionsOnboardingWindowController controller{o.localizer, o.monitor, o.desktop.permissions,
                                                         o.desktop.scheduler,
                                                         [&] { return Grants{.accessibility = c.accessibilityNeeded}; }};
        int finished = 0;
        openOnTheKeyboard(controller, [&] { ++finished; });
        const auto* view = controller.window()->findChild<PermissionsOnboardingView*>();
        ASSERT_EQ(view->finishButton()->text(), c.accessibilityNeeded ? "Skip" : "Continue");
        QWidget* keyboard = QApplication::focusWidget();
        ASSERT_TRUE(keyboard);
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(keyboard)) << "starts on a button";

        QTest::keyClick(keyboard, c.key);
        EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 0);
        EXPECT_EQ(finished, c.finishes ? 1 : 0);
    }
}

// A keyboard user reaches Allow by Tab, sees its ring and presses it with
// Space or Return. After a click on Allow the keyboard is on it without a
// ring: Return then takes the default the window shows.
TEST(PermissionsOnboardingTest, TheKeyboardPressesAllowOnlyWhereTheRingShowsIt) {
    Onboarding o;
    // The switch stays off, and Allow with it.
    o.desktop.permissions->promptFailure = AccessibilityRequestFailure::notTaken;
    PermissionsOnboardingWindowController controller{o.localizer, o.monitor, o.desktop.permissions,
                                                     o.desktop.scheduler, [] { return Grants{}; }};
    int finished = 0;
    openOnTheKeyboard(controller, [&] { ++finished; });
    DSFieldButton* allow = controller.window()->findChild<PermissionAccessCard*>()->accessibilityRow().allow;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), allow) << "Allow is the first control";
    QTest::keyClick(allow, Qt::Key_Space);
    EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 1);
    QTest::keyClick(allow, Qt::Key_Return);
    EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 2);
    EXPECT_EQ(finished, 0);

    QTest::mouseClick(allow, Qt::LeftButton);
    EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 3);
    ASSERT_EQ(QApplication::focusWidget(), allow) << "the click leaves the keyboard on it";
    QTest::keyClick(allow, Qt::Key_Return);
    EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 3);
    EXPECT_EQ(finished, 1);
}

// Every control Tab reaches, the warning's button among them, shows a ring
// all around it while the keyboard is on it; none shows one before.
TEST(PermissionsOnboardingTest, EveryControlTheKeyboardReachesShowsItsRing) {
    Onboarding o;
    o.desktop.desktopShell->hasPanelSettings = true;
    QWidget* window = openOnTheKeyboard(o.controller, [] {});
    // Found hidden after the window opened, as the shell finds it.
    TrayIconHiddenWhileAlive warning;
    QCoreApplication::processEvents();
    std::set<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) controls.insert(widget);
    // Allow, the command to copy, the warning's button and Skip.
    ASSERT_EQ(controls.size(), 4u);
    const QWidget* ring = window->findChild<QWidget*>(QStringLiteral("quilletFocusRing"));
    EXPECT_FALSE(ring && ring->isVisible()) << "a ring before the keyboard is on a control";
    const QImage before = window->grab().toImage();
    const QColor accent = DS::Colors::blueAccent(window->palette());

    std::set<QWidget*> ringed;
    for (std::size_t tab = 0; tab < controls.size(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(controls.count(focused)) << focused->metaObject()->className();
        if (ringedAllAround(before, window->grab().toImage(), shownIn(focused, window), accent))
            ringed.insert(focused);
        else
            ADD_FAILURE() << "no ring around " << focused->metaObject()->className() << " \""
                          << focused->accessibleName().toStdString() << "\"";
    }
    EXPECT_EQ(ringed, controls);
}

TEST(PermissionsOnboardingTest, AsksOnlyForAGrantTheConfiguredFeaturesNeed) {
    struct Case {
        Grants needed;
        int requests;
    };
    for (const Case c : {Case{{}, 0}, Case{{.inputMonitoring = true}, 1}, Case{{.accessibility = true}, 0}}) {
        SCOPED_TRACE(c.needed.accessibility * 2 + c.needed.inputMonitoring);
        Onboarding o;
        PermissionsOnboardingWindowController controller{o.localizer, o.monitor, o.desktop.permissions,
                                                         o.desktop.scheduler, [&] { return c.needed; }};
        controller.present([] {});
        o.desktop.scheduler->advance(PermissionsOnboardingWindowController::firstPromptDelay);
        EXPECT_EQ(o.desktop.permissions->accessibilityPrompts, 0);
        EXPECT_EQ(o.desktop.permissions->inputMonitoringRequests, c.requests);
    }
}

}  // namespace
}  // namespace quillet
