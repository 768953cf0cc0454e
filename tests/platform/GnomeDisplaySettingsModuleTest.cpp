/*
 * These tests cover the choice of desktops whose settings are followed, and the loading of the
 * module that reads them from a list of candidate paths. Loading is tried with the built module
 * and with a path where there is none.
 */
#include "platform/x11/GnomeDisplaySettingsModule.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "support/LogCapture.h"

namespace quillet {
namespace {

TEST(GnomeDisplaySettingsModuleTest, OnlyDesktopsThatKeepTheirSettingsInGnomesAreFollowed) {
    // The value is a colon-separated list, and one matching entry is enough, in either case of
    // letters: "ubuntu:GNOME" and "gnome" match. Entries are compared whole, so "GNOME-Flashback"
    // alone does not match, though "GNOME-Flashback:GNOME" does through its second entry.
    const struct {
        const char* currentDesktop;
        bool followed;
    } cases[] = {
        {"GNOME", true},
        {"ubuntu:GNOME", true},
        {"GNOME-Classic:GNOME", true},
        {"GNOME-Flashback:GNOME", true},
        {"Budgie:GNOME", true},
        {"gnome", true},
        {"Unity", true},
        {"Unity:Unity7:ubuntu", true},
        {"Pantheon", true},
        {"", false},
        {"openbox", false},
        {"XFCE", false},
        {"KDE", false},
        {"i3", false},
        {"X-Cinnamon", false},
        {"MATE", false},
        {"GNOME-Flashback", false},
        {"ubuntu", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GnomeDisplaySettingsModule::followedIn(QString::fromLatin1(c.currentDesktop)), c.followed)
            << c.currentDesktop;
}

TEST(GnomeDisplaySettingsModuleTest, TheBuiltModuleMakesTheSettings) {
    // Nothing of the machine's stored settings is touched.
    qputenv("GSETTINGS_BACKEND", "memory");
    // The variable has to be set before this call, as GIO reads it when it first picks its default
    // backend.
    EXPECT_TRUE(GnomeDisplaySettingsModule::load({QStringLiteral(QUILLET_GSETTINGS_MODULE_FILE)}));
}

TEST(GnomeDisplaySettingsModuleTest, AMissingModuleIsReportedAndGivesNoSettings) {
    QTemporaryDir temp;
    const QString missing = temp.filePath(QStringLiteral("quillet-gsettings.so"));
    testing::LogCapture log;
    EXPECT_FALSE(GnomeDisplaySettingsModule::load({missing}));
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral("quillet.ui: Cannot follow GNOME's animation and contrast settings: the GNOME "
                                         "settings module is missing (looked for %1)")
                              .arg(missing)});
    // The first place looked in is the program's own folder.
    EXPECT_EQ(GnomeDisplaySettingsModule::standardPaths().first(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/quillet-gsettings.so"));
}

}  // namespace
}  // namespace quillet
