#include "platform/x11/X11KeyboardGrab.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "support/Eventually.h"
#include "support/LogCapture.h"

// Xlib's macros break the headers after it.
#include <X11/Xlib.h>

#include "support/KeyHolder.h"
#include "support/PanelWindow.h"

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

// The presses and keys that reach the window.
class WindowInput final : public QObject {
public:
    int presses = 0;
    int keyEvents = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        // Xlib's KeyPress hides Qt's.
        if (dynamic_cast<QKeyEvent*>(event)) ++keyEvents;
        return QObject::eventFilter(watched, event);
    }
};

bool xdotool(const QStringList& arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; }

bool clickAt(QPoint at) {
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// A click on another program's panel is told, one on the program's own
// window is left to the window, and nothing is told once the keyboard is
// given back. The window's own events tell that the server's events before
// them have been read; the pointer stays where it clicked until then, since
// where it is decides.
TEST_F(X11KeyboardGrabTest, OnlyAClickOutsideTheProgramIsToldAndOnlyWhileTheKeyboardIsTaken) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is missing";
    WindowInput input;
    window.windowHandle()->installEventFilter(&input);
    int told = 0;
    keyboard.onPointerPressedElsewhere = [&] { ++told; };
    const QRect screen = window.screen()->geometry();
    const QRect place(screen.right() - 120, screen.bottom() - 40, 120, 40);
    ASSERT_FALSE(window.frameGeometry().intersects(place));
    testing::PanelWindow panel(place.x(), place.y(), place.width(), place.height());
    ASSERT_TRUE(panel.isShown());
    const QPoint was = QCursor::pos();

    ASSERT_TRUE(keyboard.take(window.winId()));
    EXPECT_TRUE(clickAt(place.center()));
    EXPECT_TRUE(eventually([&] { return told == 1; }));
    EXPECT_TRUE(clickAt(window.geometry().center()));
    EXPECT_TRUE(eventually([&] { return input.presses == 1; }));
    EXPECT_EQ(told, 1) << "a click on the window";

    keyboard.release();
    EXPECT_TRUE(eventually([this] { return window.isActiveWindow(); }));
    EXPECT_TRUE(clickAt(place.center()));
    EXPECT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("F5")}));
    EXPECT_TRUE(eventually([&] { return input.keyEvents > 0; }));
    EXPECT_EQ(told, 1) << "a click with the keyboard given back";

    xdotool({QStringLiteral("mousemove"), QString::number(was.x()), QString::number(was.y())});
}

}  // namespace
}  // namespace quillet
