#pragma once

// Statistics over the times of single runs, which the benchmarks report
// beside Google Benchmark's mean and median.
#include <algorithm>
#include <cstddef>
#include <vector>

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

}  // namespace quillet::bench
