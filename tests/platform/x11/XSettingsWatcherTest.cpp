#include "platform/x11/XSettingsWatcher.h"

#include <gtest/gtest.h>

#include "platform/x11/DesktopDisplayAccessibility.h"
#include "platform/x11/GnomeDisplaySettings.h"
#include "platform/x11/X11Connection.h"
#include "support/Eventually.h"
#include "support/XSettingsManager.h"

// Xlib's macros must come after Qt's headers; the line also keeps this file
// out of the unity batches.
#include <X11/Xlib.h>

namespace quillet {
namespace {

using testing::eventually;

using SettingsManager = testing::XSettingsManager;

// Empty both without a manager and with one that leaves the setting out, so a comparison with 0
// holds only for a published 0.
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
    // How many changes were told so far is left open; the manager's going must add exactly one.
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
    // Both settings change in one publication: the options must follow together and be told once,
    // not once each.
    manager.publish({{"Gtk/EnableAnimations", 1}, {"Net/ThemeName", QStringLiteral("Adwaita")}}, 2);
    ASSERT_TRUE(eventually([&] { return !desktop.options().reduceMotion; }));
    EXPECT_FALSE(desktop.options().reduceTransparency);
    EXPECT_EQ(changes, 1);
}

// GNOME's settings as a GNOME session's module reads them.
struct GnomeSettings final : GnomeDisplaySettings {
    // Only kept: setting a field tells nobody until the test calls `changed` itself.
    void follow(std::function<void()> onChange) override { changed = std::move(onChange); }
    std::optional<bool> enableAnimations() const override { return animations; }
    std::optional<bool> highContrast() const override { return contrast; }

    std::function<void()> changed;
    std::optional<bool> animations;
    std::optional<bool> contrast;
};

TEST(XSettingsWatcherTest, GnomesSettingsAreFollowedWhereTheManagerSaysNothing) {
    auto owned = std::make_unique<GnomeSettings>();
    // Ownership moves to `desktop` below; the reference stays good while that lives.
    GnomeSettings& gnome = *owned;
    gnome.animations = false;
    DesktopDisplayAccessibility desktop(X11Connection::open(), std::move(owned));
    EXPECT_TRUE(desktop.options().reduceMotion);
    EXPECT_FALSE(desktop.options().reduceTransparency);

    int changes = 0;
    QObject::connect(&desktop, &DisplayAccessibility::changed, [&] { ++changes; });
    gnome.contrast = true;
    // Shows that the constructor called `follow`; calling an empty function would throw.
    ASSERT_TRUE(gnome.changed);
    gnome.changed();
    EXPECT_TRUE(desktop.options().reduceTransparency);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace quillet
