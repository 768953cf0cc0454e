#include "services/actions/RunningAppsMenuItems.h"

#include <gtest/gtest.h>

#include "models/AppCommandsMenuItems.h"
#include "platform/fake/FakeDesktop.h"
#include "services/actions/RunningAppsActivationHistory.h"

namespace quillet {
namespace {

class RunningAppsMenuItemsTest : public ::testing::Test {
protected:
    RunningAppsMenuItemsTest() {
        desktop.install();
        RunningAppsActivationHistory::reset();
        menu.kind = OrbikKind::runningApps;
    }
    ~RunningAppsMenuItemsTest() override { RunningAppsActivationHistory::reset(); }

    QStringList titles() {
        QStringList result;
        for (const OrbikItem& item : RunningAppsMenuItems::build(menu)) result << item.title;
        return result;
    }

    FakeDesktop desktop;
    Orbik menu;
};

TEST_F(RunningAppsMenuItemsTest, ListsRegularIdentifiedAppsByNameExceptOwnAndExcluded) {
    auto& ws = *desktop.workspace;
    ws.ownIdentifier = "io.quillet.Quillet";
    ws.launch("org.example.zeta", 1, "zeta");
    ws.launch("org.example.Alpha", 2, "Alpha");
    ws.launch("io.quillet.Quillet", 3, "Quillet");
    ws.launch("org.example.panel", 4, "Panel").isRegular = false;
    ws.launch("", 5, "No Identifier");
    ws.launch("org.example.hidden", 6, "Excluded");
    ws.launch("org.example.beta", 7);  // no name: its identifier sorts and shows
    ws.launch("org.example.Alpha", 8, "Alpha");
    menu.runningAppsExcludedBundleIds = {"ORG.EXAMPLE.HIDDEN"};

    const auto items = RunningAppsMenuItems::build(menu);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Alpha", "org.example.beta", "zeta"}));
    // Two instances: same title, different identifiers, in the workspace's order.
    EXPECT_EQ(items[0].id, AppCommandsMenuItems::stableID(QString("org.example.Alpha") + QChar(0x1D) + "2"));
    EXPECT_EQ(items[1].id, AppCommandsMenuItems::stableID(QString("org.example.Alpha") + QChar(0x1D) + "8"));
    EXPECT_EQ(items[3].icon, "app.fill");
    EXPECT_EQ(items[3].action, MenuAction::launchApp("org.example.zeta"));
    EXPECT_EQ(items[3].sectorIndex, 3);
    EXPECT_EQ(items[3].color, OrbikItem::sectorPalette()[3]);
    EXPECT_EQ(items[3].iconColor, std::nullopt);
    EXPECT_EQ(items[3].customShortcut, std::nullopt);
    // The same instance keeps its identifier at the next opening.
    EXPECT_EQ(RunningAppsMenuItems::build(menu)[0].id, items[0].id);
}

TEST_F(RunningAppsMenuItemsTest, NinthItemWrapsToTheFirstColour) {
    for (int i = 0; i < 9; ++i) desktop.workspace->launch(QString("org.example.app%1").arg(i), 10 + i);
    const auto items = RunningAppsMenuItems::build(menu);
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[8].color, OrbikItem::sectorPalette()[0]);
}

TEST_F(RunningAppsMenuItemsTest, ThePreviouslyActiveApplicationComesFirst) {
    auto& ws = *desktop.workspace;
    ws.ownIdentifier = "io.quillet.Quillet";
    ws.launch("org.example.alpha", 1, "Alpha");
    ws.launch("org.example.beta", 2, "Beta");
    ws.launch("org.example.zulu", 3, "Zulu");
    ws.launch("io.quillet.Quillet", 4, "Quillet");
    ws.activate(1);
    RunningAppsActivationHistory::startObservingIfNeeded();
    RunningAppsActivationHistory::startObservingIfNeeded();  // a second start changes nothing
    EXPECT_EQ(RunningAppsActivationHistory::appIdBeforeLastActivation(), std::nullopt);

    ws.activate(3);
    ws.activate(2);  // Zulu was active before Beta
    EXPECT_EQ(titles(), (QStringList{"Zulu", "Alpha", "Beta"}));
    // Our own settings window coming forward does not count.
    ws.activate(4);
    EXPECT_EQ(RunningAppsActivationHistory::appIdBeforeLastActivation(), QString("org.example.zulu"));
    // When the remembered application is itself in front, pure name order.
    ws.activate(3);
    ws.activate(3);
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Beta", "Zulu"}));
    // And also when it is no longer running.
    ws.activate(2);
    ws.running.erase(ws.running.begin() + 2);
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(RunningAppsMenuItemsTest, OtherMenusYieldTheirItemsInSectorOrder) {
    menu.kind = OrbikKind::standard;
    for (auto [title, sector] : {std::pair{"two", 2}, {"zero", 0}, {"one", 1}, {"zero again", 0}}) {
        OrbikItem item;
        item.title = title;
        item.sectorIndex = sector;
        menu.items.push_back(item);
    }
    desktop.workspace->launch("org.example.alpha", 1, "Alpha");
    EXPECT_EQ(titles(), (QStringList{"zero", "zero again", "one", "two"}));
}

}  // namespace
}  // namespace quillet
