#include "platform/x11/X11KeyGrabs.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "platform/x11/X11Connection.h"

namespace quillet {
namespace {

// What the hook below saw: the error code of each failing request it made on
// the other connection.
X11Connection* otherConnection = nullptr;
Window vanishedWindow = 0;
std::vector<int> errorsSeen;

// Runs after every Xlib request on Qt's connection, so also in the middle of
// a grab. It stands in for a background queue whose request fails while the
// grab is checked: the error must reach that connection's own handler.
int readVanishedWindow(Display*) {
    XWindowAttributes attributes;
    errorsSeen.push_back(otherConnection->trapped(
        [&] { XGetWindowAttributes(otherConnection->display(), vanishedWindow, &attributes); }));
    return 0;
}

TEST(X11KeyGrabsTest, AnErrorOfAnotherConnectionDuringAGrabReachesItsOwnHandler) {
    const auto connection = X11Connection::open();
    ASSERT_NE(connection->display(), nullptr);
    otherConnection = connection.get();
    vanishedWindow = XCreateSimpleWindow(connection->display(), connection->root(), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(connection->display(), vanishedWindow);
    XSync(connection->display(), False);

    X11KeyGrabs grabs;
    ASSERT_TRUE(grabs.hasDisplay());
    Display* qtDisplay = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    const int keycode = XKeysymToKeycode(qtDisplay, XK_F7);
    errorsSeen.clear();
    auto* previous = XSetAfterFunction(qtDisplay, readVanishedWindow);
    const bool grabbed =
        grabs.grab(keycode, X11KeyGrabs::controlMask | X11KeyGrabs::altMask) == X11KeyGrabs::GrabResult::grabbed;
    XSetAfterFunction(qtDisplay, previous);

    EXPECT_TRUE(grabbed);
    ASSERT_FALSE(errorsSeen.empty()) << "the grab made no request through Xlib to interleave with";
    for (int error : errorsSeen) EXPECT_EQ(error, BadWindow);
    grabs.ungrab(keycode, X11KeyGrabs::controlMask | X11KeyGrabs::altMask);
}

}  // namespace
}  // namespace quillet
