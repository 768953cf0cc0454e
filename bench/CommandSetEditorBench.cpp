// The command-set editor with the menus of a large application, 250, 1,000
// and 4,000 commands in 20 menus: the pause after the menus are read until
// they are listed, and the pause after a letter typed into the search or
// erased until the list is shown again (laid out and painted).
// Target: a letter typed or erased below 16 ms with 4,000 commands, so
// typing never waits for a frame; listing a read below 100 ms, once per
// reading.
// Before each row was a widget of its own (same machine, loaded): a letter
// 4.5 / 17.8 / 81 ms with 250 / 1,000 / 4,000 commands. With a hidden
// widget per row and only changed rows touched: 60.5 ms with 4,000, loaded.
// With rows made only near the view (load average 31): 6.1 / 4.9 / 5.4 ms.
#include <chrono>
#include <map>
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

std::vector<FakeAccessibility::Menu> largeMenuBar(int commands) {
    std::vector<FakeAccessibility::Menu> menus;
    for (int m = 0; m < 20; ++m) {
        FakeAccessibility::Menu menu{QStringLiteral("Menu %1").arg(m), {}};
        for (int i = 0; i < commands / 20; ++i)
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

    explicit Editor(int commands) {
        desktop.install();
        desktop.accessibility->setMenuBar(pid, largeMenuBar(commands));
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
        Editor editorView(int(state.range(0)));
        editorView.read();
        state.ResumeTiming();
        editorView.list();
        state.PauseTiming();
        editorView.view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListTheMenusRead)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(5);

Editor& listedEditor(int commands) {
    // Never destroyed: their widgets must not outlive the application.
    static std::map<int, Editor*> editors;
    Editor*& editorView = editors[commands];
    if (!editorView) {
        editorView = new Editor(commands);
        editorView->read();
        editorView->list();
        QApplication::processEvents();
    }
    // Only this one on screen, as only one is in a window.
    for (auto& [count, other] : editors) other->view->setVisible(count == commands);
    return *editorView;
}

const char* before(int commands) {
    switch (commands) {
    case 250: return "commands: 250; before: 4.5 ms";
    case 1000: return "commands: 1000; before: 17.8 ms";
    case 4000: return "commands: 4000; before: 81 ms";
    }
    return "";
}

// One repetition: "1" typed, which narrows the commands to about a third, or
// erased, which brings them all back, and the list shown again.
void BM_TypeALetterIntoTheSearch(benchmark::State& state) {
    Editor& editorView = listedEditor(int(state.range(0)));
    const bool erasing = state.range(1) == 1;
    for (auto _ : state) {
        if (erasing) {
            editorView.type(QStringLiteral("1"));
            QApplication::processEvents();
        }
        const auto start = std::chrono::steady_clock::now();
        if (erasing)
            editorView.erase();
        else
            editorView.type(QStringLiteral("1"));
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!erasing) {
            editorView.erase();
            QApplication::processEvents();
        }
    }
    state.SetLabel(erasing ? "erased" : before(int(state.range(0))));
}
BENCHMARK(BM_TypeALetterIntoTheSearch)
    ->ArgsProduct({{250, 1000, 4000}, {0, 1}})
    ->ArgNames({"commands", "erase"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
