#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

namespace quillet::bench {

// The main of a benchmark that needs widgets: a QApplication, offscreen
// unless QT_QPA_PLATFORM names another platform, then the benchmarks.
inline int runWithApplication(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quillet::bench
