// From the request to open the settings window (the tray's "Settings…") to
// its first painted frame, with the sidebar and the Main menu's editor, for
// configurations of 3 (the default), 50, 500, 2,000 and 5,000 menus of six
// items each, with the main thread's processor time to that frame and until
// the window has settled (its list made, its asked-for turns run). Each
// repetition opens a window never opened before, as the first opening after
// a start does; the very first opening of the process also loads fonts and
// styles. Then the pointer moving down the sidebar of 2,000 menus: one hover
// is the pointer leaving a row and entering the next, with their repaint.
// Then, with 500, 2,000 and 5,000 menus, a window opened, closed and opened
// again; and one step of the mouse wheel over the sidebar of 5,000 menus, in
// processor time. Runs offscreen by default.
// Targets: opening at most 150 ms with 500 menus and 300 ms with 2,000, and
// re-opening as opening, at most 100 ms with 5,000; a hover at most 0.5 ms; a
// wheel step at most 1 ms of processor time with 5,000 menus; the first
// opening with 5,000 menus, until settled, at most 1.5 times the default's.
// Before the settings window shared its configuration (medians of three
// runs, load 4 to 5), the first opening until settled took 22.3 / 35.1 ms
// with 3 / 5,000 menus (37.2 / 49.0 ms on Xvfb); after, 17.8 / 21.0 ms
// (35.5 / 38.2 ms on Xvfb).
// Before the rows were restyled one by one (same machine, loaded): opening
// 109 / 199 / 543 ms with 50 / 500 / 2,000 menus, a hover 11.3 ms.
// Before the sidebar made rows only for what its list shows (medians of
// three runs taken in turn with the figures after it, load 4 to 10), with
// 500 / 2,000 / 5,000 menus: opening 46 / 52 / 61 ms, closing 14 / 40 /
// 96 ms, re-opening 41 / 221 / 1,867 ms; a wheel step 4.9 ms of processor
// time (3.5 ms on the main thread, the rest on Qt's pooled threads). After:
// opening 32 / 36 / 44 ms, closing 3.2 / 3.2 / 2.9 ms, re-opening 8.1 / 7.4 /
// 7.9 ms; a wheel step 0.45 ms, all of it on the main thread.
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "SettingsBenchWindows.h"

#include "views/editors/MenuEditorView.h"
#include "views/settings/SidebarMenuRow.h"

namespace {

using namespace quillet;
using namespace quillet::bench;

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

// The figures measured before, to print beside the new ones.
std::string before(std::size_t menus) {
    static const std::map<std::size_t, std::string> opening{{50, "109"}, {500, "199"}, {2000, "543"}};
    const auto found = opening.find(menus);
    return found == opening.end() ? std::string() : "; before: " + found->second + " ms";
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
        const double cpu = threadCpuSeconds();
        controller->show();
        while (!frame.painted()) QApplication::processEvents(QEventLoop::AllEvents);
        bench.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        bench.counters["frame_cpu_ms"] = (threadCpuSeconds() - cpu) * 1e3;
        // Settled: the list has made what it shows and the turns the
        // window asked for have run.
        settleTheList(sidebarOf(*controller));
        desktop().scheduler->runPending();
        QApplication::processEvents();
        bench.counters["settled_cpu_ms"] = (threadCpuSeconds() - cpu) * 1e3;

        if (!dynamic_cast<MenuEditorView*>(controller->view()->detail()))
            bench.SkipWithError("the Main menu's editor is not what the window shows");
        controller.reset();
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&frame);
    bench.SetLabel("menus: " + std::to_string(config.configuration().menus.size()) + before(menus));
}
// The slowest opening is the first one of the process. With the default
// three menus and with 5,000, the main thread's processor time until the
// window has settled (settled_cpu_ms) is what counts.
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(3)->Apply(quillet::bench::singleRuns<30>);
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(50)->Apply(quillet::bench::singleRuns<50>);
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(500)->Apply(quillet::bench::singleRuns<20>);
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(2000)->Apply(quillet::bench::singleRuns<10>);
BENCHMARK(BM_OpenTheSettingsWindow)->Arg(5000)->Apply(quillet::bench::singleRuns<10>);

// One repetition: a window opened for the first time with 500, 2,000 or
// 5,000 menus and its list left to fill, then closed, then opened again.
// The time is the re-opening; the counters give each step's wall time and
// the main thread's processor time: the opening and the re-opening to their
// first painted frame, the close to the window hidden and its turn done.
// The re-opening comes after the native window was given back, so it makes
// that window again, as a user's does.
void BM_OpenCloseReopen(benchmark::State& bench) {
    const auto menus = std::size_t(bench.range(0));
    ConfigManager& config = storeWith(desktop(), menus);
    static LocalizationStore localizer(AppLanguage::english);
    FirstFrame frame;
    qApp->installEventFilter(&frame);
    for (auto _ : bench) {
        auto controller = makeWindow(localizer, config);
        struct Step {
            double ms;
            double cpuMs;
        };
        const auto timed = [](const auto& step) {
            QElapsedTimer timer;
            timer.start();
            const double cpu = threadCpuSeconds();
            step();
            return Step{double(timer.nsecsElapsed()) / 1e6, (threadCpuSeconds() - cpu) * 1e3};
        };
        const auto toFirstFrame = [&] {
            frame.reset();
            controller->show();
            while (!frame.painted()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        const Step open = timed(toFirstFrame);
        settleTheList(sidebarOf(*controller));
        const Step close = timed([&] {
            controller->window()->close();
            QApplication::processEvents();
        });
        if (controller->window()->isVisible()) bench.SkipWithError("the window stays on screen");
        // What follows a close a moment later: the native window given back.
        desktop().scheduler->runPending();
        const Step reopen = timed(toFirstFrame);
        bench.SetIterationTime(reopen.ms / 1e3);
        bench.counters["open_ms"] = open.ms;
        bench.counters["open_cpu_ms"] = open.cpuMs;
        bench.counters["close_ms"] = close.ms;
        bench.counters["reopen_ms"] = reopen.ms;
        bench.counters["reopen_cpu_ms"] = reopen.cpuMs;
        controller.reset();
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&frame);
    bench.SetLabel("menus: " + std::to_string(config.configuration().menus.size()));
}
BENCHMARK(BM_OpenCloseReopen)->Arg(500)->Apply(quillet::bench::singleRuns<7>);
BENCHMARK(BM_OpenCloseReopen)->Arg(2000)->Apply(quillet::bench::singleRuns<7>);
BENCHMARK(BM_OpenCloseReopen)->Arg(5000)->Apply(quillet::bench::singleRuns<5>);

// Notes a paint of anything inside `area`.
class PaintedInside final : public QObject {
public:
    explicit PaintedInside(QWidget* area) : area_(area) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && area_->isAncestorOf(static_cast<QWidget*>(watched)))
            painted = true;
        return false;
    }

private:
    QWidget* area_;
};

// One repetition: one step of the mouse wheel over the sidebar's list of
// 5,000 menus and the repaint it causes, forty steps down the middle of the
// list, then forty back up. The time is the processor time of the whole
// process, Qt's pooled threads included; the counters give the main
// thread's share and the wall time.
void BM_WheelStepOverTheSidebar(benchmark::State& bench) {
    static SettingsWindowController* controller = [] {
        static LocalizationStore localizer(AppLanguage::english);
        auto* window = makeWindow(localizer, storeWith(desktop(), 5000)).release();
        window->show();
        settleTheList(sidebarOf(*window));
        QScrollBar* bar = sidebarOf(*window)->listArea()->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        QApplication::processEvents();
        return window;
    }();
    QAbstractScrollArea* area = sidebarOf(*controller)->listArea();
    QWidget* viewport = area->viewport();
    QScrollBar* bar = area->verticalScrollBar();
    static int steps = 0;
    PaintedInside paints(viewport);
    qApp->installEventFilter(&paints);
    for (auto _ : bench) {
        const int notches = (steps++ / 40) % 2 == 0 ? -1 : 1;
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        const int before = bar->value();
        paints.painted = false;
        QElapsedTimer timer;
        timer.start();
        const double cpu = processCpuSeconds();
        const double threadCpu = threadCpuSeconds();
        QApplication::sendEvent(viewport, &wheel);
        while (!paints.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bench.SetIterationTime(processCpuSeconds() - cpu);
        bench.counters["thread_cpu_ms"] = (threadCpuSeconds() - threadCpu) * 1e3;
        bench.counters["wall_ms"] = double(timer.nsecsElapsed()) / 1e6;
        if (bar->value() == before) bench.SkipWithError("the list did not scroll");
    }
    qApp->removeEventFilter(&paints);
    bench.SetLabel("menus: 5000");
}
BENCHMARK(BM_WheelStepOverTheSidebar)->Apply(quillet::bench::singleRuns<160>);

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
        settleTheList(sidebarOf(*window));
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
