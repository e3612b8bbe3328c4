// The floor under the example's CPU at rest: a thread that wakes on a 60 Hz timer and does nothing
// else. The counter gives its CPU time per 10 s (600 wakes) on this machine, to read beside
// scripts/bench-render's figure at rest. It measures 60 wakes, a second, and scales them up.

#include <benchmark/benchmark.h>
#include <time.h>

namespace
{
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_SixtyHertzTimerWake(benchmark::State& state)
{
    constexpr long Period = 1'000'000'000L / 60;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state)
    {
        deadline.tv_nsec += Period;
        if (deadline.tv_nsec >= 1'000'000'000L)
        {
            deadline.tv_nsec -= 1'000'000'000L;
            ++deadline.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
    }
    const double perWake = (ThreadCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_10s"] = perWake * 600.0 * 1000.0;
}
} // namespace

BENCHMARK(BM_SixtyHertzTimerWake)->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();
