#include "platform/x11/WindowManagerSettling.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"

namespace quillet {
namespace {

using Reading = WindowManagerSettling::Reading;

constexpr unsigned long oldWindow = 0x200001, newWindow = 0x400001, newCheck = 0x400002;

// A handover as the display shows it, in seconds after the selection
// changed hands; never is -1.
struct Handover {
    double oldGoneAt = 0;
    double checkUpAt = 0;
    bool newManager = true;
    // The check window comes and goes until then.
    double flickersUntil = -1;

    Reading at(double t) const {
        Reading reading;
        if (oldGoneAt < 0 || t < oldGoneAt) reading.oldManagers = {oldWindow};
        if (!newManager) return reading;
        reading.owner = newWindow;
        const bool flickering = t < flickersUntil && int(t * 10) % 2 == 0;
        if (checkUpAt >= 0 && t >= checkUpAt && !flickering) reading = {reading.oldManagers, newWindow, newCheck, true};
        return reading;
    }
};

// The clock moves in whole nanoseconds, the looks' times are sums of doubles.
void expectLooksAt(const std::vector<double>& looks, const std::vector<double>& expected) {
    ASSERT_EQ(looks.size(), expected.size());
    for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_NEAR(looks[i], expected[i], 1e-6) << "look " << i;
}

// The keys are looked at once the display has settled, and twice more, all
// within two seconds of the change; or at the latest a second after it
// whatever the display shows.
TEST(WindowManagerSettlingTest, LooksOnceTheDisplaySettlesAndTwiceMoreWithinTwoSeconds) {
    struct Case {
        const char* name;
        Handover handover;
        std::vector<double> looksAt;
    };
    const Case cases[] = {
        // The old one's grabs go with its window; the new one shows its
        // check window a tenth of a second later (mutter to openbox).
        {"the old one goes and the new one shows itself", {0.01, 0.11}, {0.40, 0.80, 1.30}},
        // mutter publishes its check window before it takes the selection.
        {"the new one was up before it took over", {0.01, 0}, {0.30, 0.70, 1.20}},
        {"no window manager follows", {0.02, -1, false}, {0.30, 0.70, 1.20}},
        {"the old one hangs", {-1, 0.1}, {1.0, 1.4, 1.9}},
        {"the new one shows no check window", {0.01, -1}, {1.0, 1.4, 1.9}},
        {"the display keeps changing", {0.01, 0.05, true, 5.0}, {1.0, 1.4, 1.9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scheduler = std::make_shared<FakeScheduler>();
        const double start = scheduler->uptime();
        std::vector<double> looks;
        WindowManagerSettling settling(
            scheduler, [&] { return c.handover.at(scheduler->uptime() - start); },
            [&] { looks.push_back(scheduler->uptime() - start); });
        settling.changed();
        scheduler->advance(3.0);
        expectLooksAt(looks, c.looksAt);
        EXPECT_EQ(scheduler->pendingCount(), 0U) << "the display is read no more";
    }
}

// Another window manager may take over from one that has just come: the
// looks still to come are the new change's, but a change before the first
// look waits no longer than the first change would have.
TEST(WindowManagerSettlingTest, AnotherChangeTakesOverTheLooksToCome) {
    struct Case {
        const char* name;
        double secondChangeAt;
        // What the display shows after the second change.
        Handover second;
        std::vector<double> looksAt;
    };
    const Handover hanging{-1, 0}, settled{0, 0};
    const Case cases[] = {
        {"before the first look, settling at once", 0.5, settled, {0.75, 1.15, 1.65}},
        {"before the first look, hanging too", 0.5, hanging, {1.0, 1.4, 1.9}},
        {"between the looks", 1.2, settled, {1.0, 1.45, 1.85, 2.35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scheduler = std::make_shared<FakeScheduler>();
        const double start = scheduler->uptime();
        std::vector<double> looks;
        bool secondDone = false;
        WindowManagerSettling settling(
            scheduler, [&] { return (secondDone ? c.second : hanging).at(0); },
            [&] { looks.push_back(scheduler->uptime() - start); });
        settling.changed();
        scheduler->postAfter(c.secondChangeAt, [&] {
            secondDone = true;
            settling.changed();
        });
        scheduler->advance(5.0);
        expectLooksAt(looks, c.looksAt);
    }
}

TEST(WindowManagerSettlingTest, NothingRunsOnceItIsGone) {
    auto scheduler = std::make_shared<FakeScheduler>();
    int reads = 0, looks = 0;
    {
        WindowManagerSettling settling(
            scheduler, [&] { return ++reads, Handover{-1, -1}.at(0); }, [&] { ++looks; });
        settling.changed();
    }
    scheduler->advance(3.0);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(looks, 0);
}

}  // namespace
}  // namespace quillet
