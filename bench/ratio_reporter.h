#pragma once
// The console report followed by the ratios that the figures are judged by,
// so that nobody divides by hand. A ratio takes each benchmark's median when
// repetitions were asked for, otherwise its single run.

#include <benchmark/benchmark.h>

#include <iomanip>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

struct Ratio {
    std::string numerator;   // benchmark function names, without arguments
    std::string denominator;
    std::string label;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved report reads as plain text.
    explicit RatioReporter(std::vector<Ratio> ratios)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), ratios_(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string& name = run.run_name.function_name;
            if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name)))
                seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) medians_[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        for (const Ratio& r : ratios_) {
            const auto n = seconds_.find(r.numerator);
            const auto d = seconds_.find(r.denominator);
            if (n == seconds_.end() || d == seconds_.end() || d->second <= 0) continue;
            out << "ratio " << r.label << ": " << std::fixed << std::setprecision(2)
                << n->second / d->second << "x  (" << std::setprecision(3) << n->second * 1e3
                << " ms / " << d->second * 1e3 << " ms)\n";
        }
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

// Runs the benchmarks the command line selects with this reporter.
inline int run_with_ratios(int argc, char** argv, std::vector<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
