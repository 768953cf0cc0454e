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
// Then a click on a row of the sidebar, with 3 and 5,000 menus: the page of
// each kind chosen from another one, and a page seen a moment ago chosen
// again, in main-thread processor time.
// Targets: opening at most 150 ms with 500 menus and 300 ms with 2,000, and
// re-opening as opening, at most 100 ms with 5,000; a hover at most 0.5 ms; a
// wheel step at most 1 ms of processor time with 5,000 menus; a page chosen
// in the sidebar at most 16 ms of the main thread's time; the first opening
// with 5,000 menus, until settled, at most 1.5 times the default's.
// Before the rows were restyled one by one (same machine, loaded): opening
// 109 / 199 / 543 ms with 50 / 500 / 2,000 menus, a hover 11.3 ms.
// Before the sidebar made rows only for what its list shows (medians of
// three runs taken in turn with the figures after it, load 4 to 10), with
// 500 / 2,000 / 5,000 menus: opening 46 / 52 / 61 ms, closing 14 / 40 /
// 96 ms, re-opening 41 / 221 / 1,867 ms; a wheel step 4.9 ms of processor
// time (3.5 ms on the main thread, the rest on Qt's pooled threads). After:
// opening 32 / 36 / 44 ms, closing 3.2 / 3.2 / 2.9 ms, re-opening 8.1 / 7.4 /
// 7.9 ms; a wheel step 0.45 ms, all of it on the main thread.
// A page chosen in the sidebar, medians in the main thread's processor time
// (load 4.5, before and after in turn), with 3 / 5,000 menus: a standard menu
// 26.0 / 20.3 ms before, 3.6 / 5.0 after; Active apps 21.7 / 19.4, 4.8 / 5.4;
// App commands 31.1 / 20.4, 6.1 / 6.6; an application's command set 31.3 /
// 19.3, 6.9 / 7.3; Preferences 10.0 / 16.9, 7.5 / 8.4; back to the page seen
// a moment ago 25.3 / 22.9, 3.6 / 4.8; Down onto a menu not shown before
// (5,000 only) 19.7, 9.8.
// Before the settings window shared its configuration (medians of three
// runs, load 4 to 5), the first opening until settled took 22.3 / 35.1 ms
// with 3 / 5,000 menus (37.2 / 49.0 ms on Xvfb); after, 17.8 / 21.0 ms
// (35.5 / 38.2 ms on Xvfb).
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "SettingsBenchWindows.h"

#include "services/settings/SettingsState.h"
#include "services/shell/LargeAllocations.h"
#include "views/design/DSPlainButton.h"
#include "views/editors/MenuEditorView.h"
#include "views/settings/SidebarAppRow.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarPreferencesBar.h"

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

// The application whose command set the page benchmarks open.
const QString commandSetApp = QStringLiteral("org.example.Editor");

// A store holding `menus` menus and one application's command set, in a
// folder of its own for the process.
ConfigManager& storeWithCommandSet(std::size_t menus) {
    static std::map<std::size_t, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<ConfigManager>>> stores;
    auto& [folder, config] = stores[menus];
    if (!config) {
        folder = std::make_unique<QTemporaryDir>();
        const auto now = [] { return desktop().scheduler->now(); };
        {
            PieConfiguration configuration = withMenus(menus);
            // Sectors of a colour of their own in each menu: no two menus
            // share the pictures of their sectors, as a user's seldom do.
            const std::size_t defaults = PieConfiguration::defaultConfig().menus.size();
            for (std::size_t index = defaults; index < configuration.menus.size(); ++index)
                for (OrbikItem& item : configuration.menus[index].items)
                    item.color = QStringLiteral("#%1").arg(unsigned(index * 2654435761u) & 0xFFFFFFu, 6, 16, QChar('0'));
            configuration.appSubMenus.push_back({commandSetApp, AppSubMenuEntry::automaticBuiltIns(), std::nullopt});
            ConfigManager seed(folder->path(), now);
            seed.save(configuration);
        }
        config = std::make_unique<ConfigManager>(folder->path(), now);
    }
    return *config;
}

// Which page a click in the sidebar chooses.
enum class Page { standardMenu, activeApps, appCommands, commandSet, preferences, seenAMomentAgo, nextMenu };

std::string pageName(Page page) {
    switch (page) {
    case Page::standardMenu: return "a standard menu";
    case Page::activeApps: return "Active apps";
    case Page::appCommands: return "App commands";
    case Page::commandSet: return "an application's command set";
    case Page::preferences: return "Preferences";
    case Page::seenAMomentAgo: return "back to the page seen a moment ago";
    case Page::nextMenu: return "Down onto a menu not shown before";
    }
    return {};
}

// Notes a paint of anything in the detail column.
class DetailPainted final : public QObject {
public:
    explicit DetailPainted(QWidget* column) : column_(column) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == column_ || column_->isAncestorOf(static_cast<QWidget*>(watched))))
            painted = true;
        return false;
    }

private:
    QWidget* column_;
};

void clickOn(QWidget* button) {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

SidebarMenuRow* builtInRow(SettingsSidebarView* sidebar, OrbikKind kind) {
    for (SidebarMenuRow* row : sidebar->builtInMenuRows())
        if (row->kind() == kind) return row;
    return nullptr;
}

// What a click chooses `page` on; none where the sidebar shows no such row.
QWidget* rowFor(SettingsSidebarView* sidebar, Page page, std::size_t repetition) {
    switch (page) {
    case Page::standardMenu:
    case Page::seenAMomentAgo: {
        // Round the rows in view, a menu of its own each time it can be.
        const std::vector<SidebarMenuRow*> rows = sidebar->standardMenuRows();
        const std::size_t inView = std::min<std::size_t>(rows.size(), 6);
        return inView == 0 ? nullptr : rows[page == Page::standardMenu ? repetition % inView : 0]->selectButton();
    }
    case Page::activeApps:
        if (SidebarMenuRow* row = builtInRow(sidebar, OrbikKind::runningApps)) return row->selectButton();
        return nullptr;
    case Page::appCommands:
    case Page::nextMenu:
        if (SidebarMenuRow* row = builtInRow(sidebar, OrbikKind::appCommands)) return row->selectButton();
        return nullptr;
    case Page::commandSet:
        if (SidebarAppRow* row = sidebar->appRow(commandSetApp)) return row->selectButton();
        return nullptr;
    case Page::preferences: return sidebar->systemPreferencesBar()->button();
    }
    return nullptr;
}

// Notes a paint of any widget.
class AnyPaint final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Until the window has nothing left to do: two turns running without a paint,
// and what was let go deleted.
void settleTheWindow() {
    AnyPaint anything;
    qApp->installEventFilter(&anything);
    for (int quiet = 0, turns = 0; quiet < 2 && turns < 200; ++turns) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = anything.painted ? 0 : quiet + 1;
        anything.painted = false;
    }
    qApp->removeEventFilter(&anything);
}

// One repetition: a click on a row of the sidebar, from the press to the
// chosen page painted and every event the click caused handled, in the main
// thread's processor time; the counters give the wall time and the part up
// to the page's first paint. Before it the window shows another page (for
// "back to the page seen a moment ago", the page of the click, then another
// one). "Down onto a menu not shown before" is the Down key on a menu's row
// of the sidebar, which selects the next menu of the list, never shown in the
// process before. Each number of menus has one window, kept open.
void BM_ChoosePageInTheSidebar(benchmark::State& bench) {
    const auto menus = std::size_t(bench.range(0));
    const auto page = Page(bench.range(1));
    static std::map<std::size_t, SettingsWindowController*> windows;
    SettingsWindowController*& controller = windows[menus];
    if (!controller) {
        static LocalizationStore localizer(AppLanguage::english);
        // Kept and never destroyed: its widgets must not outlive the application.
        controller = makeWindow(localizer, storeWithCommandSet(menus)).release();
        controller->show();
        // As large as on a desktop, where the window opens at most 1120 × 760.
        controller->window()->setFixedSize(1120, 760);
        settleTheList(sidebarOf(*controller));
        settleTheWindow();
    }
    SettingsSidebarView* sidebar = sidebarOf(*controller);
    SettingsState& state = controller->view()->state();
    DetailPainted painted(controller->view()->detailColumn());
    qApp->installEventFilter(&painted);
    static std::size_t repetition = 0;
    for (auto _ : bench) {
        ++repetition;
        // The page shown before: one of another kind.
        const Page other = page == Page::appCommands || page == Page::nextMenu ? Page::activeApps : Page::appCommands;
        if (page == Page::seenAMomentAgo) clickOn(rowFor(sidebar, page, repetition));
        settleTheWindow();
        clickOn(rowFor(sidebar, other, repetition));
        settleTheWindow();
        if (page == Page::nextMenu) {
            // Onto a menu shown now for the first time, whose row the key
            // then leaves for the next, never shown either.
            static std::size_t fresh = 100;
            fresh += 2;
            sidebar->sidebarSelectMenu(state.config().menus[std::min(fresh, menus - 2)].id);
            settleTheWindow();
        }
        QWidget* target = page == Page::nextMenu ? sidebar->menuRow(*state.selectedMenuId())->selectButton()
                                                 : rowFor(sidebar, page, repetition);
        if (!target) {
            bench.SkipWithError("the sidebar shows no row for the page");
            break;
        }
        const QPointer<SettingsPane> before = controller->view()->detail();
        painted.painted = false;
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuSeconds();
        if (page == Page::nextMenu) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(target, &down);
        } else {
            clickOn(target);
        }
        while (!painted.painted) QApplication::processEvents();
        const double firstPaint = threadCpuSeconds() - cpu;
        settleTheWindow();
        bench.SetIterationTime(threadCpuSeconds() - cpu);
        bench.counters["first_paint_cpu_ms"] = firstPaint * 1e3;
        bench.counters["wall_ms"] = double(timer.nsecsElapsed()) / 1e6;
        if (controller->view()->detail() == before) bench.SkipWithError("the click left the page as it was");
    }
    qApp->removeEventFilter(&painted);
    bench.SetLabel("menus: " + std::to_string(menus) + ", " + pageName(page));
}
void choosePageArguments(benchmark::internal::Benchmark* b) {
    for (const int menus : {3, 5000}) {
        for (Page page : {Page::standardMenu, Page::activeApps, Page::appCommands, Page::commandSet, Page::preferences,
                          Page::seenAMomentAgo})
            b->Args({menus, int(page)});
    }
    b->Args({5000, int(Page::nextMenu)});
}
BENCHMARK(BM_ChoosePageInTheSidebar)->Apply(choosePageArguments)->Apply(quillet::bench::singleRuns<15>);

}  // namespace

int main(int argc, char** argv) {
    // As the program does: large pictures are given back when freed, and
    // each new one costs the page faults of fresh memory.
    quillet::LargeAllocations::returnToSystemWhenFreed();
    return quillet::bench::runWithApplication(argc, argv);
}
