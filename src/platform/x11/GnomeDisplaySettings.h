#pragma once

#include <functional>
#include <optional>

namespace quillet {

// GNOME's own settings of animations and contrast
// (org.gnome.desktop.interface enable-animations,
// org.gnome.desktop.a11y.interface high-contrast), followed as they change.
// They are read through GSettings in a module of their own, so that GIO and
// what it pulls in stay out of sessions of other desktops.
class GnomeDisplaySettings {
public:
    virtual ~GnomeDisplaySettings() = default;

    // `onChange` is called whenever one of the two settings changes.
    virtual void follow(std::function<void()> onChange) = 0;

    // None where the desktop has no such setting.
    virtual std::optional<bool> enableAnimations() const = 0;
    virtual std::optional<bool> highContrast() const = 0;
};

// The name of the C function through which the GNOME settings module hands
// out the desktop's GnomeDisplaySettings, which the caller owns:
// GnomeDisplaySettings* (*)().
inline constexpr const char* gnomeDisplaySettingsFactorySymbol = "quillet_make_gnome_display_settings";

}  // namespace quillet
