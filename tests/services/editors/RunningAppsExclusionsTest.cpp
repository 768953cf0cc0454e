/*
 * Checks adding to and removing from a list of excluded applications, whose identifiers match
 * regardless of letter case.
 */
#include "services/editors/RunningAppsExclusions.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using List = std::vector<QString>;

TEST(RunningAppsExclusionsTest, AnApplicationIsExcludedOnceWhateverItsLetterCase) {
    EXPECT_EQ(RunningAppsExclusions::adding({}, "org.gnome.Terminal"), (List{"org.gnome.Terminal"}));
    EXPECT_EQ(RunningAppsExclusions::adding({"a.b"}, "org.gnome.Terminal"), (List{"a.b", "org.gnome.Terminal"}));
    // An empty optional means that the identifier is already listed, here in another spelling.
    EXPECT_EQ(RunningAppsExclusions::adding({"org.gnome.terminal"}, "org.gnome.Terminal"), std::nullopt);
}

TEST(RunningAppsExclusionsTest, RemovingTakesEveryCaseVariantAndKeepsTheOrder) {
    // Neither removed spelling equals the one passed in.
    EXPECT_EQ(RunningAppsExclusions::removing({"x", "Org.App", "y", "org.app"}, "ORG.APP"), (List{"x", "y"}));
    EXPECT_EQ(RunningAppsExclusions::removing({"x"}, "z"), (List{"x"}));
}

}  // namespace
}  // namespace quillet
