#include "platform/x11/X11FrameSync.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "support/Eventually.h"

// Xlib's macros must come after Qt's headers; the line also keeps this file
// out of the unity batches.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillet {
namespace {

using testing::eventually;

TEST(X11FrameSyncTest, KeepsFramesInStepUnderMutterAndGnomeShellAlone) {
    const struct {
        const char* name;
        bool inStep;
    } cases[] = {
        {"Mutter", true},     {"GNOME Shell", true}, {"Openbox", false}, {"Xfwm4", false},
        {"KWin", false},      {"IceWM 3.4.5 (Linux 6.1.0/x86_64)", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(X11FrameSync::keepsFramesInStep(QString::fromUtf8(c.name)), c.inStep) << c.name;
}

// Under the suite's window manager, openbox, a window is left with Qt's own
// sync counter, and nothing is added to it or told about its frames.
TEST(X11FrameSyncTest, UnderAnotherWindowManagerAWindowKeepsQtsCounterAlone) {
    X11FrameSync::install();
    QWidget window;
    window.setWindowTitle(QStringLiteral("frame sync probe"));
    window.resize(120, 80);
    window.show();
    ASSERT_TRUE(eventually([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11 && x11->display());
    Display* display = x11->display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, Window(window.winId()), XInternAtom(display, "_NET_WM_SYNC_REQUEST_COUNTER", False),
                       0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    EXPECT_EQ(count, 1u) << "the window's sync counters are not Qt's one";
    EXPECT_EQ(X11FrameSync::counterOf(window.windowHandle()), 0u);
}

}  // namespace
}  // namespace quillet
