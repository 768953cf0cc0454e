// Scrolling the icon picker's emoji grid: the time to paint one frame of the
// grid after it moved, over the largest category (281 emoji). Target: at most
// 8 ms per frame, half a frame at 60 Hz. Also measured: showing another
// category, which builds its tiles anew. Runs offscreen by default.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"

#include "services/l10n/LocalizationStore.h"
#include "views/editors/IconPickerEmojiTab.h"
#include "views/editors/IconPickerView.h"
#include "views/editors/PickerButtons.h"
#include "views/editors/TileGrid.h"

namespace {

using namespace quillet;

constexpr int symbolsCategory = 7;  // the longest list
constexpr int scrollStep = 24;      // points per frame: a brisk flick

struct Picker {
    QString icon = QStringLiteral("star.fill");
    LocalizationStore localizer{AppLanguage::english};
    std::unique_ptr<IconPickerView> view;

    Picker() {
        view = std::make_unique<IconPickerView>(Binding<QString>::to(icon), std::nullopt, localizer,
                                                IconPickerPanels{});
        view->show();
        view->setMode(int(IconPickerView::Tab::emoji));
        view->emojiTab()->categoryButtons()[symbolsCategory]->click();
        QCoreApplication::processEvents();
    }
};

Picker& picker() {
    // Never destroyed: its widgets must not outlive the application.
    static Picker* shared = new Picker;
    return *shared;
}

void BM_EmojiGridScrollFrame(benchmark::State& state) {
    QScrollArea* area = picker().view->emojiTab()->gridScrollArea();
    QScrollBar* bar = area->verticalScrollBar();
    if (bar->maximum() <= 0) state.SkipWithError("the grid does not scroll");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int next = bar->value() + scrollStep;
        bar->setValue(next > bar->maximum() ? 0 : next);
        area->viewport()->repaint();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_EmojiGridScrollFrame)->Apply(quillet::bench::singleRuns<300>);

void BM_EmojiCategorySwitch(benchmark::State& state) {
    const auto& buttons = picker().view->emojiTab()->categoryButtons();
    int index = 0;
    for (auto _ : state) {
        // Alternates between the longest list and another one.
        index = index == symbolsCategory ? 2 : symbolsCategory;
        const auto start = std::chrono::steady_clock::now();
        buttons[size_t(index)]->click();
        picker().view->repaint();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["tiles"] = double(picker().view->emojiTab()->grid()->sections().front().tiles.size());
}
BENCHMARK(BM_EmojiCategorySwitch)->Apply(quillet::bench::singleRuns<40>);

}  // namespace

int main(int argc, char** argv) {
    return quillet::bench::runWithApplication(argc, argv);
}
