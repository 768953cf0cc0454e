// From the request to open the settings window (the tray's "Settings…") to
// its first painted frame, with the sidebar and the Main menu's editor, for
// a configuration of 50 menus of six items each. Each repetition opens a
// window never opened before, as the first opening after a start does; the
// very first opening of the process also loads fonts and styles.
// Runs offscreen by default.
// Target: at most 150 ms.
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>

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
#include "views/settings/SettingsView.h"
#include "views/settings/SettingsWindowController.h"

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

PieConfiguration fiftyMenus() {
    PieConfiguration configuration = PieConfiguration::defaultConfig();
    while (configuration.menus.size() < 50) {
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

void BM_OpenTheSettingsWindowWithFiftyMenus(benchmark::State& bench) {
    FakeDesktop desktop;
    desktop.install();
    QTemporaryDir folder;
    {
        ConfigManager seed(folder.path(), [&] { return desktop.scheduler->now(); });
        seed.save(fiftyMenus());
    }
    ConfigManager config(folder.path(), [&] { return desktop.scheduler->now(); });
    LocalizationStore localizer(AppLanguage::english);
    FirstFrame frame;
    qApp->installEventFilter(&frame);

    for (auto _ : bench) {
        AppLaunchState::settings().clear();
        auto controller = std::make_unique<SettingsWindowController>(
            localizer, config, desktop.scheduler, [](QWidget*) { return std::make_shared<bench::NoSettingsFileDialogs>(); });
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
    bench.SetLabel("menus: " + std::to_string(config.configuration().menus.size()));
}
// The slowest opening is the first one of the process.
BENCHMARK(BM_OpenTheSettingsWindowWithFiftyMenus)->Apply(quillet::bench::singleRuns<50>);

}  // namespace

int main(int argc, char** argv) {
    return quillet::bench::runWithApplication(argc, argv);
}
