#pragma once

// What the benchmark programs that drive Qt views share: statistics over the
// times of single runs, and a main that runs the benchmarks inside a
// QApplication, offscreen unless QT_QPA_PLATFORM names another platform.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <QApplication>

#include <benchmark/benchmark.h>

namespace quillet::bench {

inline double percentile95(const std::vector<double>& samples) {
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
}

inline double maximum(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

inline int runInApplication(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quillet::bench
