#include "views/settings/SettingsWindowController.h"

#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "extensions/WindowMessages.h"
#include "models/json/Json.h"
#include "platform/Platform.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeScheduler.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsState.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/PermissionsMonitor.h"
#include "support/DefaultSansFont.h"
#include "support/Eventually.h"
#include "support/FakeSettingsFileDialogs.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/OwnMenus.h"
#include "views/settings/AppearanceDrawerLayer.h"
#include "views/settings/BackupResultSheet.h"
#include "views/appearance/SteppedSlider.h"
#include "views/design/DSFieldButton.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/panes/SettingsPane.h"
#include "views/settings/PermissionsOnboardingWindowController.h"
#include "views/settings/SettingsSidebarView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SettingsWindowGeometry.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarPreferencesBar.h"
#include "views/settings/SidebarRenameField.h"

namespace quillet {
namespace {

std::size_t menusOnDisk(const ConfigManager& config) {
    QFile file(config.configPath());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return PieConfiguration::fromJson(json::parse(file.readAll())).menus.size();
}

// The window shows the menu editor, whose wheel preview animates, ticks and
// copies through the installed platform.
struct SettingsWindowControllerTest : ::testing::Test {
    void SetUp() override { desktop.install(); }
    void TearDown() override { Platform::uninstall(); }

    // The store with two menus of the user's own added; their ids.
    std::vector<QUuid> addAlphaAndBeta(ConfigManager& config) {
        PieConfiguration configuration = config.configuration();
        const std::vector<QUuid> ids = testing::addOwnMenus(configuration, {"Alpha", "Beta"});
        config.save(configuration);
        return ids;
    }
    // A window shown, past its later turn.
    std::unique_ptr<SettingsWindowController> shownWindow(ConfigManager& config, LocalizationStore& localizer) {
        auto controller = std::make_unique<SettingsWindowController>(localizer, config, desktop.scheduler, [](QWidget*) {
            return std::make_shared<testing::FakeSettingsFileDialogs>();
        });
        controller->show();
        desktop.scheduler->runPending();
        return controller;
    }

    // The window active at a size smaller than its content both ways, as a
    // screen too small for the smallest window leaves it: the content is
    // held at the window's smallest height, which its panes' own scrolling
    // would otherwise let it go below.
    QWidget* squeezedWindow(SettingsWindowController& controller) {
        QWidget* window = controller.window();
        controller.view()->setMinimumHeight(int(SettingsWindowGeometry::smallestContentSize.height()));
        QApplication::setActiveWindow(window);
        desktop.scheduler->runPending();
        window->setFixedSize(500, 320);
        return window;
    }

    FakeDesktop desktop;
};

TEST(SettingsWindowGeometryTest, SizeFollowsTheScreenWithinItsLimits) {
    using SettingsWindowGeometry::fixedContentSize;
    EXPECT_EQ(fixedContentSize(QRectF(0, 0, 1000, 700)), QSizeF(904, 604));
    EXPECT_EQ(fixedContentSize(QRectF(0, 0, 1600, 1000)), QSizeF(1120, 760));
    EXPECT_EQ(fixedContentSize(QRectF(0, 0, 700, 560)), QSizeF(640, 520));
    EXPECT_EQ(fixedContentSize(std::nullopt), QSizeF(1120, 760));
}

// A screen smaller than the smallest window, as 1440 × 900 pixels scaled
// twice leave, gets a window whose frame fits it, with room for the scroll
// bar beside what scrolls where the screen has it. Content whose panes
// scroll, laid out lower than the smallest window, needs no such room
// until the window is lower than that.
TEST(SettingsWindowGeometryTest, AWindowNeverOutgrowsItsScreen) {
    struct Case {
        QRectF visible;
        QMarginsF frame;
        QSizeF expected;
        QSizeF leastContent = SettingsWindowGeometry::smallestContentSize;
    };
    const QMarginsF titled(1, 20, 1, 1);
    const Case cases[] = {
        {QRectF(0, 0, 720, 450), titled, {654, 429}},
        {QRectF(0, 0, 720, 450), {}, {654, 450}},
        {QRectF(0, 0, 700, 560), titled, {640, 520}},
        {QRectF(0, 0, 650, 1000), titled, {640, 760}},
        {QRectF(0, 0, 600, 1000), titled, {598, 760}},
        {QRectF(0, 0, 600, 540), titled, {598, 519}},
        {QRectF(0, 0, 400, 300), titled, {398, 279}},
        {QRectF(0, 0, 1600, 1000), titled, {1120, 760}},
        {QRectF(0, 0, 720, 450), titled, {640, 429}, {640, 197}},
        {QRectF(0, 0, 720, 150), titled, {654, 129}, {640, 197}},
        {QRectF(0, 0, 600, 450), titled, {598, 429}, {640, 197}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.visible.width() << "x" << c.visible.height() << " framed "
                                          << c.frame.top() << " content from " << c.leastContent.height());
        EXPECT_EQ(SettingsWindowGeometry::fixedContentSize(c.visible, c.frame, 14, c.leastContent), c.expected);
    }
}

TEST(SettingsWindowGeometryTest, AFrameNeedsMoreThan80PointsOnAScreen) {
    using SettingsWindowGeometry::isFrameVisibleOnAnyScreen;
    const std::vector<QRectF> screens{QRectF(0, 0, 1000, 800)};
    EXPECT_FALSE(isFrameVisibleOnAnyScreen(QRectF(920, 0, 400, 400), screens));
    EXPECT_FALSE(isFrameVisibleOnAnyScreen(QRectF(0, 720, 400, 400), screens));
    EXPECT_TRUE(isFrameVisibleOnAnyScreen(QRectF(919, 719, 400, 400), screens));
    EXPECT_FALSE(isFrameVisibleOnAnyScreen(QRectF(0, 0, 400, 400), {}));
}

TEST_F(SettingsWindowControllerTest, OneWindowHiddenOnCloseAndTitledInTheLanguage) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [] { return 800000000.0; });
    LocalizationStore localizer(AppLanguage::english);
    localizer.follow(config);
    auto scheduler = std::make_shared<FakeScheduler>();
    SettingsWindowController controller(localizer, config, scheduler);
    EXPECT_FALSE(controller.window());
    controller.show();
    controller.show();
    scheduler->runPending();
    QWidget* window = controller.window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Quillet — Settings");
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    window->close();
    EXPECT_FALSE(window->isVisible());
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());

    PieConfiguration russian = config.configuration();
    russian.language = AppLanguage::russian;
    config.save(russian);
    scheduler->runPending();
    EXPECT_EQ(window->windowTitle(), LocalizationStore::text(L10nKey::settingsWindowTitle, AppLanguage::russian));
}

// In a window smaller than its content, the controls the keyboard goes to
// are scrolled into view, the last of the sidebar included.
TEST_F(SettingsWindowControllerTest, AWindowSmallerThanItsContentScrollsToWhatTheKeyboardReaches) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [] { return 800000000.0; });
    LocalizationStore localizer(AppLanguage::english);
    const auto controller = shownWindow(config, localizer);
    QWidget* window = squeezedWindow(*controller);
    for (const char* const name : {"New menu", "Preferences"}) {
        SCOPED_TRACE(name);
        QWidget* focused = nullptr;
        for (int tab = 0; tab < 200 && !(focused && focused->accessibleName() == name); ++tab) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
            focused = QApplication::focusWidget();
        }
        ASSERT_TRUE(focused && focused->accessibleName() == name) << "never reached by Tab";
        const QRect shown(focused->mapTo(window, QPoint()), focused->size());
        EXPECT_TRUE(window->rect().contains(shown))
            << "at " << shown.x() << "," << shown.y() << " in a window of " << window->width() << "x"
            << window->height();
    }
}

// In a window smaller than its content, whatever moves the focus scrolls
// the window to the control it reaches: the sidebar's own keys to a row the
// list shows below the window's visible part, a control focused from
// outside (as a screen reader's focus action does), a click on a row half
// out of view, once the button is up. A control that shows whole, even
// against the edge, leaves the window where it is.
TEST_F(SettingsWindowControllerTest, AWindowSmallerThanItsContentScrollsToWhateverMovesTheFocus) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [] { return 800000000.0; });
    PieConfiguration configuration = config.configuration();
    QStringList names;
    for (int i = 1; i <= 20; ++i) names << QStringLiteral("Menu %1").arg(i);
    const std::vector<QUuid> own = testing::addOwnMenus(configuration, names);
    config.save(configuration);
    LocalizationStore localizer(AppLanguage::english);
    const auto controller = shownWindow(config, localizer);
    QWidget* window = squeezedWindow(*controller);
    QScrollArea* area = nullptr;
    for (QScrollArea* each : window->findChildren<QScrollArea*>())
        if (each->widget() && each->widget()->isAncestorOf(controller->view())) area = each;
    ASSERT_TRUE(area);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the window shows all of its content";
    auto* sidebar = static_cast<SettingsSidebarView*>(controller->view()->sidebar());
    const auto placeIn = [area](const QWidget* widget) {
        return QRect(widget->mapTo(area->viewport(), QPoint()), widget->size());
    };
    const auto named = [window](const QString& name) -> QWidget* {
        for (QWidget* each : window->findChildren<QWidget*>())
            if (each->accessibleName() == name && each->focusPolicy() != Qt::NoFocus) return each;
        return nullptr;
    };
    const auto press = [](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };
    // As a screen reader's focus action, or the code, gives it: past any key
    // or click.
    const auto focusFromOutside = [&named] { named("Preferences")->setFocus(Qt::OtherFocusReason); };

    struct Case {
        const char* name;
        // From the first row of the sidebar with the window scrolled to the
        // top: where the window is scrolled before the focus moves.
        std::function<void()> scroll;
        std::function<void()> moveFocus;
        bool scrolls;
    };
    const Case cases[] = {
        {"End in the sidebar", [] {}, [&] { press(Qt::Key_End); }, true},
        {"Down in the sidebar to the first row below the window's visible part", [] {},
         [&] {
             // Measured in the content, wherever the window has scrolled.
             const auto bottomInContent = [area](const QWidget* widget) {
                 return widget->mapTo(area->widget(), QPoint(0, widget->height() - 1)).y();
             };
             const int shownBottom = area->viewport()->height() - 1;
             for (int step = 0; step < 40 && bottomInContent(QApplication::focusWidget()) <= shownBottom; ++step)
                 press(Qt::Key_Down);
             ASSERT_GT(bottomInContent(QApplication::focusWidget()), shownBottom);
         },
         true},
        {"a control out of view focused from outside", [] {}, focusFromOutside, true},
        {"a click on a row half out of view, once the button is released", [] {},
         [&] {
             const int shownBottom = area->viewport()->height() - 1;
             QWidget* halfShown = nullptr;
             for (const QUuid& id : own)
                 if (SidebarMenuRow* row = sidebar->menuRow(id);
                     row && placeIn(row->selectButton()).top() < shownBottom && placeIn(row->selectButton()).bottom() > shownBottom)
                     halfShown = row->selectButton();
             ASSERT_TRUE(halfShown);
             const QPoint onShownPart = halfShown->mapTo(window, QPoint(halfShown->width() / 2, 2));
             const int held = bar->value();
             QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, onShownPart);
             ASSERT_EQ(QApplication::focusWidget(), halfShown);
             EXPECT_EQ(bar->value(), held) << "moved under the held button";
             QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, onShownPart);
             EXPECT_TRUE(testing::eventually([&] { return bar->value() != held; }));
         },
         true},
        {"a control whole against the edge focused from outside",
         [&] {
             const int bottom = placeIn(named("Preferences")).bottom();
             bar->setValue(bar->value() + bottom - (area->viewport()->height() - 1));
             ASSERT_TRUE(area->viewport()->rect().contains(placeIn(named("Preferences"))));
         },
         focusFromOutside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUuid main = config.configuration().menus.front().id;
        controller->view()->state().setSelectedMenuId(main);
        ASSERT_TRUE(sidebar->menuRow(main));
        sidebar->menuRow(main)->selectButton()->setFocus(Qt::OtherFocusReason);
        bar->setValue(0);
        QWidget* first = QApplication::focusWidget();
        ASSERT_TRUE(first);
        c.scroll();
        const int before = bar->value();
        c.moveFocus();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && focused != first) << "the focus stayed";
        EXPECT_TRUE(area->viewport()->rect().contains(placeIn(focused)))
            << "at " << placeIn(focused).y() << " to " << placeIn(focused).bottom() << " in a view "
            << area->viewport()->height() << " high";
        if (c.scrolls)
            EXPECT_NE(bar->value(), before);
        else
            EXPECT_EQ(bar->value(), before);
    }
}

// On a screen smaller than the smallest window, as 1440 × 900 pixels at
// the desktop's scale 2 leave, the window fits the screen and each pane
// scrolls what it holds on its own: a line across the window meets no more
// than one vertical scroll bar in each, none of the window's own, and the
// sidebar's preferences row shows without anything scrolled. German, with
// DejaVu Sans, has the longest texts there.
TEST_F(SettingsWindowControllerTest, OnAScreenSmallerThanTheWindowEachPaneScrollsOnItsOwn) {
    if (!testing::isInstalled(testing::dejaVuSans)) GTEST_SKIP() << "DejaVu Sans is not installed";
    if (!testing::takesDefaultSans(testing::dejaVuSans)) {
        // Qt takes the screen's scale only as it starts.
        QTemporaryDir screens;
        QFile file(screens.filePath(QStringLiteral("screens.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"screens": [{"name": "scaled", "x": 0, "y": 0, "width": 1440, "height": 900,
                                   "logicalDpi": 192, "logicalBaseDpi": 96}]})");
        file.close();
        return testing::rerunThisTest(testing::dejaVuSans,
                                      {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + file.fileName()});
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->devicePixelRatio(), 2);
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [] { return 800000000.0; });
    PieConfiguration configuration = config.configuration();
    configuration.language = AppLanguage::german;
    QStringList names;
    for (int i = 1; i <= 12; ++i) names << QStringLiteral("Menü %1").arg(i);
    testing::addOwnMenus(configuration, names);
    config.save(configuration);
    LocalizationStore localizer(AppLanguage::german);
    const auto controller = shownWindow(config, localizer);
    QWidget* window = controller->window();
    QApplication::setActiveWindow(window);
    SettingsView* view = controller->view();
    auto* sidebar = static_cast<SettingsSidebarView*>(view->sidebar());
    QScrollArea* outer = nullptr;
    for (QScrollArea* each : window->findChildren<QScrollArea*>())
        if (each->widget() && each->widget()->isAncestorOf(view)) outer = each;
    ASSERT_TRUE(outer);
    // Until where every widget lies stops changing over a few turns: a scroll
    // area fits what it holds on a turn of its own.
    const auto settle = [&] {
        const auto places = [window] {
            std::vector<std::pair<QRect, bool>> found;
            for (const QWidget* widget : window->findChildren<QWidget*>())
                found.emplace_back(widget->geometry(), widget->isVisibleTo(window));
            return found;
        };
        int stillTurns = 0;
        return testing::eventually([&] {
            const auto before = places();
            desktop.scheduler->runPending();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            stillTurns = places() == before ? stillTurns + 1 : 0;
            return stillTurns == 3;
        });
    };
    const auto placed = [window](const QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint()), widget->size());
    };

    struct Page {
        const char* name;
        std::function<void()> show;
    };
    const Page pages[] = {
        {"the Main menu", [&] { view->state().setSelectedMenuId(config.configuration().menus.front().id); }},
        {"the preferences", [&] { view->state().setShowingPreferencesPane(true); }},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        page.show();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(QRect(screen->availableGeometry()).contains(window->frameGeometry()));
        EXPECT_EQ(outer->verticalScrollBar()->value(), 0);
        for (const int y : {window->height() / 4, window->height() / 2, window->height() * 3 / 4}) {
            SCOPED_TRACE(::testing::Message() << "across y " << y);
            std::map<const QWidget*, int> barsIn;
            for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
                if (bar->orientation() != Qt::Vertical || !bar->isVisibleTo(window)) continue;
                const QRect shown = placed(bar).intersected(window->rect());
                if (shown.isEmpty() || y < shown.top() || y > shown.bottom()) continue;
                const QWidget* pane = sidebar->isAncestorOf(bar) ? static_cast<const QWidget*>(sidebar)
                                      : view->detailColumn()->isAncestorOf(bar) ? view->detailColumn()
                                                                                 : window;
                ++barsIn[pane];
            }
            EXPECT_EQ(barsIn[window], 0) << "the window scrolls beside its panes";
            // The list of twelve menus and more is longer than the sidebar
            // leaves it above its bars: the sidebar scrolls it itself.
            const QRect list = placed(sidebar->findChild<QScrollArea*>());
            EXPECT_EQ(barsIn[sidebar], y >= list.top() && y <= list.bottom() ? 1 : 0);
            EXPECT_LE(barsIn[view->detailColumn()], 1);
        }
        const QRect preferences = placed(sidebar->systemPreferencesBar()->button());
        EXPECT_TRUE(window->rect().contains(preferences) &&
                    QRect(outer->viewport()->mapTo(window, QPoint()), outer->viewport()->size()).contains(preferences))
            << "the preferences row at " << preferences.y() << " to " << preferences.bottom() << " in a window "
            << window->height() << " high";
    }
}

TEST_F(SettingsWindowControllerTest, CtrlWClosesTheWindowAndTheDrawerMovesAsTheDesktopAsks) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [] { return 800000000.0; });
    LocalizationStore localizer(AppLanguage::english);
    auto scheduler = std::make_shared<FakeScheduler>();
    SettingsWindowController controller(localizer, config, scheduler);
    controller.show();
    scheduler->runPending();
    QWidget* window = controller.window();
    QApplication::setActiveWindow(window);
    scheduler->runPending();
    SettingsState& state = controller.view()->state();
    state.setSelectedMenuId(config.configuration().menus.front().id);

    // The desktop asks for less motion: the drawer is there at once.
    desktop.displayAccessibility->setOptions({true, false});
    state.setShowAppearancePanel(true);
    ASSERT_TRUE(controller.view()->drawer());
    EXPECT_EQ(controller.view()->drawer()->offset(), 0);
    state.setShowAppearancePanel(false);
    EXPECT_FALSE(controller.view()->drawer()->isVisible());
    // And then for motion again: it slides.
    desktop.displayAccessibility->setOptions({false, false});
    state.setShowAppearancePanel(true);
    EXPECT_LT(controller.view()->drawer()->offset(), 0);

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SettingsWindowControllerTest, APendingEditIsWrittenWhenTheWindowClosesAndWhenTheProgramQuits) {
    QTemporaryDir folder;
    auto scheduler = std::make_shared<FakeScheduler>();
    ConfigManager config(folder.path(), [&] { return scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    SettingsWindowController controller(localizer, config, scheduler, [](QWidget*) {
        return std::make_shared<testing::FakeSettingsFileDialogs>();
    });
    controller.flushPendingSave();  // before any window: nothing to write
    controller.show();
    scheduler->runPending();
    ASSERT_TRUE(controller.view());
    SettingsState& state = controller.view()->state();
    const auto edit = [&](const QString& name) {
        PieConfiguration edited = state.config();
        edited.menus.at(0).name = name;
        state.setConfig(edited);
    };

    edit("Closed");
    controller.window()->close();
    EXPECT_EQ(config.configuration().menus.at(0).name, "Closed");

    controller.show();
    edit("Quit");
    controller.flushPendingSave();
    EXPECT_EQ(config.configuration().menus.at(0).name, "Quit");
    EXPECT_FALSE(state.isSavePending());
}

// Quitting while the disk refuses the settings: the program does not end
// until the user has answered the question over the settings window, which
// says why. Trying again on a disk still full asks again; once there is
// room it writes the edits and ends the program, as quitting without saving
// does without them. Putting the question away keeps the program and the
// edits, which nothing takes back or tries on its own, and the window says
// again that they are not on disk: the next quit, once there is room,
// writes them without asking, and the message goes.
TEST_F(SettingsWindowControllerTest, AQuitWhoseSaveFailsEndsOnlyOnTheUsersAnswer) {
    enum class Answer { tryAgain, quitWithoutSaving, putAway };
    for (const Answer answer : {Answer::tryAgain, Answer::quitWithoutSaving, Answer::putAway}) {
        SCOPED_TRACE(int(answer));
        QTemporaryDir folder;
        ConfigManager config(folder.path(), [this] { return desktop.scheduler->now(); });
        LocalizationStore localizer(AppLanguage::english);
        auto controller = shownWindow(config, localizer);
        SettingsState& state = controller->view()->state();
        state.addMenu();
        int quits = 0;
        const auto quit = [&quits] { ++quits; };
        std::optional<testing::FileSizeLimit> disk(std::in_place, 0);
        controller->saveThenQuit(quit);
        QPointer<BackupResultSheet> question = controller->quitQuestion();
        ASSERT_TRUE(question);
        ASSERT_TRUE(testing::eventually([&] { return question->isVisible(); }));
        EXPECT_EQ(question->parentWidget()->window(), controller->window());
        EXPECT_EQ(question->title(), "Settings not saved");
        EXPECT_TRUE(question->message().contains(config.configPath() + ": ")) << question->message().toStdString();
        ASSERT_EQ(question->buttons().size(), 2u);
        EXPECT_EQ(question->buttons()[0]->text(), "Quit without saving");
        EXPECT_EQ(question->buttons()[1]->text(), "Try again");
        // Quit again meanwhile: the same question, still unanswered.
        controller->saveThenQuit(quit);
        EXPECT_EQ(controller->quitQuestion(), question);
        desktop.scheduler->runPending();
        EXPECT_EQ(quits, 0);

        switch (answer) {
        case Answer::tryAgain:
            QTest::keyClick(question, Qt::Key_Return);
            desktop.scheduler->runPending();
            ASSERT_TRUE(testing::eventually([&] { return !question; }));
            question = controller->quitQuestion();
            ASSERT_TRUE(question) << "the disk still full, and no question";
            EXPECT_EQ(quits, 0);
            disk.reset();
            QTest::keyClick(question, Qt::Key_Return);
            break;
        case Answer::quitWithoutSaving: question->buttons()[0]->click(); break;
        case Answer::putAway: QTest::keyClick(question, Qt::Key_Escape); break;
        }
        desktop.scheduler->runPending();
        EXPECT_TRUE(testing::eventually([&] { return !question; }));
        EXPECT_FALSE(controller->quitQuestion());
        EXPECT_EQ(quits, answer == Answer::putAway ? 0 : 1);
        desktop.scheduler->advance(ConfigSaveDebouncer::delay);
        EXPECT_EQ(menusOnDisk(config), answer == Answer::tryAgain ? 4u : 3u);
        EXPECT_EQ(config.configuration().menus.size(), 4u);
        EXPECT_EQ(state.config().menus.size(), 4u);
        EXPECT_EQ(bool(config.whyNotOnDisk()), answer == Answer::putAway);
        if (answer != Answer::putAway) continue;
        // The window says again what the question said in its place: the
        // edits are not on disk.
        ASSERT_TRUE(state.backupAlert());
        EXPECT_EQ(state.backupAlert()->title, "Settings not saved");
        EXPECT_TRUE(state.backupAlert()->message.contains("Your changes are kept"))
            << state.backupAlert()->message.toStdString();
        EXPECT_TRUE(testing::eventually([&] {
            return controller->view()->sheet() && controller->view()->sheet()->isVisible();
        }));
        disk.reset();
        controller->saveThenQuit(quit);
        EXPECT_FALSE(controller->quitQuestion());
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(menusOnDisk(config), 4u);
        desktop.scheduler->runPending();
        EXPECT_FALSE(state.backupAlert()) << "the message stays once the edits are on disk";
    }
}

// A configuration the disk refused before the window was ever opened is
// the window's to ask about all the same: quitting makes it, with those
// edits in it, and trying again once there is room writes them.
TEST_F(SettingsWindowControllerTest, AQuitAsksAboutWhatTheDiskRefusedBeforeTheWindowWasOpened) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [this] { return desktop.scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    SettingsWindowController controller(localizer, config, desktop.scheduler, [](QWidget*) {
        return std::make_shared<testing::FakeSettingsFileDialogs>();
    });
    PieConfiguration edited = config.configuration();
    testing::addOwnMenus(edited, {"Alpha"});
    std::optional<testing::FileSizeLimit> disk(std::in_place, 0);
    ASSERT_TRUE(config.save(edited));

    int quits = 0;
    controller.saveThenQuit([&quits] { ++quits; });
    QPointer<BackupResultSheet> question = controller.quitQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(controller.window()->isVisible());
    EXPECT_FALSE(controller.view()->state().backupAlert()) << "a message beside the question";
    EXPECT_EQ(controller.view()->state().config().menus.size(), 4u);
    disk.reset();
    question->buttons()[1]->click();  // Try again
    desktop.scheduler->runPending();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(menusOnDisk(config), 4u);
}

// Edits the disk refused are told where the user looks: at once in an open
// window, and when it opens again in one closed meanwhile, whose closing
// tried them again. Quitting then asks, open window or closed, over the
// window, which shows them still; its question takes the message's place.
TEST_F(SettingsWindowControllerTest, UnsavedEditsAreToldInTheWindowAndQuittingAsksOpenOrClosed) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        QTemporaryDir folder;
        ConfigManager config(folder.path(), [this] { return desktop.scheduler->now(); });
        LocalizationStore localizer(AppLanguage::english);
        auto controller = shownWindow(config, localizer);
        SettingsView& view = *controller->view();
        SettingsState& state = view.state();
        testing::FileSizeLimit disk(0);
        state.addMenu();
        const auto failureShown = [&] {
            return view.sheet() && view.sheet()->isVisible() && view.sheet()->title() == "Settings not saved";
        };
        if (closed) {
            controller->window()->close();
            desktop.scheduler->runPending();
            EXPECT_FALSE(controller->window()->isVisible());
            EXPECT_FALSE(view.sheet()) << "a message over a closed window";
            controller->show();
            desktop.scheduler->runPending();
            EXPECT_TRUE(testing::eventually(failureShown));
            EXPECT_EQ(state.config().menus.size(), 4u);
            controller->window()->close();
            desktop.scheduler->runPending();
        } else {
            desktop.scheduler->advance(ConfigSaveDebouncer::delay);
            EXPECT_TRUE(testing::eventually(failureShown));
        }

        int quits = 0;
        controller->saveThenQuit([&quits] { ++quits; });
        EXPECT_EQ(quits, 0);
        QPointer<BackupResultSheet> question = controller->quitQuestion();
        ASSERT_TRUE(question);
        EXPECT_TRUE(controller->window()->isVisible());
        EXPECT_TRUE(testing::eventually([&] { return question->isVisible(); }));
        EXPECT_FALSE(state.backupAlert());
        EXPECT_EQ(state.config().menus.size(), 4u);
        EXPECT_EQ(config.configuration().menus.size(), 4u);
        EXPECT_EQ(menusOnDisk(config), 3u);
        question->buttons()[0]->click();
        EXPECT_EQ(quits, 1);
    }
}

// A window manager activates a window on another workspace by taking the
// user there, or leaves it there: the window comes to the user's workspace
// first, and so does a message open over it, which is then activated as a
// pager asks, for the keyboard. A window on every workspace stays so, one on
// the user's stays where it is, and the user stays on theirs.
TEST_F(SettingsWindowControllerTest, TheWindowAndItsMessageComeToTheUsersWorkspace) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [this] { return desktop.scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    const auto controller = shownWindow(config, localizer);
    FakeWindowStack& stack = *desktop.windowStack;
    stack.desktop = 3;
    const WindowNumber window = WindowNumber(controller->window()->winId());
    struct Case {
        const char* name;
        // Where the window and the message are.
        std::optional<int> left;
        bool withMessage;
        // What the window manager is asked, with "window" and "message" for
        // their numbers.
        QString requests;
    };
    const Case cases[] = {
        {"on another workspace", 2, false, "move window to 3, activate window"},
        {"with a message, on another workspace", 2, true, "move window to 3, move message to 3, activate message"},
        {"on every workspace", std::nullopt, false, "activate window"},
        {"on the user's workspace", 3, false, "activate window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> message;
        if (c.withMessage) {
            message = std::make_unique<QDialog>(controller->view());
            WindowMessages::open(message.get());
            ASSERT_TRUE(testing::eventually([&] { return message->isVisible(); }));
        }
        stack.list.clear();
        stack.addWindow(window, 7, c.left);
        QString expected = c.requests;
        expected.replace("window", QString::number(window));
        if (message) {
            stack.addWindow(WindowNumber(message->winId()), 7, c.left);
            expected.replace("message", QString::number(message->winId()));
        }
        stack.requests.clear();
        controller->show();
        EXPECT_EQ(stack.requests.join(", ").toStdString(), expected.toStdString());
        desktop.scheduler->runPending();
        for (const WindowInfo& each : stack.windows()) EXPECT_EQ(each.desktop, c.left ? std::optional(3) : std::nullopt);
        EXPECT_EQ(stack.desktop, 3);
        EXPECT_TRUE(stack.switchedTo.empty());
    }
}

// A closed window gives back its native window, and with it the picture of
// the whole window shared with the display server, on the turn after the
// close; it comes back as it was: the same widgets, selection, drawer and
// place. A show before that turn keeps the native window.
TEST_F(SettingsWindowControllerTest, AClosedOrDestroyedNativeWindowComesBackWithTheWindowAsItWas) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [&] { return desktop.scheduler->now(); });
    const QUuid beta = addAlphaAndBeta(config).back();
    LocalizationStore localizer(AppLanguage::english);
    const auto shown = shownWindow(config, localizer);
    SettingsWindowController& controller = *shown;
    QWidget* window = controller.window();
    SettingsView* view = controller.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testing::otherProcessGuardMs));
    view->state().setSelectedMenuId(beta);
    view->state().setShowAppearancePanel(true);
    const QPoint place = window->pos();

    window->close();
    controller.show();
    desktop.scheduler->runPending();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowHandle()) << "a window shown again at once keeps its native window";

    window->close();
    desktop.scheduler->runPending();
    EXPECT_FALSE(window->windowHandle()) << "the closed window keeps its native window";
    EXPECT_FALSE(window->testAttribute(Qt::WA_WState_Created));

    controller.show();
    desktop.scheduler->runPending();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(controller.view(), view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testing::otherProcessGuardMs));
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(view->state().selectedMenuId(), beta);
    ASSERT_TRUE(view->drawer());
    EXPECT_TRUE(view->drawer()->isOpen());
    EXPECT_EQ(window->findChild<SettingsSidebarView*>(), view->sidebar());

    // Another program may destroy the shown window's native window
    // (xdotool's windowclose), of which Qt hears nothing: the next opening
    // makes a new one for the same window.
    const WId destroyed = window->winId();
    controller.show();
    desktop.scheduler->runPending();
    EXPECT_EQ(window->winId(), destroyed) << "a live native window is made anew";
    desktop.windowStack->destroyed.push_back(WindowNumber(destroyed));
    testing::LogCapture logs;
    controller.show();
    desktop.scheduler->runPending();
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->winId(), destroyed) << "shown on the destroyed window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testing::otherProcessGuardMs));
    EXPECT_EQ(controller.view(), view);
    EXPECT_EQ(view->state().selectedMenuId(), beta);
    EXPECT_TRUE(logs.contains("quillet.ui: the settings window was destroyed by another program: it is made anew"));
}

// Both windows a new user meets take the interface language's direction when
// they are made and whenever the language changes, and so does every window
// they open (a sheet, a menu), which Qt would otherwise lay out left to right.
TEST_F(SettingsWindowControllerTest, TheWindowsAndWhatTheyOpenTakeTheLanguagesDirection) {
    AppLaunchState::settings().clear();
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [&] { return desktop.scheduler->now(); });
    LocalizationStore localizer(AppLanguage::arabic);
    SettingsWindowController settings(localizer, config, desktop.scheduler, [](QWidget*) {
        return std::make_shared<testing::FakeSettingsFileDialogs>();
    });
    PermissionsMonitor monitor(desktop.permissions, desktop.scheduler);
    PermissionsOnboardingWindowController onboarding(localizer, monitor, desktop.permissions, desktop.scheduler);
    settings.show();
    onboarding.present([] {});
    desktop.scheduler->runPending();

    auto* sheet = new QDialog(settings.view());
    sheet->show();
    auto* menu = new QMenu(settings.view()->sidebar());
    menu->addAction(QStringLiteral("Delete"));
    menu->ensurePolished();
    QWidget* const windows[] = {settings.window(), onboarding.window(), sheet, menu};
    for (QWidget* window : windows) EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft) << window->metaObject()->className();

    localizer.setLanguage(AppLanguage::german);
    for (QWidget* window : windows) EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight) << window->metaObject()->className();
    localizer.setLanguage(AppLanguage::urdu);
    for (QWidget* window : windows) EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft) << window->metaObject()->className();
    // What the settings window opens is not the introduction's to turn.
    auto* unrelated = new QDialog;
    unrelated->ensurePolished();
    EXPECT_EQ(unrelated->layoutDirection(), QGuiApplication::layoutDirection());
    delete unrelated;
}

// The window ends editing on a press outside the field, and that press may
// begin a double click on another menu: the rename moves there and the first
// draft is dropped.
TEST_F(SettingsWindowControllerTest, ASecondRenameDropsTheFirstDraft) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [&] { return desktop.scheduler->now(); });
    const std::vector<QUuid> ids = addAlphaAndBeta(config);
    LocalizationStore localizer(AppLanguage::english);
    const auto shown = shownWindow(config, localizer);
    SettingsWindowController& controller = *shown;
    QApplication::setActiveWindow(controller.window());
    auto* sidebar = controller.window()->findChild<SettingsSidebarView*>();
    ASSERT_TRUE(sidebar);

    // As the pointer sends them: a click, the second press as a double
    // click, then its release; then the field once it has the focus.
    const auto rename = [&](const QUuid& id) -> SidebarRenameField* {
        SidebarMenuRow* row = sidebar->menuRow(id);
        const QPoint onTitle = row->titleLabel()->mapTo(row->selectButton(), QPoint(4, 4));
        QTest::mouseClick(row->selectButton(), Qt::LeftButton, {}, onTitle);
        QTest::mouseDClick(row->selectButton(), Qt::LeftButton, {}, onTitle);
        QTest::mouseRelease(row->selectButton(), Qt::LeftButton, {}, onTitle);
        SidebarRenameField* field = row->renameField();
        EXPECT_TRUE(testing::eventually([&] { return field->hasFocus(); }));
        return field;
    };
    QTest::keyClicks(rename(ids[0]), "DraftOne");
    SidebarRenameField* second = rename(ids[1]);
    QTest::keyClicks(second, "Renamed Two");
    QTest::keyClick(second, Qt::Key_Return);

    QStringList names;
    for (const Orbik& menu : controller.view()->state().config().menus) names << menu.name;
    EXPECT_TRUE(names.contains("Alpha")) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains("Renamed Two")) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("DraftOne")) << names.join(", ").toStdString();
}

// Quitting while a slider of the appearance drawer is dragged: the slider
// ends its drag as it goes, and the state it reports to is still there.
TEST_F(SettingsWindowControllerTest, ASliderDraggedWhileTheWindowGoesReportsToALiveState) {
    QTemporaryDir folder;
    ConfigManager config(folder.path(), [&] { return desktop.scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    auto controller = std::make_unique<SettingsWindowController>(localizer, config, desktop.scheduler, [](QWidget*) {
        return std::make_shared<testing::FakeSettingsFileDialogs>();
    });
    controller->show();
    desktop.scheduler->runPending();
    QPointer<SettingsState> state = &controller->view()->state();
    state->setShowAppearancePanel(true);
    desktop.scheduler->runPending();
    auto* slider = controller->window()->findChild<SteppedSlider*>();
    ASSERT_TRUE(slider);
    ASSERT_TRUE(testing::eventually([&] { return slider->isVisible(); }));
    QStyleOptionSlider handle;
    handle.initFrom(slider);
    handle.orientation = slider->orientation();
    handle.minimum = slider->minimum();
    handle.maximum = slider->maximum();
    handle.sliderPosition = handle.sliderValue = slider->value();
    QTest::mousePress(slider, Qt::LeftButton, {},
                      slider->style()->subControlRect(QStyle::CC_Slider, &handle, QStyle::SC_SliderHandle, slider).center());
    ASSERT_TRUE(slider->isSliderDown());

    bool stateAliveWhenTheSliderWent = false;
    QObject::connect(slider, &QObject::destroyed, [&] { stateAliveWhenTheSliderWent = !state.isNull(); });
    controller.reset();
    EXPECT_TRUE(stateAliveWhenTheSliderWent);
    EXPECT_TRUE(state.isNull()) << "the state goes with the controller";
    // The button comes up over whatever is left where the window was.
    QWidget elsewhere;
    QTest::mouseRelease(&elsewhere, Qt::LeftButton);
}

}  // namespace
}  // namespace quillet
