/*
 * Checks which installed applications are offered for choosing, and how they are named and
 * ordered. Entries are built in memory, so no desktop files are read, and single fields are then
 * changed to make an entry unsuitable or to give it a translated name.
 */
#include "services/actions/ApplicationChoices.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

InstalledApplication entry(const QString& id, const QString& name, const QString& type = "Application") {
    InstalledApplication application;
    application.id = id;
    application.path = "/usr/share/applications/" + id + ".desktop";
    application.entry.type = type;
    application.entry.name = name;
    return application;
}

TEST(ApplicationChoicesTest, OffersOnlyWhatAMenuOfApplicationsWouldShow) {
    std::vector<InstalledApplication> installed = {
        entry("org.example.Editor", "Editor"),
        entry("org.example.Link", "A link", "Link"),
        entry("org.example.Helper", "Helper"),
        entry("org.example.Removed", "Removed"),
        entry("bad id", "Bad"),
    };
    // Index 2 is the helper and 3 the removed one. The flags are set by position, so the order of
    // the list above matters.
    installed[2].entry.noDisplay = true;
    installed[3].entry.hidden = true;

    EXPECT_EQ(ApplicationChoices::from(installed, "C"),
              (std::vector<AppDescriptor>{{"org.example.Editor", "Editor"}}));
}

TEST(ApplicationChoicesTest, NamedForTheLocaleAndSortedByNameWithoutRegardToCase) {
    std::vector<InstalledApplication> installed = {
        entry("org.example.Gamma", "Gamma"), entry("org.example.beta", "beta"),   entry("org.example.Z", "Same"),
        entry("org.example.A", "same"),      entry("org.example.Alpha", "Alpha"), entry("unnamed-tool", ""),
    };
    // Index 4 is Alpha. The locale de_DE falls back to de, and "Erster" then sorts between "beta"
    // and "Gamma".
    installed[4].entry.localizedNames["de"] = "Erster";

    // "same" and "Same" are equal without regard to case; org.example.A comes out first although
    // org.example.Z went in first. An empty name is replaced by the ID.
    EXPECT_EQ(ApplicationChoices::from(installed, "de_DE"), (std::vector<AppDescriptor>{
                                                                {"org.example.beta", "beta"},
                                                                {"org.example.Alpha", "Erster"},
                                                                {"org.example.Gamma", "Gamma"},
                                                                {"org.example.A", "same"},
                                                                {"org.example.Z", "Same"},
                                                                {"unnamed-tool", "unnamed-tool"},
                                                            }));
}

}  // namespace
}  // namespace quillet
