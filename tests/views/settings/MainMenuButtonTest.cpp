#include "views/settings/MainMenuButton.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTest>

#include "models/AppLanguage.h"
#include "platform/fake/FakeDesktop.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/TrayIconStatus.h"
#include "support/Artifacts.h"
#include "support/Eventually.h"
#include "support/SettingsHarness.h"
#include "views/design/DS.h"
#include "views/design/FocusOrder.h"
#include "views/design/ToolbarButton.h"
#include "views/panes/SettingsPane.h"
#include "views/settings/SettingsView.h"
#include "views/settings/TrayIconHiddenBanner.h"
#include "views/settings/WindowLayoutDirection.h"

namespace quillet {
namespace {

using Problem = TrayIconStatus::Problem;

// The settings window's content with the tray banner and the main menu's
// button, whose menu holds About and Quit.
struct MainMenuButtonFixture : ::testing::Test {
    MainMenuButtonFixture() {
        desktop.install();
        about.setText(QStringLiteral("About Quillet"));
        separator.setSeparator(true);
        quit.setText(QStringLiteral("Quit Quillet"));
        quit.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QObject::connect(&quit, &QAction::triggered, [this] { ++quits; });
        SettingsView::Panes panes;
        panes.banner = [this](LocalizationStore& localizer) -> QWidget* {
            banner = new TrayIconHiddenBanner(localizer, status);
            return banner;
        };
        panes.mainMenu = [this](LocalizationStore& localizer) -> QWidget* {
            holder = new MainMenuButton(localizer, status, [this] { return QList<QAction*>{&about, &separator, &quit}; });
            return holder;
        };
        view = std::make_unique<SettingsView>(*h.state, *h.localizer, panes);
        // The view is the window here, and the window takes the direction.
        WindowLayoutDirection::follow(view.get(), *h.localizer);
        // Within the test's screen, which holds the menu.
        view->resize(780, 560);
        view->show();
    }
    ~MainMenuButtonFixture() override {
        if (QMenu* open = button()->openMenu()) delete open;
    }

    ToolbarButton* button() const { return holder->button(); }
    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(button()); }
    int detailTop() const { return view->detail()->mapTo(view->detailColumn(), QPoint()).y(); }
    // The button's square in the view, without the room it grows into.
    QRect square() const {
        const int margin = ToolbarButton::growthMargin;
        return QRect(button()->mapTo(view.get(), QPoint()), button()->size()).adjusted(margin, margin, -margin, -margin);
    }

    FakeDesktop desktop;
    TrayIconStatus status;
    testing::SettingsHarness h;
    QAction about, separator, quit;
    int quits = 0;
    TrayIconHiddenBanner* banner = nullptr;
    MainMenuButton* holder = nullptr;
    std::unique_ptr<SettingsView> view;
};

// The tray that goes and comes back: the button stands at the top trailing
// corner beside the banner while no tray icon shows, and leaves no gap
// where it was once one does.
TEST_F(MainMenuButtonFixture, ShowsOnlyWhileNoTrayIconShowsAtTheTopTrailingCorner) {
    EXPECT_TRUE(holder->isHidden());
    EXPECT_TRUE(testing::eventually([&] { return detailTop() == 0; }));

    for (const AppLanguage language : {AppLanguage::english, AppLanguage::arabic}) {
        SCOPED_TRACE(int(language));
        h.localizer->setLanguage(language);
        status.setProblem(Problem::notPlacedBySystem);
        ASSERT_TRUE(button()->isVisible());
        EXPECT_TRUE(testing::eventually([&] { return square().top() == DS::Metrics::spacingS; })) << square().top();
        const QRect box(banner->mapTo(view.get(), QPoint()), banner->size());
        if (language == AppLanguage::arabic) {
            EXPECT_EQ(square().left(), view->detailColumn()->x() + DS::Metrics::spacingL);
            EXPECT_GT(box.left(), square().right());
        } else {
            EXPECT_EQ(square().right(), view->width() - 1 - DS::Metrics::spacingL);
            EXPECT_LT(box.right(), square().left());
        }
        EXPECT_TRUE(view->grab().save(testing::artifactPath(
            QStringLiteral("settings-main-menu-button-%1.png").arg(language == AppLanguage::arabic ? "rtl" : "ltr"))));

        status.setProblem(std::nullopt);
        EXPECT_TRUE(holder->isHidden());
        EXPECT_TRUE(testing::eventually([&] { return detailTop() == 0; })) << "the row stays behind";
    }

    // Without the banner it keeps its corner.
    status.setProblem(Problem::notPlacedBySystem);
    h.localizer->setLanguage(AppLanguage::english);
    banner->hide();
    EXPECT_TRUE(testing::eventually([&] { return square().right() == view->width() - 1 - DS::Metrics::spacingL; }));
}

// A screen reader hears a button named "Menu" in the interface language,
// with a menu it can open, and Tab stops at it.
TEST_F(MainMenuButtonFixture, IsAMenuButtonNamedMenuInEveryLanguageThatTabReaches) {
    status.setProblem(Problem::notPlacedBySystem);
    ASSERT_TRUE(button()->isVisible());
    for (const auto& [language, raw] : RawValues<AppLanguage>::table) {
        h.localizer->setLanguage(language);
        const QString name = LocalizationStore::text(L10nKey::menu, language);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(accessible()->text(QAccessible::Name), name);
        EXPECT_EQ(button()->toolTip(), name);
    }
    EXPECT_EQ(LocalizationStore::text(L10nKey::menu, AppLanguage::english), "Menu");
    EXPECT_EQ(accessible()->role(), QAccessible::ButtonMenu);
    EXPECT_TRUE(accessible()->state().hasPopup);
    const QStringList actions = accessible()->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::showMenuAction()));
    const auto stops = FocusOrder::tabStops(view.get());
    EXPECT_NE(std::find(stops.begin(), stops.end(), button()), stops.end());
}

// Opened by a click, by the keyboard or by a screen reader, the menu holds
// the actions given, with their keys; an entry chosen runs and the menu
// goes, also when a screen reader chooses it, which closes no menu itself.
TEST_F(MainMenuButtonFixture, OpensTheActionsGivenAndAChosenOneRunsAndClosesTheMenu) {
    status.setProblem(Problem::notPlacedBySystem);
    const std::function<void()> opens[] = {
        [&] { QTest::mouseClick(button(), Qt::LeftButton); },
        [&] {
            button()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button(), Qt::Key_Space);
        },
        [&] { accessible()->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction()); },
    };
    int expectedQuits = 0;
    for (const auto& open : opens) {
        open();
        QPointer<QMenu> menu = button()->openMenu();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->actions(), (QList<QAction*>{&about, &separator, &quit}));
        // Below the button, hanging from its trailing edge.
        const QRect shown = menu->geometry();
        const QRect below(button()->mapToGlobal(QPoint()), button()->size());
        EXPECT_GE(shown.top(), below.bottom() - ToolbarButton::growthMargin);
        EXPECT_EQ(shown.right(), below.right() - ToolbarButton::growthMargin);

        // A pop-up is no child of the application's: a screen reader finds
        // it under the button.
        ASSERT_GE(accessible()->childCount(), 1);
        QAccessibleInterface* menuAccessible = accessible()->child(accessible()->childCount() - 1);
        ASSERT_TRUE(menuAccessible);
        EXPECT_EQ(menuAccessible->object(), menu.data());
        EXPECT_EQ(accessible()->indexOfChild(menuAccessible), accessible()->childCount() - 1);
        QAccessibleInterface* quitEntry = menuAccessible->child(2);
        ASSERT_TRUE(quitEntry);
        EXPECT_EQ(quitEntry->text(QAccessible::Name), "Quit Quillet");
        quitEntry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(quits, ++expectedQuits);
        EXPECT_TRUE(testing::eventually([&] { return !menu || !menu->isVisible(); })) << "the menu stays open";
        EXPECT_EQ(accessible()->childCount(), 0);
        EXPECT_EQ(about.parent(), nullptr) << "the actions stay their owner's";
    }
}

}  // namespace
}  // namespace quillet
