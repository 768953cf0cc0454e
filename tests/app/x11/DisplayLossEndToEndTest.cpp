// The X server may go away while the program runs (the session ends, the
// server crashes), also after its main thread has stalled and the keyboard
// was let go of for it meanwhile. The program then ends where Qt finds its
// connection broken, on the main thread and by itself: no other thread of
// it ends the process at the same moment, which crashed it.
#include <iterator>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>

#include "QuilletProcess.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"
#include "support/StoppedMainThread.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quillet {
namespace {

using endtoend::QuilletProcess;

// An X server of the test's own, which the test can end.
class EndableXServer {
public:
    EndableXServer() {
        testing::endWithThisProcess(server_);
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(testing::otherProcessGuardMs)) return;
        QByteArray number;
        testing::eventually([&] {
            server_.waitForReadyRead(testing::conditionCheckIntervalMs);
            number += server_.readAll();
            return number.contains('\n');
        });
        if (number.contains('\n')) name_ = ":" + number.trimmed();
    }
    ~EndableXServer() { testing::stopProcess(server_); }

    // Empty when it did not start.
    const QByteArray& name() const { return name_; }
    void end() { testing::stopProcess(server_); }

private:
    QProcess server_;
    QByteArray name_;
};

// The test's own helpers find the program's windows on $DISPLAY.
class DisplayForHelpers {
public:
    explicit DisplayForHelpers(const QByteArray& display) : before_(qgetenv("DISPLAY")) {
        qputenv("DISPLAY", display);
    }
    ~DisplayForHelpers() { qputenv("DISPLAY", before_); }

private:
    QByteArray before_;
};

// The keys of the Main menu's trigger, Ctrl+Alt+Space, tapped on `display`.
void tapMainMenuTrigger(const QByteArray& display) {
    Display* x11 = XOpenDisplay(display.constData());
    ASSERT_NE(x11, nullptr);
    const KeySym keys[] = {XK_Control_L, XK_Alt_L, XK_space};
    for (KeySym key : keys) XTestFakeKeyEvent(x11, XKeysymToKeycode(x11, key), True, CurrentTime);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        XTestFakeKeyEvent(x11, XKeysymToKeycode(x11, *key), False, CurrentTime);
    XSync(x11, False);
    XCloseDisplay(x11);
}

// Whether another client holds Ctrl+Alt+Space on `display`: the server then
// refuses the same grab to this one.
bool mainMenuTriggerIsGrabbed(const QByteArray& display) {
    Display* x11 = XOpenDisplay(display.constData());
    if (!x11) return false;
    static bool refused = false;
    refused = false;
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent* error) {
        if (error->error_code == BadAccess) refused = true;
        return 0;
    });
    XGrabKey(x11, XKeysymToKeycode(x11, XK_space), ControlMask | Mod1Mask, DefaultRootWindow(x11), False,
             GrabModeAsync, GrabModeAsync);
    XSync(x11, False);
    XSetErrorHandler(previous);
    XCloseDisplay(x11);
    return refused;
}

TEST(DisplayLossEndToEnd, TheProgramEndsByItselfWhenTheServerGoesAfterAStall) {
    EndableXServer server;
    ASSERT_FALSE(server.name().isEmpty()) << "no X server of the test's own";
    QuilletProcess quillet;
    quillet.setEnvironment("DISPLAY", QString::fromLatin1(server.name()));
    quillet.keepLog();
    {
        DisplayForHelpers helpers(server.name());
        ASSERT_TRUE(quillet.start());
    }

    // The trigger's grab freezes the keyboard, which is what the stall keeps.
    ASSERT_TRUE(testing::eventually([&] { return mainMenuTriggerIsGrabbed(server.name()); }));

    {
        testing::StoppedMainThread stopped(pid_t(quillet.process().processId()));
        ASSERT_TRUE(stopped.isStopped());
        tapMainMenuTrigger(server.name());
        ASSERT_TRUE(testing::eventuallyWithoutEvents(
            [&] { return !quillet.logLines("The main thread has not answered").isEmpty(); }))
            << "the keyboard was not let go of for the stopped main thread";
    }
    {
        DisplayForHelpers helpers(server.name());
        ASSERT_TRUE(quillet.hasCaughtUp());
    }

    server.end();
    ASSERT_TRUE(quillet.process().waitForFinished(testing::otherProcessGuardMs));
    EXPECT_EQ(quillet.process().exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_TRUE(quillet.logLines("from another thread").isEmpty()) << "it was ended off its main thread";
}

}  // namespace
}  // namespace quillet
