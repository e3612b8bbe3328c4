#pragma once

// Prints, after the usual table, how many times slower one benchmark ran than another of the same
// run (by their medians when the runs are repeated):
//   RatioReporter reporter("TweenManagerFrame", "PlainLoopFrame", "tween manager / plain loop per frame");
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
        : _measured(std::move(measured)), _baseline(std::move(baseline)), _label(std::move(label)),
          _goal(std::move(goal))
    {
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
        const double measured = Time(_measured);
        const double baseline = Time(_baseline);
        if (measured > 0.0 && baseline > 0.0)
        {
            std::printf("%s: %.2fx%s\n", _label.c_str(), measured / baseline,
                        _goal.empty() ? "" : (" (" + _goal + ")").c_str());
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

    std::string _measured;
    std::string _baseline;
    std::string _label;
    std::string _goal;
    std::map<std::string, double> _times;
};
