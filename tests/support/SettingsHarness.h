#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QTemporaryDir>

#include "support/FakeSettingsFileDialogs.h"
#include "platform/fake/FakeScheduler.h"
#include "platform/fake/FakeSerialQueue.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsState.h"

namespace quillet::testing {

// A settings state on a store of its own in a temporary folder, on the fake
// clock, with fake file choosers; it records every configuration the store
// saves, with the clock's time of the save.
struct SettingsHarness {
    struct Save {
        PieConfiguration configuration;
        double at;
    };

    explicit SettingsHarness(const PieConfiguration& initial = PieConfiguration::defaultConfig()) {
        {
            // The store reads what is on disk when it starts.
            ConfigManager seed(folder.path(), [this] { return scheduler->now(); });
            seed.save(initial);
        }
        store = std::make_unique<ConfigManager>(folder.path(), [this] { return scheduler->now(); });
        localizer = std::make_unique<LocalizationStore>(store->configuration().language);
        QObject::connect(store.get(), &ConfigManager::configurationPublished, store.get(),
                         [this](const PieConfiguration& saved) { saves.push_back({saved, scheduler->uptime()}); });
        state = std::make_unique<SettingsState>(*store, *localizer, scheduler, dialogs);
    }

    // From now on the store writes its saves on `writer`, which the test
    // drains, and they land on the fake clock's turns.
    void writeInBackground() { store->writeInBackground(writer, scheduler); }
    // The writer's work, then the turns it asked for.
    void landWrites() {
        writer->drain();
        scheduler->runPending();
    }

    QTemporaryDir folder;
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<FakeSerialQueue> writer = std::make_shared<FakeSerialQueue>(QStringLiteral("config writer"));
    std::shared_ptr<FakeSettingsFileDialogs> dialogs = std::make_shared<FakeSettingsFileDialogs>();
    std::unique_ptr<ConfigManager> store;
    std::unique_ptr<LocalizationStore> localizer;
    std::unique_ptr<SettingsState> state;
    std::vector<Save> saves;
};

}  // namespace quillet::testing
