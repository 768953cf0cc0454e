#include "app/MainMenuBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "services/shell/MainMenuModel.h"

namespace quillet {
namespace {

TEST(MainMenuBarTest, ItsKeysWorkInTheProgramsWindowInFront) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    int settings = 0;
    int quits = 0;
    const auto bar = MainMenuBar::make(MainMenuModel::build(QStringLiteral("Quillet"), AppLanguage::english,
                                                            QStringLiteral("Settings")),
                                       [&settings] { ++settings; }, [&quits] { ++quits; });

    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(settings, 1);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);

    // A window that comes to the front later gets them as well.
    QWidget later;
    later.show();
    QApplication::setActiveWindow(&later);
    QTest::keyClick(&later, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(settings, 2);

    // The pie's panel is no window of the menu's: its keys stay its own.
    QWidget panel(nullptr, Qt::Tool);
    panel.show();
    QApplication::setActiveWindow(&panel);
    QTest::keyClick(&panel, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
}

QStringList entriesOf(const QMenuBar& bar) {
    QStringList entries;
    for (QAction* submenu : bar.actions()) {
        for (QAction* action : submenu->menu()->actions()) {
            if (action->isSeparator()) {
                entries << QStringLiteral("—");
                continue;
            }
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
            entries << action->text();
        }
        entries << QStringLiteral("|");
    }
    return entries;
}

// Every entry shown does something here; hiding and showing other programs,
// zooming windows of a fixed size and the services are not offered.
TEST(MainMenuBarTest, ShowsOnlyWhatWorksHereAndItWorks) {
    const auto bar = MainMenuBar::make(
        MainMenuModel::build(QStringLiteral("Quillet"), AppLanguage::english, QStringLiteral("Settings")), [] {},
        [] {});
    EXPECT_EQ(entriesOf(*bar),
              QStringList({"About Quillet", "—", "Settings…", "—", "Hide Quillet", "—", "Quit Quillet", "|", "Undo",
                           "Redo", "—", "Cut", "Copy", "Paste", "Delete", "Select All", "|", "Minimize", "—",
                           "Bring All to Front", "|"}));

    QWidget settings;
    auto* field = new QLineEdit(QStringLiteral("Kind regards"), &settings);
    QWidget onboarding;
    for (QWidget* window : {&onboarding, &settings}) {
        window->show();
        QApplication::setActiveWindow(window);
    }
    field->setFocus();
    field->selectAll();
    const auto trigger = [&](const QString& title) {
        for (QAction* submenu : bar->actions())
            for (QAction* action : submenu->menu()->actions())
                if (action->text() == title) action->trigger();
    };
    trigger(QStringLiteral("Delete"));
    EXPECT_EQ(field->text(), QString());

    // Ctrl+M iconifies the window in front; Ctrl+H, hiding the program,
    // iconifies all its windows.
    QTest::keyClick(&settings, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(settings.isMinimized());
    EXPECT_FALSE(onboarding.isMinimized());
    trigger(QStringLiteral("Bring All to Front"));
    EXPECT_FALSE(settings.isMinimized());
    QApplication::setActiveWindow(&settings);
    QTest::keyClick(&settings, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(settings.isMinimized());
    EXPECT_TRUE(onboarding.isMinimized());
}

// At rest in the tray nothing is made; the first of the program's windows to
// come to the front gets the keys of the latest menu installed, and a menu
// installed afterwards replaces the bar at once.
TEST(MainMenuBarTest, TheBarIsMadeWhenAProgramWindowFirstComesToTheFront) {
    MainMenuBar::WhenAWindowShows menu;
    int settings = 0;
    int quits = 0;
    const auto install = [&](const QString& settingsTitle) {
        menu.install(MainMenuModel::build(QStringLiteral("Quillet"), AppLanguage::english, settingsTitle),
                     [&settings] { ++settings; }, [&quits] { ++quits; });
    };
    install(QStringLiteral("Old"));
    install(QStringLiteral("Settings"));
    EXPECT_EQ(menu.bar(), nullptr);

    // The pie's panel is no window of the menu's.
    QWidget panel(nullptr, Qt::Tool);
    panel.show();
    QApplication::setActiveWindow(&panel);
    EXPECT_EQ(menu.bar(), nullptr);

    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_NE(menu.bar(), nullptr);
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(settings, 1);
    EXPECT_TRUE(entriesOf(*menu.bar()).contains(QStringLiteral("Settings…")));

    install(QStringLiteral("Preferences"));
    EXPECT_TRUE(entriesOf(*menu.bar()).contains(QStringLiteral("Preferences…")));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
}

// The settings window's own menu offers the application menu's entries but
// the one that opens that window, with their keys; asked for before any
// window came to the front, the bar is made then. The same actions, so a
// key works once, whichever of them shows it.
TEST(MainMenuBarTest, TheSettingsWindowGetsTheApplicationMenuButItsOwnEntry) {
    MainMenuBar::WhenAWindowShows menu;
    EXPECT_TRUE(menu.settingsWindowActions().isEmpty()) << "nothing installed yet";
    int quits = 0;
    menu.install(MainMenuModel::build(QStringLiteral("Quillet"), AppLanguage::english, QStringLiteral("Settings")),
                 [] {}, [&quits] { ++quits; });
    const QList<QAction*> actions = menu.settingsWindowActions();
    ASSERT_NE(menu.bar(), nullptr);
    QStringList shown;
    for (const QAction* action : actions)
        shown << (action->isSeparator() ? QStringLiteral("—") : action->text() + ' ' + action->shortcut().toString());
    EXPECT_EQ(shown, QStringList({"About Quillet ", "—", "Hide Quillet Ctrl+H", "—", "Quit Quillet Ctrl+Q"}));
    EXPECT_TRUE(menu.bar()->actions().front()->menu()->actions().contains(actions.last()));
    actions.last()->trigger();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace quillet
