#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "platform/DisplayAccessibility.h"

namespace quillet {

class GnomeDisplaySettings;
class X11Connection;
class XSettingsWatcher;

// Reduce motion and reduce transparency as the desktop says them: its
// XSETTINGS manager first ("Gtk/EnableAnimations"; a high-contrast
// "Net/ThemeName"), GNOME's own settings where the manager says nothing
// (enable-animations, high-contrast) in the sessions that keep them. A
// desktop that says nothing asks for neither. Both are followed as they
// change.
class DesktopDisplayAccessibility final : public DisplayAccessibility {
    Q_OBJECT
public:
    // What the desktop said, none where it said nothing.
    struct Readings {
        std::optional<bool> xsettingsEnableAnimations;
        std::optional<QString> xsettingsThemeName;
        std::optional<bool> gnomeEnableAnimations;
        std::optional<bool> gnomeHighContrast;

        bool operator==(const Readings&) const = default;
    };
    static DisplayAccessibilityOptions combine(const Readings& readings);

    // `xsettings`: a connection for the XSETTINGS watcher alone; without
    // `gnome` the manager alone is followed.
    DesktopDisplayAccessibility(std::shared_ptr<X11Connection> xsettings, std::unique_ptr<GnomeDisplaySettings> gnome);
    ~DesktopDisplayAccessibility() override;

    DisplayAccessibilityOptions options() const override { return options_; }

private:
    void update();

    std::unique_ptr<XSettingsWatcher> xsettings_;
    std::unique_ptr<GnomeDisplaySettings> gnome_;
    DisplayAccessibilityOptions options_;
};

}  // namespace quillet
