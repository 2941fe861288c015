#pragma once
// Runs a benchmark program whose benchmarks come in pairs, the engine's and a
// baseline doing the same work without it, and prints each pair's ratio of
// median CPU time per iteration. Both sides run in the same process, one right
// after the other, so the ratio holds on a loaded machine where either time
// alone does not.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class BaselineRatio final : public benchmark::ConsoleReporter {
public:
    // `pairs`: (engine benchmark, its baseline), by the names given to BENCHMARK.
    explicit BaselineRatio(std::vector<std::pair<std::string, std::string>> pairs)
        : ConsoleReporter(OO_Tabular), pairs_(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median") medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints the ratios; false when a pair did not run (a filter left it out).
    bool PrintRatios() const
    {
        bool all = true;
        for (const auto& [measured, baseline] : pairs_) {
            auto m = medians_.find(measured), b = medians_.find(baseline);
            if (m == medians_.end() || b == medians_.end() || b->second <= 0.0) {
                all = false;
                continue;
            }
            std::printf("%s / %s = %.2f (median CPU time)\n", measured.c_str(), baseline.c_str(),
                        m->second / b->second);
        }
        return all;
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> medians_;
};

// The body of main() for a program of such pairs.
inline int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineRatio reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatios();
    return 0;
}

}  // namespace bench
