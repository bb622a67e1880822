// Console reporter that also keeps each benchmark's time per iteration, so that a benchmark program can
// print its figures as ratios of two runs measured in the same process.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Without colours: an escape code would otherwise lead the first figure line.
    FigureReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred) {
                const std::string name = run.benchmark_name();
                times[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Time of `name` over time of `baseline`; 0 when the baseline did not run.
    double Ratio(const std::string& name, const std::string& baseline) const {
        const auto b = times.find(baseline);
        const auto n = times.find(name);
        return b != times.end() && n != times.end() && b->second > 0 ? n->second / b->second : 0.0;
    }

    std::map<std::string, double> times;  // by benchmark name without its arguments
};

// Runs the benchmarks the command line selects, reporting to `reporter`.
inline void RunBenchmarks(int& argc, char** argv, FigureReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

}  // namespace bench
