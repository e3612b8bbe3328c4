/*
 * Posts work to a frame scheduler from four threads at once while the main thread keeps draining
 * it. Each posted callback records which thread it ran on and its index, which shows that the work
 * ran on the main thread and in order for each poster. One worker also posts the completion of a
 * gate, so a coroutine waiting on it must resume on the main thread too.
 */
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/Task.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Async;

namespace
{
Task<> CountWhenSet(Task<> gate, int* resumed, std::thread::id* resumedOn)
{
    co_await gate;
    ++*resumed;
    *resumedOn = std::this_thread::get_id();
}

TEST(PostThreadTest, WorkPostedFromSeveralThreadsRunsOnTheMainThreadInPostingOrderPerThread)
{
    constexpr int Threads = 4;
    constexpr int PerThread = 2000;
    FrameScheduler scheduler;
    const auto mainThread = std::this_thread::get_id();
    // Filled only by posted callbacks, which run on the draining thread, so neither this nor the
    // plain counters below need a lock.
    std::vector<std::vector<int>> received(Threads);
    int offMainThread = 0;
    int resumed = 0;
    std::thread::id resumedOn;
    CompletionSource<> gate;
    CountWhenSet(gate.GetTask(), &resumed, &resumedOn).Forget();

    std::atomic<int> finishedThreads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < PerThread; ++i)
                {
                    scheduler.Post(
                        [&, t, i]
                        {
                            offMainThread += std::this_thread::get_id() == mainThread ? 0 : 1;
                            received[t].push_back(i);
                        });
                }
                // Completing a task from a worker goes through the queue too.
                if (t == 0)
                {
                    scheduler.Post([&] { gate.TrySetResult(); });
                }
                // Counted after the thread's last Post, so a total of four means that all the work
                // has been queued.
                finishedThreads.fetch_add(1);
            });
    }
    // Draining while the workers are still posting makes the two sides overlap.
    while (finishedThreads.load() < Threads)
    {
        scheduler.AdvanceTime(0.016, 0.016);
        scheduler.DrainPosted();
        scheduler.RunPhase(FramePhase::Update);
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    // Work can arrive between the loop's last drain and the final increment, so one more drain is
    // needed to pick it up.
    scheduler.DrainPosted();

    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(resumedOn, mainThread);
    for (int t = 0; t < Threads; ++t)
    {
        // A fatal check, because the loop below indexes up to PerThread and would read out of
        // bounds on a short list.
        ASSERT_EQ(received[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i)
        {
            ASSERT_EQ(received[t][i], i);
        }
    }
}
} // namespace
