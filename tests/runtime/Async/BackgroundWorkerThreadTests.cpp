/*
 * Tests the worker with real threads: work runs on the worker's thread, but its outcome reaches
 * the awaiting coroutine when the main thread steps the frames. Receive stores that outcome and
 * the thread it resumed on, and a latch job makes sure the work is done before a test looks.
 * ManualFrames is created before the worker and stepped on the test's own thread. The last test
 * covers destruction with one job running and two queued.
 */
#include "runtime/Async/BackgroundWorker.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/support/AsyncTestSupport.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

using namespace Async;
using AsyncTests::LiveCounter;
using AsyncTests::ManualFrames;

namespace
{
// Resumed is kept apart from the outcome so that a test can tell a coroutine still waiting from
// one that received a default value.
struct Received
{
    int Value = 0;
    std::string Error;
    bool Canceled = false;
    bool Resumed = false;
    std::thread::id ResumedOn;
};

Task<> Receive(Task<int> task, Received* received)
{
    try
    {
        received->Value = co_await task;
    }
    catch (const OperationCanceledError&)
    {
        received->Canceled = true;
    }
    catch (const std::exception& error)
    {
        received->Error = error.what();
    }
    // Reached after a value, a cancellation or an error, so the resuming thread is recorded for
    // all three.
    received->Resumed = true;
    received->ResumedOn = std::this_thread::get_id();
}

// The counter lives in the coroutine frame, so `live` falls when the frame is destroyed, even if
// the await never resumes.
Task<> ReceiveHolding(Task<int> task, int* live, bool* resumed)
{
    LiveCounter inFrame(*live);
    co_await task;
    *resumed = true;
}

// Jobs run in order, so once a later job has started every earlier one has posted its completion.
void WaitUntilEarlierWorkPosted(BackgroundWorker& worker)
{
    std::latch reached(1);
    // This job's own completion may still be unposted when the wait ends; the guarantee covers the
    // jobs queued before it.
    worker.Run([&reached] { reached.count_down(); }).Forget();
    reached.wait();
}

TEST(BackgroundWorkerThreadTest, ValueRunsOnTheWorkerAndEndsTheTaskAtTheNextDrainOnTheMainThread)
{
    ManualFrames frames;
    BackgroundWorker worker;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    Received received;
    auto task = worker.Run(
        [&ranOn]
        {
            ranOn = std::this_thread::get_id();
            return 42;
        });
    Receive(task, &received).Forget();
    // Holds even if the worker has already finished the work, because the task does not complete
    // before the drain.
    EXPECT_FALSE(task.IsCompleted());

    // Waiting on the latch also orders the threads, so `ranOn`, written by the earlier job, can be
    // read without a race.
    WaitUntilEarlierWorkPosted(worker);
    EXPECT_FALSE(received.Resumed) << "a result must wait for the main thread's drain";
    EXPECT_NE(ranOn, mainThread);

    frames.Step(0.016);
    ASSERT_TRUE(received.Resumed);
    EXPECT_EQ(received.Value, 42);
    EXPECT_EQ(received.ResumedOn, mainThread);
}

TEST(BackgroundWorkerThreadTest, AnErrorOfTheWorkBecomesTheTasksOutcome)
{
    const struct
    {
        const char* Name;
        std::function<int()> Work;
        const char* Error;
        bool Canceled;
    } cases[] = {
        {"failure", []() -> int { throw std::runtime_error("disk gone"); }, "disk gone", false},
        {"cancellation", []() -> int { throw OperationCanceledError(); }, "", true},
    };
    for (const auto& c : cases)
    {
        ManualFrames frames;
        BackgroundWorker worker;
        Received received;
        auto task = worker.Run(c.Work);
        Receive(task, &received).Forget();
        WaitUntilEarlierWorkPosted(worker);
        frames.Step(0.016);
        ASSERT_TRUE(received.Resumed) << c.Name;
        EXPECT_EQ(received.Error, c.Error) << c.Name;
        EXPECT_EQ(received.Canceled, c.Canceled) << c.Name;
        EXPECT_EQ(task.IsFaulted(), !c.Canceled) << c.Name;
        EXPECT_EQ(task.IsCanceled(), c.Canceled) << c.Name;
    }
}

TEST(BackgroundWorkerThreadTest, DestroyingTheWorkerFinishesTheRunningWorkAndDropsTheQueuedWork)
{
    ManualFrames frames;
    auto worker = std::make_unique<BackgroundWorker>();
    std::latch started(1);
    Received running;
    // Runs until the worker starts to shut down, then still delivers its value.
    auto runningTask = worker->Run(
        [&started](std::stop_token stop)
        {
            started.count_down();
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            // The predicate is constantly false, so neither a spurious wake-up nor a notification
            // ends the wait, only the stop request. The overload taking a stop token exists on
            // condition_variable_any, not on condition_variable.
            never.wait(lock, stop, [] { return false; });
            return 7;
        });
    Receive(runningTask, &running).Forget();
    // The worker must be busy before more work is added, or it could take one of the next two jobs
    // and the queue would not hold 2.
    started.wait();

    int live = 0;
    // Atomic because the increment would happen on the worker's thread while the main thread reads
    // it.
    std::atomic<int> droppedRan{0};
    bool droppedResumed = false;
    std::vector<Task<int>> dropped;
    for (int i = 0; i < 2; ++i)
    {
        dropped.push_back(worker->Run(
            [&droppedRan, counter = LiveCounter(live)]
            {
                droppedRan.fetch_add(1);
                return 1;
            }));
        ReceiveHolding(dropped.back(), &live, &droppedResumed).Forget();
    }
    EXPECT_EQ(worker->QueuedCount(), 2u);
    EXPECT_EQ(live, 4); // two works, two awaiting frames

    // Requests the stop that frees the running job and returns once that job is finished; the two
    // queued jobs are discarded unrun.
    worker.reset();
    EXPECT_EQ(droppedRan.load(), 0);
    EXPECT_EQ(live, 0) << "dropped work and the coroutines awaiting it are freed";
    EXPECT_FALSE(droppedResumed);
    for (const auto& task : dropped)
    {
        // The handles kept here outlive the worker, yet their tasks stay incomplete: dropped work
        // is not reported as cancelled.
        EXPECT_FALSE(task.IsCompleted());
    }

    EXPECT_FALSE(running.Resumed);
    // The value 7 was posted before the worker went away, so the drain can deliver it without the
    // worker.
    frames.Step(0.016);
    ASSERT_TRUE(running.Resumed);
    EXPECT_EQ(running.Value, 7);
}
} // namespace
