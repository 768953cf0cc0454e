// Loading and saving a large configuration (50 menus of 24 items, 100 command
// sets) through the records, against a bare parse and dump of the same bytes:
// the records may cost at most three times the bare JSON work.
#include <benchmark/benchmark.h>

#include "models/PieConfiguration.h"
#include "models/PieConfigurationMigrator.h"
#include "models/json/Json.h"

namespace {

using namespace quillet;

QByteArray largeConfiguration() {
    PieConfiguration config = PieConfiguration::defaultConfig();
    const Orbik main = config.menus.front();
    for (int m = 0; m < 50; ++m) {
        Orbik menu = main;
        menu.id = QUuid::createUuid();
        menu.name = QStringLiteral("Menu %1").arg(m);
        menu.items.clear();
        for (int i = 0; i < 24; ++i) {
            OrbikItem item;
            item.title = QStringLiteral("Item %1").arg(i);
            item.icon = QStringLiteral("app:org.example.App%1").arg(i);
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

}  // namespace
