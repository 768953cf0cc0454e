/*
 * Merges what the XSETTINGS manager and GNOME's settings say into one pair of options. A change in
 * either source runs the same update(), which reads both anew and emits changed() only when the
 * merged result differs.
 */
#include "platform/x11/DesktopDisplayAccessibility.h"

#include "platform/x11/GnomeDisplaySettings.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/XSettingsWatcher.h"

namespace quillet {

DisplayAccessibilityOptions DesktopDisplayAccessibility::combine(const Readings& readings) {
    // A manager that says false wins over a GNOME setting of true; GNOME counts only when the
    // manager has no value, and with neither, animations stay on.
    const bool animations =
        readings.xsettingsEnableAnimations.value_or(readings.gnomeEnableAnimations.value_or(true));
    // GTK's high-contrast themes ("HighContrast", "HighContrastInverse")
    // draw every surface opaque; so does Quillet then.
    const bool highContrastTheme =
        readings.xsettingsThemeName && readings.xsettingsThemeName->startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive);
    // The first option is to reduce motion, hence the negation. High contrast from either source
    // is enough: an ordinary theme name does not overrule GNOME's setting.
    return {!animations, highContrastTheme || readings.gnomeHighContrast.value_or(false)};
}

DesktopDisplayAccessibility::DesktopDisplayAccessibility(std::shared_ptr<X11Connection> xsettings,
                                                         std::unique_ptr<GnomeDisplaySettings> gnome)
    : gnome_(std::move(gnome)) {
    xsettings_ = std::make_unique<XSettingsWatcher>(std::move(xsettings), [this] { update(); });
    if (gnome_) gnome_->follow([this] { update(); });
    update();
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs.
DesktopDisplayAccessibility::~DesktopDisplayAccessibility() = default;

void DesktopDisplayAccessibility::update() {
    Readings readings;
    if (xsettings_ && xsettings_->settings()) {
        const XSettingsBlob& blob = *xsettings_->settings();
        if (const auto found = blob.integers.find(QStringLiteral("Gtk/EnableAnimations")); found != blob.integers.end())
            readings.xsettingsEnableAnimations = found->second != 0;
        if (const auto found = blob.strings.find(QStringLiteral("Net/ThemeName")); found != blob.strings.end())
            readings.xsettingsThemeName = found->second;
    }
    if (gnome_) {
        readings.gnomeEnableAnimations = gnome_->enableAnimations();
        readings.gnomeHighContrast = gnome_->highContrast();
    }
    const DisplayAccessibilityOptions options = combine(readings);
    if (options == options_) return;
    options_ = options;
    emit changed();
}

}  // namespace quillet
