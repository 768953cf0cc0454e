#include "services/actions/RunningApplications.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"

namespace quillet {
namespace {

class RunningApplicationsTest : public ::testing::Test {
protected:
    RunningApplicationsTest() {
        desktop.install();
        // Known by its entry now, by its window class before.
        desktop.workspace->launch("org.xfce.mousepad", 7, "Mousepad").windowClassId = "wmclass:Mousepad";
        desktop.workspace->launch("wmclass:XFontSel", 8, "XFontSel").windowClassId = "wmclass:XFontSel";
    }

    const RunningApplication& mousepad() const { return desktop.workspace->running.front(); }

    FakeDesktop desktop;
};

// What a set, an exclusion or a Launch item stored while a program was known
// by its window class alone still names it once its entry is known, letter
// case aside, as what is stored under its entry's ID does; nothing names
// another program.
TEST_F(RunningApplicationsTest, AStoredIdNamesTheProgramByItsEntryOrByItsWindowClass) {
    struct Case {
        QString stored;
        std::optional<std::int32_t> runs;
    };
    const Case cases[] = {
        {"org.xfce.mousepad", 7},  {"ORG.XFCE.Mousepad", 7}, {"wmclass:Mousepad", 7},
        {"wmclass:mousepad", 7},   {"wmclass:XFontSel", 8},  {"Mousepad", std::nullopt},
        {"wmclass:Mousepad2", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        const auto running = RunningApplications::lastUsed(c.stored);
        EXPECT_EQ(running ? std::optional(running->processIdentifier) : std::nullopt, c.runs);
        PieConfiguration configuration;
        configuration.appSubMenus = {{c.stored, {}, std::nullopt}};
        EXPECT_EQ(RunningApplications::commandSetOf(configuration, mousepad()).has_value(), c.runs == 7);
        EXPECT_EQ(RunningApplications::isExcluded({c.stored}, mousepad()), c.runs == 7);
    }
}

TEST_F(RunningApplicationsTest, TheSetStoredUnderItsEntryComesBeforeTheOneUnderItsWindowClass) {
    PieConfiguration configuration;
    configuration.appSubMenus = {{"wmclass:Mousepad", {}, 90.0}, {"org.xfce.mousepad", {}, 180.0}};
    const auto set = RunningApplications::commandSetOf(configuration, mousepad());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->bundleIdentifier, "org.xfce.mousepad");
}

}  // namespace
}  // namespace quillet
