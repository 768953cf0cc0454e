#include "extensions/WindowMessages.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/Eventually.h"

namespace quillet {
namespace {

// A window that can give back its native window, as the settings window does
// while it is closed.
struct ReleasingWindow : QWidget {
    using QWidget::destroy;
};

// A window closed for a while gives back its native window; a message about
// it that comes meanwhile waits for the window and then opens over it,
// rather than alone on the screen.
TEST(WindowMessagesTest, AMessageForAWindowWithoutItsNativeWindowOpensOverItWhenItIsShown) {
    ReleasingWindow window;
    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::otherProcessGuardMs));
    window.hide();
    window.destroy();
    ASSERT_FALSE(window.windowHandle());

    auto* message = new QDialog(&window);
    WindowMessages::open(message);
    EXPECT_FALSE(message->isVisible()) << "shown with its window closed";

    window.show();
    ASSERT_TRUE(testing::eventually([&] { return message->isVisible(); }));
    ASSERT_TRUE(message->windowHandle());
    EXPECT_EQ(message->windowHandle()->transientParent(), window.windowHandle());
}

}  // namespace
}  // namespace quillet
