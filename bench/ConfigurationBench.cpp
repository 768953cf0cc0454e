// Loading and saving a large configuration (50 menus of 24 items, 100 command
// sets) through the records, against a bare parse and dump of the same bytes:
// the records may cost at most three times the bare JSON work.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "models/PieConfiguration.h"
#include "models/PieConfigurationMigrator.h"
#include "models/json/Json.h"
#include "services/config/ConfigFile.h"
#include "services/config/ConfigManager.h"

namespace {

using namespace quillet;

// Appends 50 menus to the default ones and returns the whole as indented JSON. The new menus hold
// 50 * 24 = 1,200 items, on top of what the defaults bring.
QByteArray largeConfiguration() {
    PieConfiguration config = PieConfiguration::defaultConfig();
    // A copy, not a reference: push_back below may move the menus to new storage, which would
    // leave a reference to the first one dangling.
    const Orbik main = config.menus.front();
    for (int m = 0; m < 50; ++m) {
        Orbik menu = main;
        menu.id = QUuid::createUuid();
        menu.name = QStringLiteral("Menu %1").arg(m);
        // Drops the items copied from the first menu, so that exactly 24 are left after the loop.
        menu.items.clear();
        for (int i = 0; i < 24; ++i) {
            OrbikItem item;
            item.title = QStringLiteral("Item %1").arg(i);
            item.icon = QStringLiteral("app:org.example.App%1").arg(i);
            // Both kinds of action go through the records: odd items launch an application, even
            // ones open a URL. Item 3 launches org.example.App3.
            item.action = i % 2 ? MenuAction::launchApp(QStringLiteral("org.example.App%1").arg(i))
                                : MenuAction::openURL(QStringLiteral("https://example.org/%1").arg(i));
            item.color = OrbikItem::sectorPaletteColor(i);
            item.sectorIndex = i;
            menu.items.push_back(item);
        }
        config.menus.push_back(menu);
    }
    for (int s = 0; s < 100; ++s)
        config.appSubMenus.push_back({QStringLiteral("org.example.App%1").arg(s), AppSubMenuEntry::automaticBuiltIns(), 15.0});
    return json::writeBytes(config.toJson(), json::Style::Pretty);
}

// Built on the first call and kept until the program ends. The menu ids are random, so building it
// again would give other bytes; kept, it gives both benchmarks the same text.
const QByteArray& bytes() {
    static const QByteArray data = largeConfiguration();
    return data;
}

void BM_ConfigurationDecodeMigrateEncode(benchmark::State& state) {
    for (auto _ : state) {
        const json::Json value = json::parse(bytes());
        PieConfiguration config = PieConfiguration::fromJson(value);
        PieConfigurationMigrator::migrate(config);
        benchmark::DoNotOptimize(json::writeBytes(config.toJson(), json::Style::Pretty));
    }
    // Counts the input once per iteration and leaves out the bytes written. The bare benchmark
    // counts the same way, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes().size());
}
BENCHMARK(BM_ConfigurationDecodeMigrateEncode)->Unit(benchmark::kMillisecond);

void BM_BareJsonParseDump(benchmark::State& state) {
    for (auto _ : state) {
        const auto value = nlohmann::json::parse(bytes().begin(), bytes().end());
        benchmark::DoNotOptimize(value.dump(2));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes().size());
}
BENCHMARK(BM_BareJsonParseDump)->Unit(benchmark::kMillisecond);


// What start-up does with config.json on its loading thread, for a file as
// Quillet wrote it: the defaults and 1,000 more menus like Main without
// triggers. Read, decode, normalise, and find that nothing needs writing.
QString startUpFolder() {
    // Static, so the folder outlasts this call; QTemporaryDir removes it when the program exits.
    static QTemporaryDir folder;
    // Written once. Google Benchmark may call the benchmark function several times while it
    // settles the iteration count, and later calls reuse the file.
    static const bool written = [] {
        PieConfiguration config = PieConfiguration::defaultConfig();
        const Orbik main = config.menus.front();
        for (int m = 0; m < 1000; ++m) {
            Orbik menu = main;
            menu.id = QUuid::createUuid();
            menu.name = QStringLiteral("Menu %1").arg(m);
            menu.hotkey = {-1, 0};
            for (auto& item : menu.items) item.id = QUuid::createUuid();
            config.menus.push_back(menu);
        }
        // The result of the write tests false on success, hence the negation. An empty path
        // returned below tells the caller that it failed.
        return !ConfigFile::write(folder.filePath(QStringLiteral("config.json")), ConfigManager::normalized(config));
    }();
    return written ? folder.path() : QString();
}

void BM_StartUpLoadOf1000Menus(benchmark::State& state) {
    const QString folder = startUpFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("config.json could not be written");
        return;
    }
    const QFileInfo file(folder + QStringLiteral("/config.json"));
    for (auto _ : state) {
        // Made and destroyed within the loop, so both are timed and no pass can reuse the
        // configuration an earlier manager held.
        ConfigManager manager(folder, [] { return 0.0; });
        benchmark::DoNotOptimize(manager.configuration().menus.size());
    }
    if (QFileInfo(file.filePath()).lastModified() != file.lastModified()) state.SkipWithError("start-up wrote the file");
}
BENCHMARK(BM_StartUpLoadOf1000Menus)->Unit(benchmark::kMillisecond);

}  // namespace
