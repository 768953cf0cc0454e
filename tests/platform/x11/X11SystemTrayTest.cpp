#include "platform/x11/X11SystemTray.h"

#include <memory>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSystemTrayIcon>

#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/ShownTrayIcon.h"
#include "support/ManagerSelectionOwner.h"

// Xlib's macros must come after Qt's headers; the line also keeps this file
// out of the unity batches.
#include <X11/Xlib.h>

namespace quillet {
namespace {

using testing::eventually;

// A small window on a connection of its own, as the toolkit makes a tray
// icon's: at the root, unmapped until a tray takes it in, and kept from the
// window manager, which would otherwise frame it once it is mapped there.
class IconWindow {
public:
    IconWindow() : display_(XOpenDisplay(nullptr)) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        window_ = XCreateWindow(display_, DefaultRootWindow(display_), 0, 0, 22, 22, 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWOverrideRedirect, &attributes);
        XSync(display_, False);
    }
    ~IconWindow() {
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    IconWindow(const IconWindow&) = delete;
    IconWindow& operator=(const IconWindow&) = delete;

    Window id() const { return window_; }

private:
    Display* display_;
    Window window_ = 0;
};

// The tray comes after the icon, takes it in, hides it and shows it, and
// ends: each change is told, and the icon goes back to the root.
TEST(X11SystemTrayTest, FollowsATrayThatComesTakesTheIconInHidesItAndEnds) {
    X11SystemTray tray(X11Connection::open());
    IconWindow icon;
    tray.followWindow(icon.id());
    EXPECT_FALSE(tray.isRunning()) << "no tray runs on the test display";
    EXPECT_FALSE(tray.showsIcon());
    QSignalSpy changes(&tray, &SystemTray::changed);

    auto panel = std::make_unique<testing::ManagerSelectionOwner>("_NET_SYSTEM_TRAY_S");
    panel->start();
    ASSERT_TRUE(eventually([&] { return tray.isRunning(); }));
    EXPECT_FALSE(tray.showsIcon()) << "running, but the icon is not taken in yet";
    EXPECT_EQ(changes.size(), 1);

    panel->takeIn(icon.id());
    ASSERT_TRUE(eventually([&] { return tray.showsIcon(); }));
    EXPECT_EQ(changes.size(), 2);
    panel->setMapped(icon.id(), false);
    ASSERT_TRUE(eventually([&] { return !tray.showsIcon(); }));
    panel->setMapped(icon.id(), true);
    ASSERT_TRUE(eventually([&] { return tray.showsIcon(); }));
    EXPECT_EQ(changes.size(), 4);

    // Its end gives the icon back to the root, mapped there.
    panel.reset();
    ASSERT_TRUE(eventually([&] { return !tray.isRunning(); }));
    EXPECT_FALSE(tray.showsIcon());
    EXPECT_GT(changes.size(), 4);
}

// The toolkit makes the icon's window anew when a tray comes: the new one is
// followed from then on, as it is at once, and the old one no longer counts.
TEST(X11SystemTrayTest, FollowsTheWindowItIsGivenAsItIsNow) {
    testing::ManagerSelectionOwner panel("_NET_SYSTEM_TRAY_S");
    panel.start();
    IconWindow before, after;
    panel.takeIn(before.id());
    panel.setMapped(after.id(), true);
    {
        // Mapped, but at the root: no tray shows it.
        X11SystemTray tray(X11Connection::open());
        tray.followWindow(after.id());
        EXPECT_TRUE(tray.isRunning());
        EXPECT_FALSE(tray.showsIcon());
    }
    X11SystemTray tray(X11Connection::open());
    tray.followWindow(before.id());
    EXPECT_TRUE(tray.showsIcon());

    QSignalSpy changes(&tray, &SystemTray::changed);
    tray.followWindow(after.id());
    EXPECT_FALSE(tray.showsIcon());
    EXPECT_EQ(changes.size(), 0) << "what following finds is no news";
    panel.setMapped(before.id(), false);
    panel.takeIn(after.id());
    ASSERT_TRUE(eventually([&] { return tray.showsIcon(); }));
    panel.setMapped(before.id(), true);
    tray.followWindow(0);
    EXPECT_FALSE(tray.showsIcon());
}

// Qt's own icon, shown before any tray runs: each tray that comes gets a
// window made for it, which is followed; the icon shows only while a tray
// has taken that window in and maps it, and the tray's running alone says
// nothing of it.
TEST(X11SystemTrayTest, FollowsTheWindowQtShowsItsIconInAsTraysComeAndGo) {
    testing::ShownTrayIcon icon;
    X11SystemTray tray(X11Connection::open());
    tray.followIcon();
    ASSERT_TRUE(tray.followsIcon()) << "Qt's notice of the tray's coming and going is not heard";
    EXPECT_FALSE(tray.showsIcon());

    for (const bool hidesItFirst : {true, false}) {
        SCOPED_TRACE(hidesItFirst ? "the first tray" : "the next tray");
        testing::ManagerSelectionOwner panel("_NET_SYSTEM_TRAY_S");
        panel.start();
        // Qt asks the tray to take in the window it made; the tray does not
        // yet, and may only while Qt still shows that one.
        ASSERT_TRUE(eventually([&] {
            return tray.isRunning() && !panel.dockRequests().empty() &&
                   testing::ShownTrayIcon::isShownByQt(panel.dockRequests().back());
        }));
        EXPECT_FALSE(tray.showsIcon()) << "a tray runs, but has not taken the icon in";
        const Window window = panel.dockRequests().back();
        panel.takeIn(window);
        panel.sync();
        ASSERT_TRUE(eventually([&] { return tray.showsIcon() || !tray.followsIcon(); }));
        ASSERT_TRUE(tray.showsIcon()) << "the window Qt made for the tray is not found";
        if (hidesItFirst) {
            panel.setMapped(window, false);
            ASSERT_TRUE(eventually([&] { return !tray.showsIcon(); })) << "the tray hides the icon";
        }
        panel.stop();
        ASSERT_TRUE(eventually([&] { return !tray.isRunning() && !tray.showsIcon(); }));
        // The next tray comes once Qt has heard that this one went.
        ASSERT_TRUE(eventually([&] { return !QSystemTrayIcon::isSystemTrayAvailable(); }));
    }
    tray.forgetIcon();
    EXPECT_FALSE(tray.followsIcon());
}

// Where Qt sees a tray but shows the icon in no window, the icon is left to
// what Qt says, and that is said. Here Qt shows no icon at all: as where a
// status-notifier host takes it, or where Qt no longer names the window as
// it did.
TEST(X11SystemTrayTest, LeavesTheIconToQtWhereQtShowsItInNoWindow) {
    testing::LogCapture log;
    X11SystemTray before(X11Connection::open());
    before.followIcon();
    ASSERT_TRUE(before.followsIcon()) << "Qt sees no tray yet, and makes the window when one comes";

    testing::ManagerSelectionOwner panel("_NET_SYSTEM_TRAY_S");
    panel.start();
    ASSERT_TRUE(eventually([&] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
    // Qt has not yet heard of the tray that comes, or has and made nothing:
    // only a moment later is it sure.
    EXPECT_TRUE(eventually([&] { return !before.followsIcon(); })) << "the window Qt should have made is waited for";
    EXPECT_TRUE(eventually([&] { return !log.lines().filter("QSystemTrayIconSysWindow").isEmpty(); }))
        << "the icon is left to Qt unsaid";

    // Seen from the start, it is left to Qt at once.
    X11SystemTray after(X11Connection::open());
    after.followIcon();
    EXPECT_FALSE(after.followsIcon());
}

}  // namespace
}  // namespace quillet
