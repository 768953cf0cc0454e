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
    KeyboardGrab::Hold hold = keyboard.take(window.winId(), nullptr);
    ASSERT_TRUE(hold.isHolding());
    EXPECT_FALSE(other.canGrabKeyboard());
    hold.release();
    EXPECT_TRUE(other.canGrabKeyboard());
    hold.release();
    EXPECT_TRUE(other.canGrabKeyboard());

    // Given back as the hold goes.
    {
        const KeyboardGrab::Hold scoped = keyboard.take(window.winId(), nullptr);
        EXPECT_FALSE(other.canGrabKeyboard());
    }
    EXPECT_TRUE(other.canGrabKeyboard());

    // Taken over for another window, it stays taken when the first holder
    // lets go.
    QWidget second;
    second.resize(200, 80);
    second.show();
    ASSERT_TRUE(eventually([&] { return second.windowHandle() && second.windowHandle()->isExposed(); }));
    hold = keyboard.take(window.winId(), nullptr);
    KeyboardGrab::Hold taker = keyboard.take(second.winId(), nullptr);
    ASSERT_TRUE(taker.isHolding());
    EXPECT_FALSE(hold.isHolding());
    hold.release();
    EXPECT_FALSE(other.canGrabKeyboard());
    taker.release();
    EXPECT_TRUE(other.canGrabKeyboard());
}

TEST_F(X11KeyboardGrabTest, AKeyboardAnotherProgramHasTakenIsRefusedAndSaidSo) {
    quillet::testing::LogCapture log;
    ASSERT_TRUE(other.holdKeyboard());
    EXPECT_FALSE(keyboard.take(window.winId(), nullptr).isHolding());
    EXPECT_TRUE(log.contains("quillet.hotkey: could not take the keyboard for a recording (another program has the "
                             "keyboard): a combination another program holds will not reach it"))
        << log.lines().join(u'\n').toStdString();
    other.end();

    window.hide();
    EXPECT_FALSE(keyboard.take(window.winId(), nullptr).isHolding());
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
    const QRect screen = window.screen()->geometry();
    const QRect place(screen.right() - 120, screen.bottom() - 40, 120, 40);
    ASSERT_FALSE(window.frameGeometry().intersects(place));
    testing::PanelWindow panel(place.x(), place.y(), place.width(), place.height());
    ASSERT_TRUE(panel.isShown());
    const QPoint was = QCursor::pos();

    KeyboardGrab::Hold hold = keyboard.take(window.winId(), [&] { ++told; });
    ASSERT_TRUE(hold.isHolding());
    EXPECT_TRUE(clickAt(place.center()));
    EXPECT_TRUE(eventually([&] { return told == 1; }));
    EXPECT_TRUE(clickAt(window.geometry().center()));
    EXPECT_TRUE(eventually([&] { return input.presses == 1; }));
    EXPECT_EQ(told, 1) << "a click on the window";

    hold.release();
    EXPECT_TRUE(eventually([this] { return window.isActiveWindow(); }));
    EXPECT_TRUE(clickAt(place.center()));
    EXPECT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("F5")}));
    EXPECT_TRUE(eventually([&] { return input.keyEvents > 0; }));
    EXPECT_EQ(told, 1) << "a click with the keyboard given back";

    xdotool({QStringLiteral("mousemove"), QString::number(was.x()), QString::number(was.y())});
}

}  // namespace
}  // namespace quillet
