#include "app/MainMenuBar.h"

#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace
}  // namespace quillet
