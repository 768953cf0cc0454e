#include "services/settings/AddAppCandidates.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

RunningApplication app(std::int32_t pid, std::optional<QString> id, std::optional<QString> name, bool regular = true) {
    RunningApplication a;
    a.processIdentifier = pid;
    a.bundleIdentifier = std::move(id);
    a.localizedName = std::move(name);
    a.isRegular = regular;
    return a;
}

QStringList titles(const std::vector<RunningApplication>& apps) {
    QStringList result;
    for (const RunningApplication& a : apps) result << AddAppCandidates::title(a);
    return result;
}

TEST(AddAppCandidatesTest, OffersRegularApplicationsWithoutACommandSetOnceEachByNameWithoutRegardToCase) {
    PieConfiguration config;
    config.appSubMenus.push_back({"ORG.EXAMPLE.HASSET", {}, std::nullopt});
    const std::vector<RunningApplication> running = {
        app(1, "org.example.zeta", "Zeta"),
        app(2, "org.example.alpha", "alpha"),
        app(3, "io.quillet.Quillet", "Quillet"),
        app(4, "org.example.panel", "Panel", false),
        app(5, std::nullopt, "No identifier"),
        app(6, "org.example.hasSet", "Has a set"),
        app(7, "org.example.nameless", std::nullopt),
        app(8, "org.example.Beta", "Beta"),
        app(9, "org.example.beta2", "beta"),
        app(10, "org.example.zeta", "Zeta"),  // a second process of one application
    };
    EXPECT_EQ(titles(AddAppCandidates::eligible(running, QString("io.quillet.Quillet"), config)),
              (QStringList{"org.example.nameless", "alpha", "Beta", "beta", "Zeta"}));
}

TEST(AddAppCandidatesTest, WithoutAnIdentifierOfItsOwnNothingIsLeftOutAsThisProgram) {
    const std::vector<RunningApplication> running = {app(1, "io.quillet.Quillet", "Quillet")};
    EXPECT_EQ(titles(AddAppCandidates::eligible(running, std::nullopt, PieConfiguration{})), QStringList{"Quillet"});
}

}  // namespace
}  // namespace quillet
