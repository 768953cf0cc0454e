#include "services/actions/RunningAppsMenuItems.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "models/AppCommandsMenuItems.h"
#include "platform/fake/FakeDesktop.h"
#include "services/actions/AppLauncher.h"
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
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(titles(), (QStringList{"Alpha", "org.example.beta", "zeta"}));
    EXPECT_EQ(items[2].icon, "app.fill");
    EXPECT_EQ(items[2].action, MenuAction::launchApp("org.example.zeta"));
    EXPECT_EQ(items[2].sectorIndex, 2);
    EXPECT_EQ(items[2].color, OrbikItem::sectorPalette()[2]);
    EXPECT_EQ(items[2].iconColor, std::nullopt);
    EXPECT_EQ(items[2].customShortcut, std::nullopt);
}

// Two processes of one application are one sector, whose identity is the
// application's: it stays while its processes come and go.
TEST_F(RunningAppsMenuItemsTest, AnApplicationKeepsItsItemAcrossItsProcesses) {
    auto& ws = *desktop.workspace;
    ws.launch("org.example.Alpha", 2, "Alpha");
    ws.launch("org.example.Alpha", 8, "Alpha");
    const auto first = RunningAppsMenuItems::build(menu);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].id, AppCommandsMenuItems::stableID("org.example.Alpha"));

    ws.running.erase(ws.running.begin());
    ws.launch("org.example.Alpha", 9, "Alpha");
    const auto again = RunningAppsMenuItems::build(menu);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].id, first[0].id);
}

// Three xterms (processes of one desktop entry) and a uxterm (another entry
// of the same program): each application is one sector, and choosing it
// brings forward the window of it used last, as the window manager stacks it.
TEST_F(RunningAppsMenuItemsTest, ASectorBringsForwardTheWindowOfItsApplicationUsedLast) {
    struct Case {
        const char* name;
        // Activated in this order, so the last one is in front.
        std::vector<WindowNumber> activations;
        // The sectors' titles and the window each one's choice activates.
        std::vector<std::pair<std::string, WindowNumber>> sectors;
    };
    const Case cases[] = {
        {"the xterms in turn, then the uxterm", {11, 21, 31, 41}, {{"XTerm", 31}, {"UXTerm", 41}}},
        {"the first xterm used last", {21, 31, 11, 41}, {{"XTerm", 11}, {"UXTerm", 41}}},
        {"the older of one xterm's two windows used last", {21, 22, 31, 11, 21, 41}, {{"XTerm", 21}, {"UXTerm", 41}}},
        {"back in an xterm after the uxterm", {31, 41, 21}, {{"UXTerm", 41}, {"XTerm", 21}}},
    };
    for (const Case& c : cases) {
        FakeDesktop fresh;
        fresh.install();
        RunningAppsActivationHistory::reset();
        for (std::int32_t pid : {1, 2, 3}) fresh.workspace->launch("debian-xterm", pid, "XTerm");
        fresh.workspace->launch("debian-uxterm", 4, "UXTerm");
        // Windows are numbered after their process: 21 and 22 are the second xterm's.
        for (WindowNumber window : {11, 21, 22, 31, 41}) fresh.windowStack->addWindow(window, window / 10);
        RunningAppsActivationHistory::startObservingIfNeeded();
        auto& stack = fresh.windowStack->list;
        for (WindowNumber window : c.activations) {
            // The window manager raises the window it activates.
            auto it = std::find_if(stack.begin(), stack.end(), [&](const WindowInfo& w) { return w.number == window; });
            std::rotate(stack.begin(), it, it + 1);
            fresh.workspace->activate(static_cast<std::int32_t>(window / 10));
        }

        std::vector<std::pair<std::string, WindowNumber>> sectors;
        for (const OrbikItem& item : RunningAppsMenuItems::build(menu)) {
            fresh.windowStack->activated.clear();
            AppLauncher::execute(item, std::nullopt);
            sectors.emplace_back(item.title.toStdString(),
                                 fresh.windowStack->activated.empty() ? 0 : fresh.windowStack->activated.back());
        }
        EXPECT_EQ(sectors, c.sectors) << c.name;
        // The raises queued after each focus hold this desktop.
        fresh.queues->drainAll();
    }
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
