#pragma once

// What the settings window's benchmarks share: stores of many menus, the
// fake desktop whose clock they read, settings windows over them, and the
// clocks that time them.
#include <sys/resource.h>
#include <time.h>

#include <map>
#include <memory>
#include <utility>

#include <QApplication>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>

#include "NoSettingsFileDialogs.h"

#include "platform/SerialQueue.h"
#include "platform/fake/FakeDesktop.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsMenuFactory.h"
#include "services/shell/AppLaunchState.h"
#include "views/settings/SettingsSidebarView.h"
#include "views/settings/SettingsView.h"
#include "views/settings/SettingsWindowController.h"

namespace quillet::bench {

// The default configuration, then new menus of six items each up to `count`.
inline PieConfiguration withMenus(std::size_t count) {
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

inline FakeDesktop& desktop() {
    // Never destroyed: the stores below read its clock until the end.
    static FakeDesktop* fake = [] {
        auto* d = new FakeDesktop;
        d->install();
        return d;
    }();
    return *fake;
}

// A queue on a thread of its own, as the program's: one pooled thread runs
// the tasks in the order given.
class ThreadQueue final : public SerialQueue {
public:
    ThreadQueue() { pool_.setMaxThreadCount(1); }
    ~ThreadQueue() override { pool_.waitForDone(); }
    QString label() const override { return QStringLiteral("writer"); }
    void async(std::function<void()> task) override { pool_.start(std::move(task)); }

private:
    QThreadPool pool_;
};

// A store holding `menus` menus, in a folder of its own for the process,
// writing the settings window's saves off the main thread as the program's
// store does.
inline ConfigManager& storeWith(FakeDesktop& desktop, std::size_t menus) {
    static std::map<std::size_t, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<ConfigManager>>> stores;
    auto& [folder, config] = stores[menus];
    if (!config) {
        folder = std::make_unique<QTemporaryDir>();
        {
            ConfigManager seed(folder->path(), [&] { return desktop.scheduler->now(); });
            seed.save(withMenus(menus));
        }
        config = std::make_unique<ConfigManager>(folder->path(), [&] { return desktop.scheduler->now(); });
        config->writeInBackground(std::make_shared<ThreadQueue>(), desktop.scheduler);
    }
    return *config;
}

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Of every thread of the process: Qt's pooled threads work for the main one.
inline double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline SettingsSidebarView* sidebarOf(const SettingsWindowController& controller) {
    return qobject_cast<SettingsSidebarView*>(controller.view()->sidebar());
}

// Until the sidebar has nothing left to make: its list keeps as many
// widgets over two turns running.
inline void settleTheList(SettingsSidebarView* sidebar) {
    const QWidget* list = sidebar->listArea()->widget();
    qsizetype before = -1;
    for (int steady = 0; steady < 2;) {
        const qsizetype now = list->children().size();
        steady = now == before ? steady + 1 : 0;
        before = now;
        QApplication::processEvents();
    }
}

// A settings window never opened before, over `config`, on the fake
// desktop's clock, with file choosers that open nothing.
inline std::unique_ptr<SettingsWindowController> makeWindow(LocalizationStore& localizer, ConfigManager& config) {
    AppLaunchState::settings().clear();
    return std::make_unique<SettingsWindowController>(
        localizer, config, desktop().scheduler, [](QWidget*) { return std::make_shared<NoSettingsFileDialogs>(); });
}

}  // namespace quillet::bench
