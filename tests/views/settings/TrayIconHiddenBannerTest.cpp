/*
 * Tests the notice shown when the desktop does not place the tray icon, in both windows that carry
 * it. The first tests put it in the settings view with a status object of their own; the others
 * use the onboarding window, which follows the shared status and so has to be given a known one
 * first and left without a problem at the end. In each case a problem set on the status makes the
 * banner appear and clearing it makes the banner go, and the tests check texts, button and the
 * room it takes in the layout.
 */
#include "views/settings/TrayIconHiddenBanner.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "models/AppLanguage.h"
#include "platform/fake/FakeDesktop.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/PermissionsMonitor.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "support/SettingsHarness.h"
#include "views/design/DS.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/GlyphLabel.h"
#include "views/panes/SettingsPane.h"
#include "views/settings/PermissionAccessCard.h"
#include "views/settings/PermissionsOnboardingView.h"
#include "views/settings/PermissionsOnboardingWindowController.h"
#include "views/settings/SettingsView.h"
#include "views/settings/WindowLayoutDirection.h"

namespace quillet {
namespace {

using Problem = TrayIconStatus::Problem;

// The banner in the settings window's detail column, over a detail pane.
struct BannerFixture : ::testing::Test {
    BannerFixture() {
        // The banner is given only a localizer and a status, while its button depends on the
        // desktop's shell. The fake desktop is therefore installed before the view makes the
        // banner.
        desktop.install();
        SettingsView::Panes panes;
        panes.banner = [this](LocalizationStore& localizer) -> QWidget* {
            // The view receives the widget; the fixture only keeps the pointer for the tests to
            // look at.
            banner = new TrayIconHiddenBanner(localizer, status);
            return banner;
        };
        view = std::make_unique<SettingsView>(*h.state, *h.localizer, panes);
        // The view is the window here, and the window takes the direction.
        WindowLayoutDirection::follow(view.get(), *h.localizer);
        view->resize(1000, 600);
        view->show();
    }
    // Where the detail pane starts in its column, once the layout has run.
    int detailTop() const { return view->detail()->mapTo(view->detailColumn(), QPoint()).y(); }
    QString text(L10nKey key) const { return h.localizer->text(key); }

    // The view is declared last and so destroyed first, while the status and localizer its banner
    // was given still exist.
    FakeDesktop desktop;
    TrayIconStatus status;
    testing::SettingsHarness h;
    TrayIconHiddenBanner* banner = nullptr;
    std::unique_ptr<SettingsView> view;
};

// The button opens the panel's settings, so it is there only where the
// desktop has a command for them.
TEST_F(BannerFixture, TheProblemHasItsTextsAndTheButtonOnlyWhereTheDesktopHasPanelSettings) {
    // The picture's name also labels the case in a failure message; it is null where there is no
    // banner to save.
    struct Case {
        std::optional<Problem> problem;
        bool panelSettings;
        L10nKey explanation;
        bool button;
        const char* picture;
    };
    const Case cases[] = {
        {Problem::notPlacedBySystem, true, L10nKey::trayIconNotAllowed, true, "settings-banner-not-placed.png"},
        {Problem::notPlacedBySystem, false, L10nKey::trayIconNotAllowed, false,
         "settings-banner-not-placed-no-panel-settings.png"},
        {std::nullopt, true, L10nKey::trayIconNotAllowed, false, nullptr},
    };
    // Each case follows the one before while the banner is on screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture ? c.picture : "none");
        // Set before the status, so the banner finds the new value when it is told of the problem.
        // The second case repeats the problem of the first and changes only this, and the button
        // still has to go.
        desktop.desktopShell->hasPanelSettings = c.panelSettings;
        status.setProblem(c.problem);
        if (!c.problem) {
            // isHidden() asks about the banner itself, so it cannot be true merely because a
            // parent is not shown.
            EXPECT_TRUE(banner->isHidden());
            EXPECT_TRUE(testing::eventually([&] { return detailTop() == 0; })) << "the margin stays behind";
            // Skips the checks of a visible banner, and keeps the null picture name away from
            // artifactPath().
            continue;
        }
        ASSERT_TRUE(banner->isVisible());
        EXPECT_EQ(banner->title()->text(), text(L10nKey::trayIconHiddenTitle));
        EXPECT_EQ(banner->explanation()->text(), text(c.explanation));
        EXPECT_EQ(banner->button()->isVisible(), c.button);
        EXPECT_EQ(banner->button()->text(), text(L10nKey::openPanelSettings));
        // The explanation takes its lines, then the banner grows to hold them.
        EXPECT_TRUE(testing::eventually([&] {
            const DSLabel* explanation = banner->explanation();
            return explanation->height() == explanation->heightForWidth(explanation->width()) &&
                   banner->height() >= banner->sizeHint().height() && detailTop() == banner->height();
        }));
        if (c.button) {
            EXPECT_GE(banner->button()->width(), banner->button()->sizeHint().width());
        }
        // The box lies inside its margins, at the top of the column.
        const QWidget* row = banner->title()->parentWidget();
        EXPECT_EQ(row->geometry().topLeft(), QPoint(DS::Metrics::spacingL, DS::Metrics::spacingS));
        // QRect::right() is the last column inside the box, hence the - 1. In a banner 700 wide
        // with a margin of 16, it is 700 - 1 - 16 = 683.
        EXPECT_EQ(row->geometry().right(), banner->width() - 1 - DS::Metrics::spacingL);
        EXPECT_TRUE(banner->grab().save(testing::artifactPath(c.picture)));
    }
}

TEST_F(BannerFixture, FollowsTheLanguageAndTheButtonOpensThePanelSettings) {
    desktop.desktopShell->hasPanelSettings = true;
    status.setProblem(Problem::notPlacedBySystem);
    // The language changes while the banner is already on screen, so its texts have to be set
    // again and not only when it is made. The expected ones are looked up for the language by
    // name, apart from the localizer in use.
    h.localizer->setLanguage(AppLanguage::german);
    EXPECT_EQ(banner->explanation()->text(), LocalizationStore::text(L10nKey::trayIconNotAllowed, AppLanguage::german));
    EXPECT_EQ(banner->button()->text(), LocalizationStore::text(L10nKey::openPanelSettings, AppLanguage::german));
    h.localizer->setLanguage(AppLanguage::arabic);
    // The banner takes its direction from the window, which the fixture made follow the localizer.
    EXPECT_EQ(banner->layoutDirection(), Qt::RightToLeft);

    banner->button()->click();
    // Opening the settings is counted by the fake shell and leaves the status alone, so the
    // problem still stands and the banner with it.
    EXPECT_EQ(desktop.desktopShell->panelSettingsOpened, 1);
    EXPECT_TRUE(banner->isVisible()) << "only the shell's next check removes it";
}

TEST(TrayIconHiddenBannerTest, TheOnboardingWindowMakesRoomForItAndSpansItOverThePaddedWidth) {
    FakeDesktop desktop;
    desktop.install();
    LocalizationStore localizer(AppLanguage::english);
    PermissionsMonitor monitor(desktop.permissions, desktop.scheduler);
    // The status is shared by the whole process, so whatever an earlier test left is cleared
    // before the window is first measured.
    TrayIconStatus::shared().setProblem(std::nullopt);
    PermissionsOnboardingWindowController controller(localizer, monitor, desktop.permissions, desktop.scheduler);
    controller.present([] {});
    QWidget* window = controller.window();
    auto* view = window->findChild<PermissionsOnboardingView*>();
    // The height without a banner, which the window must exceed while the notice shows and return
    // to exactly afterwards.
    const int plainHeight = window->height();

    TrayIconStatus::shared().setProblem(Problem::notPlacedBySystem);
    TrayIconHiddenBanner* banner = view->banner();
    EXPECT_TRUE(banner->isVisible());
    // Checked without waiting, so the window has to grow as soon as the status changes.
    EXPECT_GE(window->height(), plainHeight + banner->height());
    const QWidget* row = banner->title()->parentWidget();
    // The banner's box is nested deeper than the card, so its corner is mapped to the view before
    // the two left edges are compared.
    EXPECT_EQ(row->mapTo(view, QPoint()).x(), view->card()->x());
    EXPECT_EQ(row->width(), view->card()->width());

    // Also leaves the shared status clear for the tests that follow.
    TrayIconStatus::shared().setProblem(std::nullopt);
    EXPECT_EQ(window->height(), plainHeight) << "no gap is left where the banner was";
}

// However long the words of a language make the notice, and whether its
// button goes beside the texts or below them, the warning symbol stands
// beside the texts in the first-run window as in the settings window.
TEST(TrayIconHiddenBannerTest, TheFirstRunWindowsNoticeShowsItsSymbolInEveryLanguage) {
    FakeDesktop desktop;
    desktop.install();
    desktop.desktopShell->hasPanelSettings = true;
    PermissionsMonitor monitor(desktop.permissions, desktop.scheduler);
    // Set before any window is made, so each one opens with the notice already in it, unlike the
    // test above where it appears later.
    TrayIconStatus::shared().setProblem(Problem::notPlacedBySystem);
    for (const auto& [language, code] : RawValues<AppLanguage>::table) {
        SCOPED_TRACE(std::string(code));
        // Made anew for each language and declared before the controller, so it outlives the
        // window that uses it.
        LocalizationStore localizer(language);
        PermissionsOnboardingWindowController controller(localizer, monitor, desktop.permissions, desktop.scheduler);
        controller.present([] {});
        auto* view = controller.window()->findChild<PermissionsOnboardingView*>();
        ASSERT_TRUE(view);
        TrayIconHiddenBanner* banner = view->banner();
        ASSERT_TRUE(banner->isVisible());
        // Title, texts and symbol may have different parents, so all are mapped to the banner
        // before they are compared.
        const auto placed = [banner](const QWidget* widget) {
            return QRect(widget->mapTo(banner, QPoint()), widget->size());
        };
        const QRect box = placed(banner->title()->parentWidget());
        const QRect symbol = placed(banner->symbol());
        EXPECT_TRUE(banner->symbol()->isVisible());
        // A symbol squeezed to no size would overlap nothing, and the checks below would pass
        // without it being seen.
        EXPECT_FALSE(symbol.isEmpty());
        EXPECT_TRUE(box.contains(symbol));
        // The casts give the three widgets one common type, which the braced list needs.
        for (const QWidget* beside : {static_cast<const QWidget*>(banner->title()),
                                      static_cast<const QWidget*>(banner->explanation()),
                                      static_cast<const QWidget*>(banner->button())})
            EXPECT_FALSE(placed(beside).intersects(symbol)) << beside->metaObject()->className();
        controller.window()->close();
    }
    TrayIconStatus::shared().setProblem(std::nullopt);
}

}  // namespace
}  // namespace quillet
