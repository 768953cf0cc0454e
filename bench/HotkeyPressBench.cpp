// A hotkey press that opens a menu, from the router's side: resolving which
// menu the press means and handing it to the pie. It must cost the same with
// 10 menus and with 10,000 (at most 1.5x); each run reports its ratio to the
// 10-menu press, and what copying the whole configuration would add to
// every press (the cost the press once carried).
#include <algorithm>
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "models/PieConfiguration.h"
#include "platform/fake/FakeScheduler.h"
#include "services/shell/AppCommandsService.h"
#include "services/shell/PieMenuWindow.h"
#include "services/shell/SnippetPreview.h"
#include "services/shell/TrackpadTriggers.h"
#include "services/shell/TriggerRouter.h"

namespace {

using namespace quillet;

// A pie that opens and closes without drawing: only the router is timed.
class ClosedPie final : public PieMenuWindow {
public:
    bool isVisible() const override { return false; }
    std::optional<QUuid> displayedMenuId() const override { return std::nullopt; }
    std::optional<HotkeyConfig> chordNavigationHotkey() const override { return std::nullopt; }
    bool chordNavigationIgnoreUntilMainKeyUp() const override { return false; }
    void setChordNavigationIgnoreUntilMainKeyUp(bool) override {}
    void show(const Orbik& menu, std::optional<std::vector<OrbikItem>>, std::optional<HotkeyConfig>,
              std::optional<OrbikAppCommands>) override {
        benchmark::DoNotOptimize(menu.items.data());
        ++opened;
    }
    void hide() override {}
    void prepare(const Orbik&, std::optional<std::vector<OrbikItem>>, std::optional<OrbikAppCommands>) override {}
    void updateAppCommands(std::vector<PieSubAction>) override {}
    void advanceRunningAppsSelection() override {}
    void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig&, std::function<void()>) override {}
    void catchUpWithPointer() override {}
    std::optional<OrbikSelection> currentSelection() const override { return std::nullopt; }
    int opened = 0;
};

class NoAppCommands final : public AppCommandsService {
public:
    std::optional<RunningApplication> targetApp() override { return std::nullopt; }
    std::vector<PieSubAction> knownCommands(const RunningApplication&) override { return {}; }
    void resolve(const RunningApplication&, std::function<void(std::vector<PieSubAction>)> completion) override {
        completion({});
    }
    void prefetch(const RunningApplication&, std::function<void(std::vector<PieSubAction>)>) override {}
    void perform(const PieSubAction&, const std::optional<RunningApplication>&) override {}
};

class NoTrackpad final : public TrackpadTriggers {
public:
    void start(const std::set<int>&) override {}
    void stop() override {}
};

class NoSnippetPreview final : public SnippetPreview {
public:
    void show(const QString&, const QString&) override {}
    void hide() override {}
};

// The default menus, then `extra` menus of eight items each, without triggers.
PieConfiguration configurationWith(int menus) {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    const Orbik main = configuration.menus.front();
    while (static_cast<int>(configuration.menus.size()) < menus) {
        Orbik menu = main;
        menu.id = QUuid::createUuid();
        menu.hotkey = HotkeyConfig{-1, 0};
        configuration.menus.push_back(std::move(menu));
    }
    return configuration;
}

struct Press {
    explicit Press(int menus) : configuration(configurationWith(menus)) {
        TriggerRouter::Environment env;
        env.scheduler = std::make_shared<FakeScheduler>();
        env.configuration = [this]() -> const PieConfiguration& { return configuration; };
        env.frontmostApplication = [] { return std::optional<RunningApplication>(); };
        env.ownAppId = [] { return std::optional<QString>(); };
        env.activate = [](const RunningApplication&) {};
        env.execute = [](const OrbikItem&, std::optional<std::int32_t>) {};
        env.runningAppsItems = [](const Orbik& menu) { return menu.items; };
        env.snippetCaption = [] { return QString(); };
        router = std::make_unique<TriggerRouter>(pie, appCommands, trackpad, snippets, std::move(env));
    }

    // Seconds per press of Main's trigger: the best of a few batches, as
    // the machine may be busy with other work during any one of them.
    double time(int count) {
        double best = 1e9;
        for (int batch = 0; batch < 5; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < count; ++i) router->handleHotkeyPressed({0});
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count);
        }
        return best;
    }

    PieConfiguration configuration;
    ClosedPie pie;
    NoAppCommands appCommands;
    NoTrackpad trackpad;
    NoSnippetPreview snippets;
    std::unique_ptr<TriggerRouter> router;
};

void BM_HotkeyPress(benchmark::State& state) {
    const int menus = static_cast<int>(state.range(0));
    Press tenMenus(10);
    Press press(menus);
    for (auto _ : state) press.router->handleHotkeyPressed({0});
    constexpr int samples = 20000;
    const double ten = tenMenus.time(samples);
    const double many = press.time(samples);
    state.counters["press_us"] = many * 1e6;
    state.counters["ratio_to_10_menus"] = many / ten;
    // What each press added when it copied the configuration.
    const auto start = std::chrono::steady_clock::now();
    constexpr int copies = 20;
    for (int i = 0; i < copies; ++i) {
        PieConfiguration copy = press.configuration;
        benchmark::DoNotOptimize(copy.menus.data());
    }
    state.counters["configuration_copy_us"] =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / copies;
}
BENCHMARK(BM_HotkeyPress)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
