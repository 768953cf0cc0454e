// One keystroke at the end of a 100 KB snippet in the item editor of the
// settings window: the text view's edit, the write of the item into the
// edited configuration, the pending save and the re-reading of the editor.
// Runs offscreen by default.
// Target: below 8 ms a keystroke, half a frame at 60 Hz, so typing into a
// long snippet keeps up with the fastest typist.
#include <memory>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include "extensions/WithoutAnimation.h"
#include "platform/Platform.h"
#include "platform/fake/FakeDesktop.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsFileDialogs.h"
#include "services/settings/SettingsState.h"
#include "views/editors/ItemEditorView.h"
#include "views/editors/MenuEditorView.h"
#include "views/editors/SnippetEditingTextView.h"
#include "views/editors/SnippetTextEditor.h"

namespace {

using namespace quillet;

class NoDialogs final : public SettingsFileDialogs {
public:
    std::optional<QString> chooseApplication() override { return std::nullopt; }
    std::optional<QString> chooseExportFile(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseImportFile() override { return std::nullopt; }
};

void BM_KeystrokeInAHundredKilobyteSnippet(benchmark::State& bench) {
    QTemporaryDir folder;
    // The editor's wheel preview animates and copies through the installed
    // platform.
    FakeDesktop desktop;
    desktop.install();
    const auto scheduler = desktop.scheduler;
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    Orbik& main = configuration.menus.front();
    main.items.front().action = MenuAction::snippet(QString(QStringLiteral("0123456789abcdef\n")).repeated(6100));
    {
        ConfigManager seed(folder.path(), [&] { return scheduler->now(); });
        seed.save(configuration);
    }
    ConfigManager store(folder.path(), [&] { return scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    SettingsState state(store, localizer, scheduler, std::make_shared<NoDialogs>());
    const QUuid menuId = main.id;
    MenuEditorView editor(SettingsPaneContexts::menuEditor(state, menuId), localizer,
                          MenuEditorServices::standard(localizer));
    QObject::connect(&state, &SettingsState::changed, &editor, [&] { editor.refresh(); });
    editor.resize(900, 760);
    editor.show();
    withoutAnimation([&] { editor.setSelectedItemId(main.items.front().id); });
    SnippetTextEditor* snippet = editor.itemEditor()->snippetEditor();
    SnippetEditingTextView* view = snippet->textView();
    view->moveCursor(QTextCursor::End);
    QApplication::processEvents();

    for (auto _ : bench) {
        view->textCursor().insertText(QStringLiteral("x"));
        QApplication::processEvents();
    }
    bench.SetLabel("characters: " + std::to_string(view->document()->characterCount()));
    Platform::uninstall();
}
BENCHMARK(BM_KeystrokeInAHundredKilobyteSnippet)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    return quillet::bench::runWithApplication(argc, argv);
}
