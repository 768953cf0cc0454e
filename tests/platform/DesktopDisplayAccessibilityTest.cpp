/*
 * Feeds DesktopDisplayAccessibility::combine a table of desktop readings and checks the two
 * options it derives from them, reduced motion and reduced transparency.
 */
#include "platform/x11/DesktopDisplayAccessibility.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(DesktopDisplayAccessibilityTest, TheManagerSpeaksFirstAndSilenceAsksForNothing) {
    using Readings = DesktopDisplayAccessibility::Readings;
    struct Case {
        const char* what;
        Readings readings;
        bool reduceMotion;
        bool reduceTransparency;
    };
    // The readings are, in order, the XSETTINGS animations, the GTK theme name, GNOME's animations
    // and GNOME's high contrast; std::nullopt means that source said nothing. An animation reading
    // of false asks for less motion. In the third row XSETTINGS says true, so GNOME's false is not
    // consulted.
    const Case cases[] = {
        {"a desktop that says nothing", {}, false, false},
        {"animations off through XSETTINGS", {false, std::nullopt, std::nullopt, std::nullopt}, true, false},
        {"XSETTINGS on wins over GNOME off", {true, std::nullopt, false, std::nullopt}, false, false},
        {"GNOME alone, off", {std::nullopt, std::nullopt, false, std::nullopt}, true, false},
        {"a high-contrast GTK theme", {std::nullopt, QStringLiteral("HighContrastInverse"), std::nullopt, std::nullopt}, false, true},
        {"an ordinary theme", {std::nullopt, QStringLiteral("Adwaita"), std::nullopt, false}, false, false},
        {"GNOME's high contrast", {true, QStringLiteral("Adwaita"), std::nullopt, true}, false, true},
    };
    for (const Case& c : cases) {
        const DisplayAccessibilityOptions options = DesktopDisplayAccessibility::combine(c.readings);
        EXPECT_EQ(options.reduceMotion, c.reduceMotion) << c.what;
        EXPECT_EQ(options.reduceTransparency, c.reduceTransparency) << c.what;
    }
}

}  // namespace
}  // namespace quillet
