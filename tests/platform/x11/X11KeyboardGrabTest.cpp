#include "platform/x11/X11KeyboardGrab.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "support/Eventually.h"
#include "support/LogCapture.h"

// Xlib's macros break the headers after it.
#include <X11/Xlib.h>

#include "support/KeyHolder.h"

namespace quillet {
namespace {

using testing::eventually;

class X11KeyboardGrabTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 80);
        window.show();
        ASSERT_TRUE(eventually([this] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    }

    QWidget window;
    X11KeyboardGrab keyboard;
    testing::KeyHolder other;
};

// The other client asks the moment each call returns, with nothing in
// between that would send what the grab left waiting.
TEST_F(X11KeyboardGrabTest, TheKeyboardIsTakenForTheWindowAndFreeTheMomentItIsGivenBack) {
    ASSERT_TRUE(keyboard.take(window.winId()));
    EXPECT_FALSE(other.canGrabKeyboard());
    keyboard.release();
    EXPECT_TRUE(other.canGrabKeyboard());
    keyboard.release();
    EXPECT_TRUE(other.canGrabKeyboard());

    // Given back as it goes.
    {
        X11KeyboardGrab owned;
        ASSERT_TRUE(owned.take(window.winId()));
        EXPECT_FALSE(other.canGrabKeyboard());
    }
    EXPECT_TRUE(other.canGrabKeyboard());
}

TEST_F(X11KeyboardGrabTest, AKeyboardAnotherProgramHasTakenIsRefusedAndSaidSo) {
    quillet::testing::LogCapture log;
    ASSERT_TRUE(other.holdKeyboard());
    EXPECT_FALSE(keyboard.take(window.winId()));
    EXPECT_TRUE(log.contains("quillet.hotkey: could not take the keyboard for a recording (another program has the "
                             "keyboard): a combination another program holds will not reach it"))
        << log.lines().join(u'\n').toStdString();
    other.end();

    window.hide();
    EXPECT_FALSE(keyboard.take(window.winId()));
    EXPECT_TRUE(log.contains("quillet.hotkey: could not take the keyboard for a recording (the window is not on the "
                             "screen): a combination another program holds will not reach it"));
}

}  // namespace
}  // namespace quillet
