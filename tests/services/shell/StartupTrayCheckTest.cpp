#include "services/shell/StartupTrayCheck.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

// A start by hand looks at the icon a second after it; a start by the
// session waits for the desktop's panel, up to its bound, and looks a second
// after one comes, as a start by hand beside a running panel would. A panel
// there from the start, or one that comes within that first second, costs
// no wait.
TEST(StartupTrayCheckTest, AStartByTheSessionWaitsForThePanelUpToItsBound) {
    constexpr double bound = StartupTrayCheck::sessionBound;
    struct Change {
        double at;
        bool trayPresent;
    };
    struct Case {
        const char* what;
        bool bySession;
        bool trayAtStart;
        std::vector<Change> changes;
        double looksAt;
        bool waits;
    };
    const Case cases[] = {
        {"by hand, no panel", false, false, {}, 1.0, false},
        {"by the session, a panel there", true, true, {}, 1.0, false},
        {"by the session, a panel within the first second", true, false, {{0.5, true}}, 1.0, false},
        {"by the session, a panel 3 s later", true, false, {{3.0, true}}, 4.0, true},
        {"by the session, no panel ever", true, false, {}, bound, true},
        {"by the session, a panel just before the bound", true, false, {{bound - 0.4, true}}, bound, true},
        {"by the session, a panel that restarts", true, false, {{3.0, true}, {3.5, false}, {6.0, true}}, 7.0, true},
        {"by the session, a panel that comes and ends", true, false, {{3.0, true}, {3.5, false}}, bound, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::LogCapture logs;
        auto scheduler = std::make_shared<FakeScheduler>();
        bool trayPresent = c.trayAtStart;
        std::vector<double> looks;
        const double start = scheduler->uptime();
        StartupTrayCheck check(scheduler, c.bySession, [&] { return trayPresent; },
                               [&] { looks.push_back(scheduler->uptime() - start); });
        check.start();
        double now = 0;
        for (const Change& change : c.changes) {
            scheduler->advance(change.at - now);
            now = change.at;
            trayPresent = change.trayPresent;
            check.trayChanged();
        }
        scheduler->advance(c.looksAt - now - 0.01);
        EXPECT_TRUE(looks.empty()) << "looked at " << looks.front();
        EXPECT_EQ(check.isWaitingForTray(), c.waits);
        scheduler->advance(bound * 2);
        ASSERT_EQ(looks.size(), 1u);
        EXPECT_NEAR(looks.front(), c.looksAt, 0.011);
        EXPECT_FALSE(check.isWaitingForTray());
        EXPECT_EQ(check.waited(), c.waits);
        EXPECT_EQ(logs.contains("quillet.ui: started by the session before the panel: waiting up to 14 s for its tray"),
                  c.waits);
        // Later changes of the panel are the tray icon's own business.
        trayPresent = !trayPresent;
        check.trayChanged();
        scheduler->advance(bound);
        EXPECT_EQ(looks.size(), 1u);
    }
}

TEST(StartupTrayCheckTest, ACheckThatGoesLooksAtNothing) {
    auto scheduler = std::make_shared<FakeScheduler>();
    int looks = 0;
    {
        StartupTrayCheck check(scheduler, true, [] { return false; }, [&] { ++looks; });
        check.start();
        scheduler->advance(2.0);
    }
    scheduler->advance(StartupTrayCheck::sessionBound);
    EXPECT_EQ(looks, 0);
}

}  // namespace
}  // namespace quillet
