#pragma once

// Statistics over the times of single runs, which the benchmarks report
// beside Google Benchmark's mean and median.
#include <algorithm>
#include <cstddef>
#include <vector>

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

// Times `repetitions` single runs, each timed by the benchmark itself, and
// reports their mean, median, 95th percentile and slowest run in
// milliseconds: BENCHMARK(f)->Apply(quillet::bench::singleRuns<200>).
template <int repetitions>
void singleRuns(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ComputeStatistics("p95", percentile95)
        ->ComputeStatistics("max", maximum)
        ->ReportAggregatesOnly(true);
}

}  // namespace quillet::bench
