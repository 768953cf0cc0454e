// What the settings window's operations on menus cost the main thread, with
// the default three menus and with 5,000 menus of six items each: "New
// menu", the delete button on the menu it made, F2 on a menu's row (the
// rename begins, its field takes the keyboard), Return in that field (the
// name kept), and the save that follows an edit once its pause is over.
// Each is timed in the main thread's processor time, from the click or key
// until the window has settled (the list made, the repaint done, what was
// let go deleted); the counter wall_ms gives the wall time. The save is
// timed from the end of its pause until the window has taken over the
// saved configuration; block_ms is the longest the event loop waited on
// it in one go, written file included, and landed_ms the wall time until
// the save was announced. Runs offscreen by default.
// Targets: each operation at most 50 ms with 5,000 menus; the save blocks
// the event loop at most 100 ms with 5,000 menus.
// Before the window shared its configuration and the store wrote off the
// main thread (medians of three runs taken in turn with the figures after
// it, load 4 to 5), with 3 / 5,000 menus: New menu 16.9 / 34.7 ms, delete
// 18.0 / 30.0 ms, F2 0.29 / 8.7 ms, Return 1.16 / 17.4 ms; the save 1.4 /
// 170 ms, blocking the event loop 1.0 / 186 ms (127 to 504 ms as the disk
// took the file). After: 15.4 / 22.3, 16.5 / 23.5, 0.27 / 0.43, 1.06 / 3.5
// ms; the save 0.10 / 5.0 ms, blocking 0.02 / 1.6 ms, and on disk and
// announced 61 ms after its pause with 5,000 menus.
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "SettingsBenchWindows.h"

#include "services/config/ConfigManager.h"
#include "services/settings/ConfigSaveDebouncer.h"
#include "services/settings/SettingsState.h"
#include "views/design/DSPlainButton.h"
#include "views/settings/SidebarAddDeleteBar.h"
#include "views/settings/SidebarMenuRow.h"
#include "views/settings/SidebarRenameField.h"

namespace {

using namespace quillet;
using namespace quillet::bench;

struct Cost {
    double cpuMs = 0;
    double wallMs = 0;
};

// Runs every turn the window has left: the rows it makes, its repaint,
// what was posted for now on the fake clock and the widgets let go.
void settle(SettingsWindowController& window) {
    for (int turn = 0; turn < 2; ++turn) {
        settleTheList(sidebarOf(window));
        desktop().scheduler->runPending();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

template <class Step>
Cost timedUntilSettled(SettingsWindowController& window, const Step& step) {
    QElapsedTimer timer;
    timer.start();
    const double cpu = threadCpuSeconds();
    step();
    settle(window);
    return {(threadCpuSeconds() - cpu) * 1e3, double(timer.nsecsElapsed()) / 1e6};
}

void record(benchmark::State& bench, const Cost& cost) {
    bench.SetIterationTime(cost.cpuMs / 1e3);
    bench.counters["wall_ms"] = cost.wallMs;
}

// A settings window over a store of `menus` menus, shown, settled and
// active, kept for the whole process.
SettingsWindowController& windowWith(std::size_t menus) {
    static std::map<std::size_t, SettingsWindowController*> windows;
    SettingsWindowController*& window = windows[menus];
    if (!window) {
        static LocalizationStore localizer(AppLanguage::english);
        window = makeWindow(localizer, storeWith(desktop(), menus)).release();
        window->show();
    }
    // The keyboard goes to the active window only, and the other one took
    // it when it was made.
    if (QApplication::activeWindow() != window->window()) {
        QApplication::setActiveWindow(window->window());
        settle(*window);
    }
    return *window;
}

ConfigManager& storeOf(std::size_t menus) { return storeWith(desktop(), menus); }

SettingsState& stateOf(SettingsWindowController& window) { return window.view()->state(); }

// What the save that follows an edit costs, once its pause is over: the
// main thread's processor time until the window has taken the saved
// configuration over, and the longest the event loop waited in one go.
struct SaveCost {
    Cost cost;
    double blockMs = 0;
    double landedMs = 0;
};

SaveCost landTheSave(SettingsWindowController& window, ConfigManager& store) {
    bool published = false;
    const QMetaObject::Connection watch = QObject::connect(
        &store, &ConfigManager::configurationPublished, &store, [&published](const PieConfiguration&) { published = true; });
    SaveCost save;
    QElapsedTimer timer;
    timer.start();
    const double cpu = threadCpuSeconds();
    const auto turn = [&](const auto& step) {
        QElapsedTimer one;
        one.start();
        step();
        save.blockMs = std::max(save.blockMs, double(one.nsecsElapsed()) / 1e6);
    };
    turn([] { desktop().scheduler->advance(ConfigSaveDebouncer::delay); });
    // A save written elsewhere is told on a later turn.
    while (!published) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        turn([] {
            desktop().scheduler->runPending();
            QApplication::processEvents();
        });
    }
    save.landedMs = double(timer.nsecsElapsed()) / 1e6;
    turn([&window] { settle(window); });
    save.cost = {(threadCpuSeconds() - cpu) * 1e3, double(timer.nsecsElapsed()) / 1e6};
    QObject::disconnect(watch);
    return save;
}

// Saves what is pending, untimed.
void landAnyPendingSave(SettingsWindowController& window, ConfigManager& store) {
    if (stateOf(window).isSavePending()) landTheSave(window, store);
}

void pressKey(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The window and store of the benchmark's argument, labelled with it.
struct Setting {
    SettingsWindowController& window;
    ConfigManager& store;
};

Setting settingOf(benchmark::State& bench) {
    const auto menus = std::size_t(bench.range(0));
    bench.SetLabel("menus: " + std::to_string(menus));
    return {windowWith(menus), storeOf(menus)};
}

// With the default three menus, and with 5,000, which take longer.
#define AT_3_AND_5000_MENUS(function)                   \
    BENCHMARK(function)->Arg(3)->Apply(singleRuns<30>); \
    BENCHMARK(function)->Arg(5000)->Apply(singleRuns<10>)

void BM_NewMenu(benchmark::State& bench) {
    auto [window, store] = settingOf(bench);
    SidebarAddDeleteBar* bar = sidebarOf(window)->addDeleteBar();
    for (auto _ : bench) {
        const std::size_t before = stateOf(window).config().menus.size();
        record(bench, timedUntilSettled(window, [bar] { bar->newMenuButton()->click(); }));
        if (stateOf(window).config().menus.size() != before + 1) bench.SkipWithError("no menu was added");
        landAnyPendingSave(window, store);
        bar->deleteButton()->click();
        settle(window);
        landAnyPendingSave(window, store);
    }
}
AT_3_AND_5000_MENUS(BM_NewMenu);

void BM_DeleteTheNewMenu(benchmark::State& bench) {
    auto [window, store] = settingOf(bench);
    SidebarAddDeleteBar* bar = sidebarOf(window)->addDeleteBar();
    for (auto _ : bench) {
        bar->newMenuButton()->click();
        settle(window);
        landAnyPendingSave(window, store);
        const std::size_t before = stateOf(window).config().menus.size();
        record(bench, timedUntilSettled(window, [bar] { bar->deleteButton()->click(); }));
        if (stateOf(window).config().menus.size() + 1 != before) bench.SkipWithError("no menu was deleted");
        landAnyPendingSave(window, store);
    }
}
AT_3_AND_5000_MENUS(BM_DeleteTheNewMenu);

// The first menu of the user's own, selected, its row with the keyboard.
QAbstractButton* focusedFirstOwnRow(SettingsWindowController& window) {
    SettingsState& state = stateOf(window);
    QUuid first;
    for (const Orbik& menu : state.config().menus) {
        if (menu.kind != OrbikKind::standard) continue;
        first = menu.id;
        break;
    }
    state.setSelectedMenuId(first);
    settle(window);
    QAbstractButton* button = sidebarOf(window)->menuRow(first)->selectButton();
    button->setFocus(Qt::OtherFocusReason);
    settle(window);
    return button;
}

SidebarRenameField* renameField(SettingsWindowController& window) {
    const auto renamed = sidebarOf(window)->rename().menuId();
    SidebarMenuRow* row = renamed ? sidebarOf(window)->menuRow(*renamed) : nullptr;
    return row ? row->renameField() : nullptr;
}

void BM_F2BeginsARename(benchmark::State& bench) {
    SettingsWindowController& window = settingOf(bench).window;
    for (auto _ : bench) {
        QAbstractButton* row = focusedFirstOwnRow(window);
        record(bench, timedUntilSettled(window, [row] { pressKey(row, Qt::Key_F2); }));
        SidebarRenameField* field = renameField(window);
        if (!field || !field->hasFocus()) bench.SkipWithError("the rename field has not the keyboard");
        if (field) pressKey(field, Qt::Key_Escape);
        settle(window);
    }
}
AT_3_AND_5000_MENUS(BM_F2BeginsARename);

void BM_ReturnKeepsTheName(benchmark::State& bench) {
    auto [window, store] = settingOf(bench);
    static int renames = 0;
    for (auto _ : bench) {
        pressKey(focusedFirstOwnRow(window), Qt::Key_F2);
        settle(window);
        SidebarRenameField* field = renameField(window);
        if (!field) {
            bench.SkipWithError("no rename field");
            break;
        }
        field->selectAll();
        const QString letter = ++renames % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B");
        pressKey(field, Qt::Key_A + (renames % 2 == 0 ? 0 : 1), letter);
        record(bench, timedUntilSettled(window, [field] { pressKey(field, Qt::Key_Return); }));
        if (!stateOf(window).isSavePending()) bench.SkipWithError("the new name waits for no save");
        landAnyPendingSave(window, store);
    }
}
AT_3_AND_5000_MENUS(BM_ReturnKeepsTheName);

void BM_TheSaveAfterAnEdit(benchmark::State& bench) {
    auto [window, store] = settingOf(bench);
    static int edits = 0;
    for (auto _ : bench) {
        SettingsState& state = stateOf(window);
        PieConfiguration edited = state.config();
        edited.menus.front().name = QStringLiteral("Edit %1").arg(++edits);
        state.setConfig(edited);
        settle(window);
        const SaveCost save = landTheSave(window, store);
        record(bench, save.cost);
        bench.counters["block_ms"] = save.blockMs;
        bench.counters["landed_ms"] = save.landedMs;
        if (store.configuration().menus.front().name != edited.menus.front().name)
            bench.SkipWithError("the edit was not saved");
    }
}
AT_3_AND_5000_MENUS(BM_TheSaveAfterAnEdit);

}  // namespace

int main(int argc, char** argv) {
    return quillet::bench::runWithApplication(argc, argv);
}
