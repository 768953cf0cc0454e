// The command-set editor with the menus of a large application, 1,000
// commands in 20 menus: the pause after the menus are read until they are
// listed, and the pause after a letter typed into the search or erased.
// Target: a letter typed or erased below 16 ms, so typing never waits for a
// frame; listing a read below 100 ms, once per reading.
// Measured on a shared 8-core machine: listing 20–30 ms, a letter 2 ms,
// erasing it 7 ms; with widgets inside each row, shown one by one into the
// shown list, listing took 360 ms and a letter with its erasing 160 ms.
#include <memory>

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include "models/PieConfiguration.h"
#include "platform/fake/FakeDesktop.h"
#include "services/editors/AppSubMenuEditorModel.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/ModernTextField.h"
#include "views/editors/AppSubMenuEditorView.h"
#include "views/editors/AvailableCommandsColumn.h"

namespace {

using namespace quillet;

const QString editor = QStringLiteral("org.example.Large");
constexpr std::int32_t pid = 7;

std::vector<FakeAccessibility::Menu> largeMenuBar() {
    std::vector<FakeAccessibility::Menu> menus;
    for (int m = 0; m < 20; ++m) {
        FakeAccessibility::Menu menu{QStringLiteral("Menu %1").arg(m), {}};
        for (int i = 0; i < 50; ++i)
            menu.items.push_back({.title = QStringLiteral("Command %1 of menu %2").arg(i).arg(m),
                                  .cmdChar = i < 26 ? std::optional<QString>(QString(QChar('a' + i))) : std::nullopt});
        menus.push_back(menu);
    }
    return menus;
}

// The views need an application; benchmark's own main makes none.
void ensureApplication() {
    if (QApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_CommandSetEditorBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

struct Editor {
    int application = (ensureApplication(), 0);
    FakeDesktop desktop;
    std::vector<AppSubMenu> sets{AppSubMenu{editor, {}, std::nullopt}};
    LocalizationStore localizer{AppLanguage::english};
    std::unique_ptr<AppSubMenuEditorView> view;

    Editor() {
        desktop.install();
        desktop.accessibility->setMenuBar(pid, largeMenuBar());
        desktop.workspace->launch(editor, pid);
        view = std::make_unique<AppSubMenuEditorView>(
            AppSubMenuEditorContext{editor, Binding<std::vector<AppSubMenu>>::to(sets),
                                    [] { return PieConfiguration::templateAppCommandsMenu(); }, [] { return true; },
                                    [] {}},
            localizer);
        view->resize(900, 620);
        view->show();
    }

    // The menus are read; what remains is the editor listing them.
    void read() { desktop.queues->drainAll(); }
    void list() { desktop.scheduler->runPending(); }

    void type(const QString& text) {
        auto* field = view->availableColumn()->searchField()->textField();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
    }
    void erase() {
        auto* field = view->availableColumn()->searchField()->textField();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
    }
};

void BM_ListTheMenusRead(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Editor editorView;
        editorView.read();
        state.ResumeTiming();
        editorView.list();
        state.PauseTiming();
        editorView.view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListTheMenusRead)->Unit(benchmark::kMillisecond)->Iterations(5);

Editor& listedEditor() {
    // Never destroyed: its widgets must not outlive the application.
    static Editor* editorView = [] {
        auto* e = new Editor;
        e->read();
        e->list();
        return e;
    }();
    return *editorView;
}

// "1" narrows the 1,000 commands to a few hundred; erasing it brings all back.
void BM_TypeALetterIntoTheSearch(benchmark::State& state) {
    Editor& editorView = listedEditor();
    for (auto _ : state) {
        editorView.type(QStringLiteral("1"));
        state.PauseTiming();
        editorView.erase();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypeALetterIntoTheSearch)->Unit(benchmark::kMillisecond);

void BM_EraseTheSearch(benchmark::State& state) {
    Editor& editorView = listedEditor();
    for (auto _ : state) {
        state.PauseTiming();
        editorView.type(QStringLiteral("1"));
        state.ResumeTiming();
        editorView.erase();
    }
}
BENCHMARK(BM_EraseTheSearch)->Unit(benchmark::kMillisecond);

}  // namespace
