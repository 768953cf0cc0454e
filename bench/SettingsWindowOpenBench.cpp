// From the request to open the settings window (the tray's "Settings…") to
// its first painted frame, with the sidebar and the Main menu's editor, for
// configurations of 50, 500 and 2,000 menus of six items each. Each
// repetition opens a window never opened before, as the first opening after
// a start does; the very first opening of the process also loads fonts and
// styles. Then the pointer moving down the sidebar of 2,000 menus: one hover
// is the pointer leaving a row and entering the next, with their repaint.
// Runs offscreen by default.
// Targets: opening at most 150 ms with 500 menus and 300 ms with 2,000; a
// hover at most 0.5 ms.
// Before the rows were restyled one by one (same machine, loaded): opening
// 109 / 199 / 543 ms with 50 / 500 / 2,000 menus, a hover 11.3 ms. Before a
// filling turn styled only the rows it made: its longest turn 25.5 ms
// (median of 5, load 33).
#include <time.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "BenchmarkStatistics.h"
#include "NoSettingsFileDialogs.h"
#include "QtBenchmarkMain.h"

#include "platform/fake/FakeDesktop.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsMenuFactory.h"
#include "services/shell/AppLaunchState.h"
#include "views/editors/MenuEditorView.h"
#include "views/settings/SettingsSidebarView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SettingsWindowController.h"
#include "views/settings/SidebarMenuRow.h"

namespace {

using namespace quillet;

// Notes when the menu editor and the sidebar have both been painted.
class FirstFrame final : public QObject {
public:
    bool painted() const { return editorPainted_ && sidebarPainted_; }
    void reset() { editorPainted_ = sidebarPainted_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (qobject_cast<MenuEditorView*>(watched)) editorPainted_ = true;
            if (watched->inherits("quillet::SettingsSidebarView")) sidebarPainted_ = true;
        }
        return false;
    }

private:
    bool editorPainted_ = false;
    bool sidebarPainted_ = false;
};

PieConfiguration withMenus(std::size_t count) {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    while (configuration.menus.size() < count) {
        Orbik menu = SettingsMenuFactory::newMenu(configuration, AppLanguage::english);
        while (menu.items.size() < 6) {
            OrbikItem item = menu.items.front();
            item.id = QUuid::createUuid();
            item.sectorIndex = std::int64_t(menu.items.size());
            menu.items.push_back(item);
        }
        configuration.menus.push_back(menu);
    }
    return configuration;
}

// The figures measured before, to print beside the new ones.
std::string before(std::size_t menus) {
    static const std::map<std::size_t, std::string> opening{{50, "109"}, {500, "199"}, {2000, "543"}};
    const auto found = opening.find(menus);
    return found == opening.end() ? std::string() : "; before: " + found->second + " ms";
}

// A store holding `menus` menus, in a folder of its own for the process.
ConfigManager& storeWith(FakeDesktop& desktop, std::size_t menus) {
    static std::map<std::size_t, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<ConfigManager>>> stores;
    auto& [folder, config] = stores[menus];
    if (!config) {
        folder = std::make_unique<QTemporaryDir>();
        {
            ConfigManager seed(folder->path(), [&] { return desktop.scheduler->now(); });
            seed.save(withMenus(menus));
        }
        config = std::make_unique<ConfigManager>(folder->path(), [&] { return desktop.scheduler->now(); });
    }
    return *config;
}

FakeDesktop& desktop() {
    // Never destroyed: the stores above read its clock until the end.
    static FakeDesktop* fake = [] {
        auto* d = new FakeDesktop;
        d->install();
        return d;
    }();
    return *fake;
}

std::unique_ptr<SettingsWindowController> makeWindow(LocalizationStore& localizer, ConfigManager& config) {
    AppLaunchState::settings().clear();
    return std::make_unique<SettingsWindowController>(
        localizer, config, desktop().scheduler, [](QWidget*) { return std::make_shared<bench::NoSettingsFileDialogs>(); });
}

void BM_OpenTheSettingsWindow(benchmark::State& bench) {
    const auto menus = std::size_t(bench.range(0));
    ConfigManager& config = storeWith(desktop(), menus);
    LocalizationStore localizer(AppLanguage::english);
    FirstFrame frame;
    qApp->installEventFilter(&frame);

    for (auto _ : bench) {
        auto controller = makeWindow(localizer, config);
        frame.reset();
        QElapsedTimer timer;
        timer.start();
        controller->show();
        while (!frame.painted()) QApplication::processEvents(QEventLoop::AllEvents);
        bench.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);

        if (!dynamic_cast<MenuEditorView*>(controller->view()->detail()))
            bench.SkipWithError("the Main menu's editor is not what the window shows");
        controller.reset();
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&frame);
    bench.SetLabel("menus: " + std::to_string(config.configuration().menus.size()) + before(menus));
}
// The slowest opening is the first one of the process.
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(50)->Apply(quillet::bench::singleRuns<50>);
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(500)->Apply(quillet::bench::singleRuns<20>);
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(2000)->Apply(quillet::bench::singleRuns<10>);

// Opening again a window that was opened and closed before, once what
// follows a close has run (the clock a few seconds on): from the request
// until the window is on the screen again and has painted what it has to
// ("painted": whether that was the whole menu editor and sidebar, or a
// picture kept from before sufficed).
void BM_ReopenTheSettingsWindow(benchmark::State& bench) {
    const auto menus = std::size_t(bench.range(0));
    ConfigManager& config = storeWith(desktop(), menus);
    LocalizationStore localizer(AppLanguage::english);
    FirstFrame frame;
    qApp->installEventFilter(&frame);
    auto controller = makeWindow(localizer, config);
    controller->show();
    while (!frame.painted()) QApplication::processEvents(QEventLoop::AllEvents);
    // The opening's own later turn, before the close.
    desktop().scheduler->runPending();

    for (auto _ : bench) {
        controller->window()->close();
        desktop().scheduler->advance(10);
        QApplication::processEvents();
        frame.reset();
        QElapsedTimer timer;
        timer.start();
        controller->show();
        while (!controller->window()->windowHandle()->isExposed()) QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::processEvents(QEventLoop::AllEvents);
        bench.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        bench.counters["painted"] = frame.painted();
    }
    controller.reset();
    QApplication::processEvents();
    qApp->removeEventFilter(&frame);
    bench.SetLabel("menus: " + std::to_string(config.configuration().menus.size()));
}
BENCHMARK(BM_ReopenTheSettingsWindow)->Arg(500)->Apply(quillet::bench::singleRuns<20>);
BENCHMARK(BM_ReopenTheSettingsWindow)->Arg(2000)->Apply(quillet::bench::singleRuns<10>);

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// After the first frame with 2,000 menus, the sidebar makes its other rows a
// few at a time: one repetition is the longest turn of the event loop after
// the opening until the list is whole (target: within a frame, 16.7 ms).
void BM_LongestTurnWhileTheSidebarFills(benchmark::State& bench) {
    static LocalizationStore localizer(AppLanguage::english);
    ConfigManager& config = storeWith(desktop(), 2000);
    for (auto _ : bench) {
        auto controller = makeWindow(localizer, config);
        controller->show();
        auto* sidebar = qobject_cast<SettingsSidebarView*>(controller->view()->sidebar());
        double longest = 0;
        double longestCpu = 0;
        int turns = 0;
        // The first turn is the opening itself, measured above.
        QApplication::processEvents();
        while (sidebar->builtInMenuRows().empty()) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuSeconds();
            QApplication::processEvents();
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            longestCpu = std::max(longestCpu, threadCpuSeconds() - cpuStart);
            ++turns;
        }
        bench.SetIterationTime(longest);
        bench.counters["turns"] = turns;
        // The same turn's processor time, which a busy machine stretches less.
        bench.counters["cpu_ms"] = longestCpu * 1e3;
        controller.reset();
        QApplication::processEvents();
    }
    bench.SetLabel("menus: 2000");
}
BENCHMARK(BM_LongestTurnWhileTheSidebarFills)->Apply(quillet::bench::singleRuns<5>);

// One repetition: the pointer leaves a row of the sidebar and enters the one
// below it, down the rows in view and back up. Argument 0 times the hover as
// handled (the rows restyled), 1 with the repaint of what it changed.
void BM_HoverDownTheSidebar(benchmark::State& bench) {
    // Kept across repetitions and never destroyed: its widgets must not
    // outlive the application.
    static SettingsWindowController* controller = [] {
        static LocalizationStore localizer(AppLanguage::english);
        auto* window = makeWindow(localizer, storeWith(desktop(), 2000)).release();
        window->show();
        // Until the list has every row: the built-in menus come last.
        auto* list = qobject_cast<SettingsSidebarView*>(window->view()->sidebar());
        while (list->builtInMenuRows().empty()) QApplication::processEvents();
        return window;
    }();
    auto* sidebar = qobject_cast<SettingsSidebarView*>(controller->view()->sidebar());
    const std::vector<SidebarMenuRow*> rows = sidebar->standardMenuRows();
    static std::size_t at = 0;
    static int step = 1;
    for (auto _ : bench) {
        SidebarMenuRow* left = rows[at];
        // The first eight rows are in view in the smallest window.
        if (at + step >= std::min<std::size_t>(rows.size(), 8)) step = -step;
        at += step;
        SidebarMenuRow* entered = rows[at];
        const auto start = std::chrono::steady_clock::now();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(left, &leave);
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(entered, &enter);
        const bool withRepaint = bench.range(0) == 1;
        if (withRepaint) QApplication::processEvents();
        bench.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!withRepaint) QApplication::processEvents();
        if (sidebar->hoveredMenuId() != entered->menuId()) bench.SkipWithError("the entered row is not the hovered one");
    }
    bench.SetLabel(bench.range(0) == 1 ? "menus: 2000, repainted" : "menus: 2000; before: 11.3 ms");
}
BENCHMARK(BM_HoverDownTheSidebar)->Arg(0)->Apply(quillet::bench::singleRuns<400>);
BENCHMARK(BM_HoverDownTheSidebar)->Arg(1)->Apply(quillet::bench::singleRuns<400>);

}  // namespace

int main(int argc, char** argv) {
    return quillet::bench::runWithApplication(argc, argv);
}
