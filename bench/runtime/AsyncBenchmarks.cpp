/*
 * Puts figures on three async runtime costs and reports them as counters: awaiting a finished
 * task, awaiting a completion source that is set afterwards, and running a frame while delays are
 * pending. The two await benchmarks time batches of 64 through NanosPerRun and set them against a
 * std::function call timed in the same iteration. The frame benchmark builds a fresh scheduler for
 * each measurement and compares 10 pending delays with 10000. Time is summed over the iterations
 * and then divided by their count.
 */
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/Waits.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <vector>

using namespace Async;

namespace
{
// The added 1 matches the work of the plain call it is compared with, so the difference left is
// the coroutine's.
Task<int> AwaitFinished(Task<int> task)
{
    int value = co_await task;
    co_return value + 1;
}

Task<int> AwaitSource(Task<int> task)
{
    int value = co_await task;
    co_return value + 1;
}

// Times `body` over `rounds` runs in nanoseconds per run.
template <typename F> double NanosPerRun(int rounds, F&& body)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
    {
        body(i);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    // The loop and the call of `body` are part of the figure: 6400 ns over 64 rounds gives 100.
    // `rounds` must be above zero.
    return std::chrono::duration<double, std::nano>(elapsed).count() / rounds;
}

// A coroutine awaiting a finished task, next to a plain std::function call in the same run.
void BM_AwaitFinishedTask(benchmark::State& state)
{
    Task<int> finished = Task<int>::FromResult(1);
    std::function<int(int)> plain = [](int v) { return v + 1; };
    benchmark::DoNotOptimize(plain);
    double awaitNs = 0;
    double callNs = 0;
    for (auto _ : state)
    {
        awaitNs +=
            NanosPerRun(64, [&](int) { benchmark::DoNotOptimize(AwaitFinished(finished).GetResult()); });
        callNs += NanosPerRun(64, [&](int i) { benchmark::DoNotOptimize(plain(i)); });
    }
    state.counters["await_ns"] = awaitNs / static_cast<double>(state.iterations());
    state.counters["function_ns"] = callNs / static_cast<double>(state.iterations());
    // Both sums cover the same iterations, so their count cancels out; a zero call time gives 0
    // instead of a division by zero.
    state.counters["ratio"] = callNs > 0 ? awaitNs / callNs : 0;
}
BENCHMARK(BM_AwaitFinishedTask);

// A coroutine suspended on a completion source, resumed by setting it, next to a plain call.
void BM_AwaitCompletionSource(benchmark::State& state)
{
    std::function<int(int)> plain = [](int v) { return v + 1; };
    benchmark::DoNotOptimize(plain);
    double awaitNs = 0;
    double callNs = 0;
    for (auto _ : state)
    {
        awaitNs += NanosPerRun(64,
                               [&](int i)
                               {
                                   CompletionSource<int> source;
                                   // The await has to start before the source is set; the other
                                   // way round it would measure an already finished task again.
                                   Task<int> task = AwaitSource(source.GetTask());
                                   source.TrySetResult(i);
                                   benchmark::DoNotOptimize(task.GetResult());
                               });
        callNs += NanosPerRun(64, [&](int i) { benchmark::DoNotOptimize(plain(i)); });
    }
    state.counters["await_ns"] = awaitNs / static_cast<double>(state.iterations());
    state.counters["function_ns"] = callNs / static_cast<double>(state.iterations());
    state.counters["ratio"] = callNs > 0 ? awaitNs / callNs : 0;
}
BENCHMARK(BM_AwaitCompletionSource);

// `ended` is written after the wait, so it must still be valid when the delay ends.
Task<> WaitDelay(double seconds, int* ended)
{
    co_await Delay(seconds);
    ++*ended;
}

// One frame in which 4 delays end while `pending` others keep waiting. The frame's cost should
// follow the delays that end, not all that wait; pending_10 vs pending_10000 shows it.
double FrameCostNs(int pending, int rounds)
{
    FrameScheduler scheduler;
    int ended = 0;
    for (int i = 0; i < pending; ++i)
    {
        // Far beyond the one second each round advances, so 32 rounds end none of these; adding
        // `i` gives each its own end time.
        WaitDelay(1.0e9 + i, &ended).Forget();
    }
    double total = 0;
    for (int r = 0; r < rounds; ++r)
    {
        for (int i = 0; i < 4; ++i)
        {
            // Half a second is less than the 1.0 step below, so these four fall due in their own
            // round. They are started before the clock is read, which keeps their setup out of the
            // total.
            WaitDelay(0.5, &ended).Forget();
        }
        auto start = std::chrono::steady_clock::now();
        scheduler.AdvanceTime(1.0, 1.0);
        scheduler.DrainPosted();
        scheduler.RunPhase(FramePhase::Update);
        scheduler.RunPhase(FramePhase::LateUpdate);
        scheduler.RunPhase(FramePhase::EndOfFrame);
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    benchmark::DoNotOptimize(ended);
    return total / rounds;
}

void BM_FrameWithPendingDelays(benchmark::State& state)
{
    double small = 0;
    double large = 0;
    for (auto _ : state)
    {
        small += FrameCostNs(10, 32);
        large += FrameCostNs(10000, 32);
    }
    state.counters["frame_ns_pending_10"] = small / static_cast<double>(state.iterations());
    state.counters["frame_ns_pending_10000"] = large / static_cast<double>(state.iterations());
    state.counters["ratio"] = small > 0 ? large / small : 0;
}
BENCHMARK(BM_FrameWithPendingDelays)->Unit(benchmark::kMillisecond);
} // namespace
