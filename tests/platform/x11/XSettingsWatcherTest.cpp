#include "platform/x11/XSettingsWatcher.h"

#include <gtest/gtest.h>

#include "platform/x11/DesktopDisplayAccessibility.h"
#include "platform/x11/GnomeDisplaySettings.h"
#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"
#include "support/XSettingsEncoding.h"

// Xlib's macros must come after Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillet {
namespace {

using testing::encodeXSettings;
using testing::eventually;

// A settings daemon of the test's own: it takes the screen's XSETTINGS
// selection with a window, announces itself, and publishes on that window.
class SettingsManager {
public:
    SettingsManager() : display_(XOpenDisplay(nullptr)) {
        const Window root = DefaultRootWindow(display_);
        window_ = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
        settings_ = XInternAtom(display_, "_XSETTINGS_SETTINGS", False);
        const QByteArray name = "_XSETTINGS_S" + QByteArray::number(DefaultScreen(display_));
        selection_ = XInternAtom(display_, name.constData(), False);
    }
    ~SettingsManager() {
        if (window_) XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }

    void publish(const std::vector<testing::XSettingsEntry>& entries, std::uint32_t serial) {
        const QByteArray data = encodeXSettings(entries, false, serial);
        XChangeProperty(display_, window_, settings_, settings_, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
        XFlush(display_);
    }
    void start() {
        XSetSelectionOwner(display_, selection_, window_, CurrentTime);
        XEvent announce{};
        announce.xclient.type = ClientMessage;
        announce.xclient.window = DefaultRootWindow(display_);
        announce.xclient.message_type = XInternAtom(display_, "MANAGER", False);
        announce.xclient.format = 32;
        announce.xclient.data.l[0] = CurrentTime;
        announce.xclient.data.l[1] = long(selection_);
        announce.xclient.data.l[2] = long(window_);
        XSendEvent(display_, DefaultRootWindow(display_), False, StructureNotifyMask, &announce);
        XFlush(display_);
    }
    void stop() {
        XDestroyWindow(display_, window_);
        window_ = 0;
        XFlush(display_);
    }

private:
    Display* display_;
    Window window_ = 0;
    Atom settings_ = 0;
    Atom selection_ = 0;
};

std::optional<int> animations(const XSettingsWatcher& watcher) {
    if (!watcher.settings()) return std::nullopt;
    const auto found = watcher.settings()->integers.find(QStringLiteral("Gtk/EnableAnimations"));
    return found == watcher.settings()->integers.end() ? std::nullopt : std::optional(found->second);
}

TEST(XSettingsWatcherTest, FollowsAManagerThatStartsChangesItsSettingsAndGoes) {
    int changes = 0;
    XSettingsWatcher watcher(X11Connection::open(), [&] { ++changes; });
    EXPECT_FALSE(watcher.settings()) << "no manager runs on the test display";

    SettingsManager manager;
    manager.publish({{"Gtk/EnableAnimations", 1}, {"Net/ThemeName", QStringLiteral("Adwaita")}}, 1);
    manager.start();
    ASSERT_TRUE(eventually([&] { return animations(watcher) == 1; }));
    EXPECT_EQ(watcher.settings()->strings.at("Net/ThemeName"), "Adwaita");

    manager.publish({{"Gtk/EnableAnimations", 0}}, 2);
    ASSERT_TRUE(eventually([&] { return animations(watcher) == 0; }));
    const int before = changes;

    manager.stop();
    ASSERT_TRUE(eventually([&] { return !watcher.settings(); }));
    EXPECT_EQ(changes, before + 1);
}

TEST(XSettingsWatcherTest, TheDesktopsAnimationsSwitchIsReadAsReduceMotion) {
    SettingsManager manager;
    manager.publish({{"Gtk/EnableAnimations", 0}, {"Net/ThemeName", QStringLiteral("HighContrast")}}, 1);
    manager.start();
    DesktopDisplayAccessibility desktop(X11Connection::open(), nullptr);
    EXPECT_TRUE(desktop.options().reduceMotion);
    EXPECT_TRUE(desktop.options().reduceTransparency);

    int changes = 0;
    QObject::connect(&desktop, &DisplayAccessibility::changed, [&] { ++changes; });
    manager.publish({{"Gtk/EnableAnimations", 1}, {"Net/ThemeName", QStringLiteral("Adwaita")}}, 2);
    ASSERT_TRUE(eventually([&] { return !desktop.options().reduceMotion; }));
    EXPECT_FALSE(desktop.options().reduceTransparency);
    EXPECT_EQ(changes, 1);
}

// GNOME's settings as a GNOME session's module reads them.
struct GnomeSettings final : GnomeDisplaySettings {
    void follow(std::function<void()> onChange) override { changed = std::move(onChange); }
    std::optional<bool> enableAnimations() const override { return animations; }
    std::optional<bool> highContrast() const override { return contrast; }

    std::function<void()> changed;
    std::optional<bool> animations;
    std::optional<bool> contrast;
};

TEST(XSettingsWatcherTest, GnomesSettingsAreFollowedWhereTheManagerSaysNothing) {
    auto owned = std::make_unique<GnomeSettings>();
    GnomeSettings& gnome = *owned;
    gnome.animations = false;
    DesktopDisplayAccessibility desktop(X11Connection::open(), std::move(owned));
    EXPECT_TRUE(desktop.options().reduceMotion);
    EXPECT_FALSE(desktop.options().reduceTransparency);

    int changes = 0;
    QObject::connect(&desktop, &DisplayAccessibility::changed, [&] { ++changes; });
    gnome.contrast = true;
    ASSERT_TRUE(gnome.changed);
    gnome.changed();
    EXPECT_TRUE(desktop.options().reduceTransparency);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace quillet
