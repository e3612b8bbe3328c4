#pragma once

// Prints, after the usual table, how many times slower one benchmark ran than another of the same
// run (by their medians when the runs are repeated), for one pair or more:
//   RatioReporter reporter("TweenManagerFrame", "PlainLoopFrame", "tween manager / plain loop per frame");
//   reporter.Add("OtherFrame", "OtherBaseline", "other / baseline per frame");
//   benchmark::RunSpecifiedBenchmarks(&reporter);

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
  public:
    // goal: appended in brackets when not empty ("goal: at most 2x").
    RatioReporter(std::string measured, std::string baseline, std::string label, std::string goal = {})
    {
        Add(std::move(measured), std::move(baseline), std::move(label), std::move(goal));
    }

    void Add(std::string measured, std::string baseline, std::string label, std::string goal = {})
    {
        _pairs.push_back({std::move(measured), std::move(baseline), std::move(label), std::move(goal)});
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            _times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Pair& pair : _pairs)
        {
            const double measured = Time(pair.Measured);
            const double baseline = Time(pair.Baseline);
            if (measured > 0.0 && baseline > 0.0)
            {
                std::printf("%s: %.2fx%s\n", pair.Label.c_str(), measured / baseline,
                            pair.Goal.empty() ? "" : (" (" + pair.Goal + ")").c_str());
            }
        }
    }

  private:
    double Time(const std::string& name) const
    {
        const auto median = _times.find(name + "_median");
        if (median != _times.end())
        {
            return median->second;
        }
        const auto plain = _times.find(name);
        return plain != _times.end() ? plain->second : 0.0;
    }

    struct Pair
    {
        std::string Measured;
        std::string Baseline;
        std::string Label;
        std::string Goal;
    };

    std::vector<Pair> _pairs;
    std::map<std::string, double> _times;
};
