/*
 * Settles CompletionSource gates by hand and checks the combined WhenAny or WhenAll task straight
 * afterwards, so the checks rely on waiting coroutines running on inside the TrySet call.
 * ValueAfter puts a gate in front of a value and keeps a LiveCounter in its coroutine frame, which
 * lets a test count the frames still alive through its own live variable. The any tests follow the
 * winner and then the losers left behind. The all tests settle gates out of argument order to show
 * that values and failures are still reported in argument order.
 */
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/Waits.h"
#include "runtime/Async/WhenAll.h"
#include "runtime/Async/WhenAny.h"
#include "runtime/Async/support/AsyncTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Async;
using AsyncTests::LiveCounter;

namespace
{
// The parameters are copied into the coroutine frame, but live is only a pointer, so the int
// behind it must outlast the frame. A failed or cancelled gate skips co_return and still unwinds
// the counter.
Task<int> ValueAfter(Task<> gate, int value, int* live)
{
    LiveCounter counter(*live);
    co_await gate;
    co_return value;
}

std::exception_ptr RuntimeError(const char* text)
{
    return std::make_exception_ptr(std::runtime_error(text));
}

TEST(WhenAnyTest, EndsTheWayTheFirstTaskToEndEnded)
{
    struct Case
    {
        const char* Name;
        int Winner;
        enum
        {
            Value,
            Error,
            Cancel
        } Outcome;
    };
    const Case cases[] = {
        {"second completes first", 1, Case::Value},
        {"third fails first", 2, Case::Error},
        {"first is cancelled first", 0, Case::Cancel},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Declared before the gates and the combined task, so it is destroyed after them and a
        // late frame can still decrement it.
        int live = 0;
        CompletionSource<> gates[3];
        auto any =
            WhenAny(ValueAfter(gates[0].GetTask(), 10, &live), ValueAfter(gates[1].GetTask(), 11, &live),
                    ValueAfter(gates[2].GetTask(), 12, &live));
        EXPECT_FALSE(any.IsCompleted());
        switch (c.Outcome)
        {
        case Case::Value:
            gates[c.Winner].TrySetResult();
            ASSERT_TRUE(any.IsCompletedSuccessfully());
            EXPECT_EQ(any.GetResult().Index, static_cast<std::size_t>(c.Winner));
            // The tasks carry 10, 11 and 12, so winner 1 must give 11.
            EXPECT_EQ(any.GetResult().Value, 10 + c.Winner);
            break;
        case Case::Error:
            gates[c.Winner].TrySetException(RuntimeError("lost"));
            EXPECT_TRUE(any.IsFaulted());
            EXPECT_THROW(any.GetResult(), std::runtime_error);
            break;
        case Case::Cancel:
            gates[c.Winner].TrySetCanceled();
            EXPECT_TRUE(any.IsCanceled());
            break;
        }
        // The losers run on and are freed when they end; their outcomes change nothing.
        EXPECT_EQ(live, 2);
        // The winner's gate is settled already and must ignore this second outcome; the other two
        // fail, which takes live from 2 to 0.
        for (auto& gate : gates)
        {
            gate.TrySetException(RuntimeError("late"));
        }
        EXPECT_EQ(live, 0);
    }
}

TEST(WhenAnyTest, AnAlreadyEndedTaskWinsAtOnceLowestIndexFirst)
{
    CompletionSource<> pending;
    // Indexes 1 and 2 have both ended, one completed and one cancelled. Position decides between
    // them, so the cancelled task does not win.
    std::vector<Task<>> tasks{pending.GetTask(), Task<>::CompletedTask(), Task<>::FromCanceled()};
    auto any = WhenAny(tasks);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_EQ(any.GetResult(), 1u);
}

TEST(WhenAnyTest, OverNoTasksIsAnError)
{
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}).GetResult(), std::invalid_argument);
}

TEST(WhenAnyTest, LosersStillWaitingAtSchedulerShutdownAreFreed)
{
    int live = 0;
    {
        // No frame is stepped, so the Delay and Yield waits cannot finish by themselves. The
        // closing brace destroys the scheduler last, and both waiting frames must be gone by then.
        AsyncTests::ManualFrames frames;
        CompletionSource<> winner;
        auto any = WhenAny(ValueAfter(winner.GetTask(), 1, &live), ValueAfter(Delay(100.0), 2, &live),
                           ValueAfter(Yield(FramePhase::LateUpdate), 3, &live));
        winner.TrySetResult();
        EXPECT_EQ(any.GetResult().Value, 1);
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

TEST(WhenAllTest, CompletesWithEveryValueInArgumentOrder)
{
    int live = 0;
    CompletionSource<> first;
    CompletionSource<> second;
    std::vector<Task<int>> tasks{ValueAfter(first.GetTask(), 1, &live),
                                 ValueAfter(second.GetTask(), 2, &live)};
    auto all = WhenAll(tasks);
    second.TrySetResult();
    EXPECT_FALSE(all.IsCompleted());
    first.TrySetResult();
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

    // Separate arguments give a tuple, so the value types may differ; a vector of tasks gives a
    // vector.
    auto pack = WhenAll(Task<int>::FromResult(3), Task<std::string>::FromResult(std::string("x")));
    ASSERT_TRUE(pack.IsCompletedSuccessfully());
    EXPECT_EQ(pack.GetResult(), (std::tuple<int, std::string>{3, "x"}));
}

TEST(WhenAllTest, WaitsForEveryTaskThenEndsLikeTheFirstUnsuccessfulInArgumentOrder)
{
    int live = 0;
    CompletionSource<> gates[3];
    auto all = WhenAll(ValueAfter(gates[0].GetTask(), 1, &live), ValueAfter(gates[1].GetTask(), 2, &live),
                       ValueAfter(gates[2].GetTask(), 3, &live));
    // The failure at index 2 comes first in time, but the cancellation at index 1 comes first in
    // argument order, so the whole ends cancelled once gate 0 lets it end.
    gates[2].TrySetException(RuntimeError("third"));
    gates[1].TrySetCanceled();
    EXPECT_FALSE(all.IsCompleted());
    gates[0].TrySetResult();
    EXPECT_TRUE(all.IsCanceled());

    CompletionSource<> a;
    CompletionSource<> b;
    auto voids = WhenAll(std::vector<Task<>>{a.GetTask(), b.GetTask()});
    b.TrySetException(RuntimeError("second"));
    a.TrySetResult();
    ASSERT_TRUE(voids.IsFaulted());
    try
    {
        voids.GetResult();
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "second");
    }
}
} // namespace
