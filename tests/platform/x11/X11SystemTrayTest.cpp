#include "platform/x11/X11SystemTray.h"

#include <memory>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"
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
    tray.followIcon(icon.id());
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
        tray.followIcon(after.id());
        EXPECT_TRUE(tray.isRunning());
        EXPECT_FALSE(tray.showsIcon());
    }
    X11SystemTray tray(X11Connection::open());
    tray.followIcon(before.id());
    EXPECT_TRUE(tray.showsIcon());

    QSignalSpy changes(&tray, &SystemTray::changed);
    tray.followIcon(after.id());
    EXPECT_FALSE(tray.showsIcon());
    EXPECT_EQ(changes.size(), 0) << "what following finds is no news";
    panel.setMapped(before.id(), false);
    panel.takeIn(after.id());
    ASSERT_TRUE(eventually([&] { return tray.showsIcon(); }));
    panel.setMapped(before.id(), true);
    tray.followIcon(0);
    EXPECT_FALSE(tray.showsIcon());
}

}  // namespace
}  // namespace quillet
