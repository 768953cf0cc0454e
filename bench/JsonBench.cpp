// How long writing and reading config.json takes for a large configuration:
// every save and every start goes through this.
#include <benchmark/benchmark.h>

#include "models/HotkeyConfig.h"
#include "models/GlassSettings.h"
#include "models/json/Json.h"

namespace {

// Builds the document directly as JSON values, without a PieConfiguration: 50 menus of 16 items,
// 800 item objects in all. Nothing in it is random, so each call gives the same content.
quillet::json::Json largeDocument() {
    using namespace quillet;
    json::Json menus = json::Json::array();
    for (int m = 0; m < 50; ++m) {
        json::Json items = json::Json::array();
        for (int i = 0; i < 16; ++i)
            items.push_back(json::ObjectWriter()
                                .set("title", QStringLiteral("Item %1").arg(i))
                                .set("icon", QStringLiteral("app:com.example/app%1").arg(i))
                                .set("sectorIndex", static_cast<std::int64_t>(i))
                                .take());
        menus.push_back(json::ObjectWriter()
                            .set("name", QStringLiteral("Menu %1").arg(m))
                            .set("hotkey", HotkeyConfig{49, 0x1800})
                            .set("items", items)
                            .set("menuRadius", 150.0)
                            .set("liquidGlass", GlassSettings{})
                            .take());
    }
    return json::ObjectWriter().set("schemaVersion", std::int64_t{3}).set("menus", menus).take();
}

void BM_WritePretty(benchmark::State& state) {
    // Built before the loop, so only the writing is timed.
    const auto document = largeDocument();
    for (auto _ : state) benchmark::DoNotOptimize(quillet::json::write(document, quillet::json::Style::Pretty));
}
BENCHMARK(BM_WritePretty);

void BM_Parse(benchmark::State& state) {
    // The input comes from the program's own writer in the indented style, so the parser also has
    // to pass over the line breaks and indentation.
    const auto text = quillet::json::write(largeDocument(), quillet::json::Style::Pretty);
    // The parsed value is a temporary that dies at the end of the statement, so freeing it counts
    // towards each iteration.
    for (auto _ : state) benchmark::DoNotOptimize(quillet::json::parse(text));
}
BENCHMARK(BM_Parse);

}  // namespace
