#include "services/shell/StartupTrayCheck.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

// A start by hand looks at the icon a second after it; a start by the
// session waits for the desktop's panel, looks as soon as the icon shows in
// one, and at the bound where it never does. A panel there within that
// first second costs no wait, whether it shows the icon or not.
TEST(StartupTrayCheckTest, AStartByTheSessionWaitsForThePanelUpToItsBound) {
    constexpr double bound = StartupTrayCheck::sessionBound;
    struct Change {
        double at;
        bool host;
        bool icon;
    };
    struct Case {
        const char* what;
        bool bySession;
        std::vector<Change> changes;
        double looksAt;
        bool waits;
    };
    const Case cases[] = {
        {"by hand, no panel", false, {}, 1.0, false},
        {"by the session, a panel there", true, {{0, true, true}}, 1.0, false},
        {"by the session, a panel there that leaves the icon out", true, {{0, true, false}}, 1.0, false},
        {"by the session, a panel within the first second", true, {{0.5, true, true}}, 1.0, false},
        {"by the session, a panel 3 s later", true, {{3.0, true, false}, {3.4, true, true}}, 3.4, true},
        {"by the session, no panel ever", true, {}, bound, true},
        {"by the session, a panel that leaves the icon out", true, {{3.0, true, false}}, bound, true},
        {"by the session, a panel that comes and ends", true, {{3.0, true, false}, {3.5, false, false}}, bound, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::LogCapture logs;
        auto scheduler = std::make_shared<FakeScheduler>();
        bool host = false, icon = false;
        std::vector<double> looks;
        const double start = scheduler->uptime();
        StartupTrayCheck check(scheduler, c.bySession, {[&] { return host; }, [&] { return icon; }},
                               [&] { looks.push_back(scheduler->uptime() - start); });
        check.start();
        double now = 0;
        for (const Change& change : c.changes) {
            scheduler->advance(change.at - now);
            now = change.at;
            host = change.host;
            icon = change.icon;
            check.trayChanged();
        }
        scheduler->advance(std::max(0.0, c.looksAt - now - 0.01));
        EXPECT_EQ(looks.size(), c.looksAt == now ? 1u : 0u) << "looked too early";
        scheduler->advance(bound * 2);
        ASSERT_EQ(looks.size(), 1u);
        EXPECT_NEAR(looks.front(), c.looksAt, 0.011);
        EXPECT_FALSE(check.isWaitingForTray());
        EXPECT_EQ(check.waited(), c.waits);
        EXPECT_EQ(logs.contains("quillet.ui: started by the session before the panel: waiting up to 14 s for its tray"),
                  c.waits);
        EXPECT_EQ(logs.contains("quillet.ui: the panel's tray came 3.0 s after start"), c.waits && !c.changes.empty());
        // Later changes of the panel are the tray icon's own business.
        host = icon = !icon;
        check.trayChanged();
        scheduler->advance(bound);
        EXPECT_EQ(looks.size(), 1u);
    }
}

TEST(StartupTrayCheckTest, ACheckThatGoesLooksAtNothing) {
    auto scheduler = std::make_shared<FakeScheduler>();
    int looks = 0;
    {
        StartupTrayCheck check(scheduler, true, {[] { return false; }, [] { return false; }}, [&] { ++looks; });
        check.start();
        scheduler->advance(2.0);
    }
    scheduler->advance(StartupTrayCheck::sessionBound);
    EXPECT_EQ(looks, 0);
}

}  // namespace
}  // namespace quillet
