#include "services/settings/SidebarListPlan.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using PlanKind = SidebarListPlan::Entry::Kind;

SidebarListPlan::Metrics planMetrics() {
    SidebarListPlan::Metrics m;
    m.topInset = 8;
    m.bottomInset = 12;
    m.sectionGap = 4;
    m.firstRowGap = 8;
    m.rowGap = 4;
    m.headerHeight = 30;
    m.rowHeight = 46;
    m.addAppHeight = 40;
    return m;
}

std::vector<QUuid> someMenuIds(int count) {
    std::vector<QUuid> result;
    for (int i = 0; i < count; ++i) result.push_back(QUuid::createUuid());
    return result;
}

TEST(SidebarListPlanTest, SectionsStackTheirTitlesAndRowsWithTheirGaps) {
    const std::vector<QUuid> own = someMenuIds(2);
    const std::vector<QUuid> builtIn = someMenuIds(2);
    const SidebarListPlan plan(own, builtIn, {"org.example.editor"}, planMetrics());

    struct Expected {
        PlanKind kind;
        int top;
    };
    // Title 8..38, rows 46 high 8 below it and 4 apart, the next title 4
    // below the last row.
    const std::vector<Expected> expected = {
        {PlanKind::header, 8},  {PlanKind::menu, 46},  {PlanKind::menu, 96},  {PlanKind::header, 146}, {PlanKind::menu, 184},
        {PlanKind::menu, 234},  {PlanKind::header, 284}, {PlanKind::app, 322}, {PlanKind::addApp, 372},
    };
    ASSERT_EQ(plan.entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(plan.entries()[i].kind, expected[i].kind) << i;
        EXPECT_EQ(plan.entries()[i].top, expected[i].top) << i;
    }
    EXPECT_EQ(plan.height(), 372 + 40 + 12);
    EXPECT_EQ(plan.entries()[4].menuId, builtIn[0]);
    EXPECT_EQ(plan.indexOfMenu(own[1]), 2u);
    EXPECT_EQ(plan.indexOfApp("org.example.editor"), 7u);
    EXPECT_EQ(plan.indexOfMenu(QUuid::createUuid()), std::nullopt);

    // Without a menu of the user's own the list starts with the built-in
    // ones' title, at the top inset.
    const SidebarListPlan builtInOnly({}, builtIn, {}, planMetrics());
    EXPECT_FALSE(builtInOnly.hasOwnMenus());
    EXPECT_EQ(builtInOnly.entries()[0].section, SidebarListPlan::Section::builtIn);
    EXPECT_EQ(builtInOnly.entries()[0].top, 8);
    EXPECT_EQ(builtInOnly.indexOfHeader(SidebarListPlan::Section::menus), std::nullopt);
}

TEST(SidebarListPlanTest, AStretchOfTheListShowsTheEntriesItTouches) {
    const SidebarListPlan plan(someMenuIds(5000), someMenuIds(2), {}, planMetrics());
    // Row i of the user's menus stands at 46 + 50 i.
    struct Case {
        int top, bottom;
        std::size_t first, last;
    };
    const std::vector<Case> cases = {
        {0, 8, 0, 0},            // only the inset above the first title
        {0, 9, 0, 1},            // the title's first line
        {38, 46, 1, 1},          // the gap under the title
        {45, 47, 1, 2},          // a point of the first row
        {91, 97, 1, 3},          // the end of one row, the gap and the start of the next
        {50 * 1000, 50 * 1000 + 450, 1000, 1010},
        {plan.height() - 1, plan.height(), plan.entries().size(), plan.entries().size()},
    };
    for (const Case& c : cases) {
        const auto [first, last] = plan.entriesBetween(c.top, c.bottom);
        EXPECT_EQ(first, c.first) << c.top << "–" << c.bottom;
        EXPECT_EQ(last, c.last) << c.top << "–" << c.bottom;
    }
}

}  // namespace
}  // namespace quillet
