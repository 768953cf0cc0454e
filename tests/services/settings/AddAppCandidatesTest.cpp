/*
 * Checks which running applications are offered for a new command set, and in what order.
 * eligible() takes the running list, this program's own identifier and the configuration, and the
 * tests compare the titles of what is left.
 */
#include "services/settings/AddAppCandidates.h"

#include <gtest/gtest.h>

#include "support/RunningApplicationOf.h"

namespace quillet {
namespace {

using testing::runningApplication;

QStringList titles(const std::vector<RunningApplication>& apps) {
    QStringList result;
    for (const RunningApplication& a : apps) result << AddAppCandidates::title(a);
    return result;
}

TEST(AddAppCandidatesTest, OffersRegularApplicationsWithoutACommandSetOnceEachByNameWithoutRegardToCase) {
    PieConfiguration config;
    // Differs from the running "org.example.hasSet" only in case, and still counts as the same
    // application.
    config.appSubMenus.push_back({"ORG.EXAMPLE.HASSET", {}, std::nullopt});
    // Stored while the program was known by its window class alone.
    config.appSubMenus.push_back({"wmclass:Mousepad", {}, std::nullopt});
    // Carries two identifiers. The stored set matches the window class and not the main one, and
    // that is enough to leave it out.
    RunningApplication mousepad = runningApplication(11, "org.xfce.mousepad", "Mousepad");
    mousepad.windowClassId = "wmclass:Mousepad";
    const std::vector<RunningApplication> running = {
        runningApplication(1, "org.example.zeta", "Zeta"),
        runningApplication(2, "org.example.alpha", "alpha"),
        runningApplication(3, "io.quillet.Quillet", "Quillet"),
        runningApplication(4, "org.example.panel", "Panel", false),
        runningApplication(5, std::nullopt, "No identifier"),
        runningApplication(6, "org.example.hasSet", "Has a set"),
        runningApplication(7, "org.example.nameless", std::nullopt),
        runningApplication(8, "org.example.Beta", "Beta"),
        runningApplication(9, "org.example.beta2", "beta"),
        runningApplication(10, "org.example.zeta", "Zeta"),  // a second process of one application
        mousepad,
    };
    // Of eleven entries, 3, 4, 5, 6 and 11 are dropped and the two Zeta processes become one,
    // leaving five. The nameless application is titled by its identifier yet comes first; sorted
    // by that title it would stand between "beta" and "Zeta".
    EXPECT_EQ(titles(AddAppCandidates::eligible(running, QString("io.quillet.Quillet"), config)),
              (QStringList{"org.example.nameless", "alpha", "Beta", "beta", "Zeta"}));
}

// With no own identifier to compare against, even an entry that looks like this program stays in
// the list.
TEST(AddAppCandidatesTest, WithoutAnIdentifierOfItsOwnNothingIsLeftOutAsThisProgram) {
    const std::vector<RunningApplication> running = {runningApplication(1, "io.quillet.Quillet", "Quillet")};
    EXPECT_EQ(titles(AddAppCandidates::eligible(running, std::nullopt, PieConfiguration{})), QStringList{"Quillet"});
}

}  // namespace
}  // namespace quillet
