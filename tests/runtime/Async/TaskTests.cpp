/*
 * Follows tasks from creation to outcome: running up to the first suspension, resuming awaiters,
 * passing on values and errors, and freeing coroutine frames. Most tests hold a coroutine at a
 * CompletionSource, check the state, then set the source and check again, which works because
 * resumption happens inside the setter. LiveCounter objects inside the coroutines show when frames
 * are released, including those that can no longer finish. The tests that replace the unobserved
 * error handler put the previous one back, since it is shared by the whole process.
 */
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/UnobservedErrors.h"
#include "runtime/Async/support/AsyncTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Async;
using AsyncTests::CapturedUnobservedErrors;
using AsyncTests::LiveCounter;

namespace
{
Task<int> ReturnValue(int value)
{
    co_return value;
}

Task<int> ThrowRuntimeError()
{
    throw std::runtime_error("boom");
    // Unreachable, but the co_return makes this function a coroutine. Without it the throw would
    // leave the call directly instead of being stored in the task.
    co_return 0;
}

Task<int> ThrowCanceled()
{
    throw OperationCanceledError();
    co_return 0;
}

// What awaiting a task gives back: the value, or the kind of error.
Task<> Observe(Task<int> task, std::string* outcome)
{
    try
    {
        int value = co_await task;
        *outcome = "value " + std::to_string(value);
    }
    catch (const OperationCanceledError& e)
    {
        *outcome = std::string("canceled: ") + e.what();
    }
    catch (const std::runtime_error& e)
    {
        *outcome = std::string("error: ") + e.what();
    }
}

// One way to make a finished task, together with the state flags it must report and the text
// Observe must produce from it. Make is a function, so the task is created inside the test that
// uses it.
struct OutcomeCase
{
    const char* Name;
    std::function<Task<int>()> Make;
    bool Succeeded;
    bool Faulted;
    bool Canceled;
    const char* Awaited;
};

class TaskOutcomeTest : public ::testing::TestWithParam<OutcomeCase>
{
};

TEST_P(TaskOutcomeTest, ReportsItsOutcomeAndAwaitingGivesItBack)
{
    const auto& c = GetParam();
    Task<int> task = c.Make();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.IsCompletedSuccessfully(), c.Succeeded);
    EXPECT_EQ(task.IsFaulted(), c.Faulted);
    EXPECT_EQ(task.IsCanceled(), c.Canceled);
    std::string outcome;
    // The task is already complete, so Observe runs to its end without suspending and outcome can
    // be read straight away.
    Task<> observer = Observe(task, &outcome);
    EXPECT_TRUE(observer.IsCompletedSuccessfully());
    EXPECT_EQ(outcome, c.Awaited);
}

// An OperationCanceledError counts as canceled rather than faulted, whether it is thrown or passed
// to FromException. The last argument turns each Name into part of the test's name, so names must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TaskOutcomeTest,
    ::testing::Values(
        OutcomeCase{"CoroutineReturns", [] { return ReturnValue(7); }, true, false, false, "value 7"},
        OutcomeCase{"CoroutineThrows", [] { return ThrowRuntimeError(); }, false, true, false, "error: boom"},
        OutcomeCase{"CoroutineThrowsCanceled", [] { return ThrowCanceled(); }, false, false, true,
                    "canceled: The operation was canceled."},
        OutcomeCase{"FromResult", [] { return Task<int>::FromResult(3); }, true, false, false, "value 3"},
        OutcomeCase{"FromException",
                    [] { return Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))); },
                    false, true, false, "error: x"},
        OutcomeCase{"FromExceptionOfCancellation",
                    []
                    { return Task<int>::FromException(std::make_exception_ptr(OperationCanceledError())); },
                    false, false, true, "canceled: The operation was canceled."},
        OutcomeCase{"FromCanceled", [] { return Task<int>::FromCanceled(); }, false, false, true,
                    "canceled: The operation was canceled."}),
    [](const auto& info) { return std::string(info.param.Name); });

Task<int> RecordAround(std::vector<std::string>* log, Task<int> inner)
{
    log->push_back("started");
    int value = co_await inner;
    log->push_back("resumed");
    co_return value + 1;
}

TEST(TaskTest, RunsSynchronouslyUntilItsFirstSuspension)
{
    std::vector<std::string> log;
    CompletionSource<int> source;
    // The call itself runs the body as far as the co_await, so "started" is logged before the task
    // is returned.
    Task<int> task = RecordAround(&log, source.GetTask());
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    EXPECT_FALSE(task.IsCompleted());
    source.TrySetResult(4);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed"}));
    // The source gives 4 and RecordAround adds one.
    EXPECT_EQ(task.GetResult(), 5);
}

Task<> AwaitAndLog(Task<int> task, std::vector<std::string>* log, std::string name)
{
    int value = co_await task;
    log->push_back(name + "=" + std::to_string(value));
}

TEST(TaskTest, ResumesItsAwaitersInTheOrderTheyBeganToWait)
{
    std::vector<std::string> log;
    CompletionSource<int> source;
    Task<int> task = RecordAround(&log, source.GetTask());
    // These wait on the outer task, not on the source, so they resume only after RecordAround has
    // logged "resumed" and returned 1 + 1 = 2.
    Task<> a = AwaitAndLog(task, &log, "a");
    Task<> b = AwaitAndLog(task, &log, "b");
    Task<> c = AwaitAndLog(task, &log, "c");
    source.TrySetResult(1);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed", "a=2", "b=2", "c=2"}));
    EXPECT_TRUE(c.IsCompletedSuccessfully());
}

// The counter is a local of the coroutine, so live drops either when the body ends or when a
// suspended frame is destroyed. With finished still false, a drop means the second.
Task<> WaitWithCounter(Task<> gate, int* live, bool* finished)
{
    LiveCounter counter(*live);
    co_await gate;
    *finished = true;
}

TEST(TaskTest, DroppedTaskRunsOnAndFreesItsFrameWhenItEnds)
{
    int live = 0;
    bool finished = false;
    CompletionSource<> gate;
    // Nobody holds the task after this; the wait on the gate is what keeps the coroutine alive.
    WaitWithCounter(gate.GetTask(), &live, &finished).Forget();
    EXPECT_EQ(live, 1);
    gate.TrySetResult();
    EXPECT_TRUE(finished);
    EXPECT_EQ(live, 0);
}

TEST(TaskTest, TaskWaitingOnADroppedSourceIsFreedWithItsAwaitersAndNeverResumed)
{
    int live = 0;
    bool innerFinished = false;
    bool outerFinished = false;
    {
        // When the gate goes at the end of the block, nothing can complete its task any more. The
        // frame waiting on it is freed, and with it the outer one waiting on inner.
        CompletionSource<> gate;
        Task<> inner = WaitWithCounter(gate.GetTask(), &live, &innerFinished);
        WaitWithCounter(inner, &live, &outerFinished).Forget();
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(innerFinished);
    EXPECT_FALSE(outerFinished);
}

TEST(TaskTest, AwaitingAnAbandonedTaskFreesTheAwaiter)
{
    int live = 0;
    bool finished = false;
    Task<> orphan;
    {
        CompletionSource<> gate;
        // Keeps a task whose source is gone and which can therefore never complete.
        orphan = gate.GetTask();
    }
    // Waiting here could not end, so the new coroutine is freed during the call and live is back
    // to zero right after it.
    WaitWithCounter(orphan, &live, &finished).Forget();
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(finished);
}

// Fails either way once the gate opens; cancel picks which kind of failure.
Task<> FailAfter(Task<> gate, bool cancel)
{
    co_await gate;
    if (cancel)
    {
        throw OperationCanceledError();
    }
    throw std::runtime_error("late failure");
}

TEST(TaskTest, ForgetReportsAFailureOnceAndDropsACancellation)
{
    CapturedUnobservedErrors errors;
    CompletionSource<> gate;
    Task<> failing = FailAfter(gate.GetTask(), false);
    Task<> canceling = FailAfter(gate.GetTask(), true);
    failing.Forget();
    // A second Forget on the same task must not lead to a second report.
    failing.Forget();
    canceling.Forget();
    // Both tasks are still waiting, so there is no failure to report yet.
    EXPECT_TRUE(errors.Messages().empty());
    gate.TrySetResult();
    EXPECT_EQ(errors.Messages(), (std::vector<std::string>{"late failure"}));

    // This task has failed before Forget is called, so the report comes from Forget itself rather
    // than from a later completion.
    Task<int>::FromException(std::make_exception_ptr(std::runtime_error("already failed"))).Forget();
    ReturnValue(1).Forget();
    EXPECT_EQ(errors.Messages(), (std::vector<std::string>{"late failure", "already failed"}));
}

TEST(TaskTest, UnobservedErrorsGoToStderrWithoutAHandler)
{
    // Passing null removes the handler, which leaves standard error as the place for the report.
    auto previous = SetUnobservedErrorHandler(nullptr);
    ::testing::internal::CaptureStderr();
    Task<int>::FromException(std::make_exception_ptr(std::runtime_error("nobody listens"))).Forget();
    std::string written = ::testing::internal::GetCapturedStderr();
    SetUnobservedErrorHandler(std::move(previous));
    EXPECT_NE(written.find("nobody listens"), std::string::npos);
}

TEST(TaskTest, SetUnobservedErrorHandlerReturnsThePreviousHandler)
{
    int firstCalls = 0;
    auto original = SetUnobservedErrorHandler([&](std::exception_ptr) { ++firstCalls; });
    auto first = SetUnobservedErrorHandler([](std::exception_ptr) {});
    ASSERT_TRUE(first);
    // Calling the returned handler raises firstCalls, which proves that it is the one installed
    // first. It ignores its argument, so null will do.
    first(nullptr);
    EXPECT_EQ(firstCalls, 1);
    SetUnobservedErrorHandler(std::move(original));
}

Task<int> Forward(Task<int> previous)
{
    int value = co_await previous;
    co_return value + 1;
}

TEST(TaskTest, LongChainOfAwaitingTasksCompletesWithoutDeepeningTheStack)
{
    // Each link resumes the next by symmetric transfer; nested resumption would overflow here.
    constexpr int Links = 200000;
    CompletionSource<int> source;
    Task<int> last = source.GetTask();
    for (int i = 0; i < Links; ++i)
    {
        // The test keeps only the newest task; each earlier one stays alive as the parameter of
        // the coroutine that awaits it.
        last = Forward(last);
    }
    source.TrySetResult(0);
    ASSERT_TRUE(last.IsCompletedSuccessfully());
    // The source starts the chain at 0 and each link adds one.
    EXPECT_EQ(last.GetResult(), Links);
}

Task<std::unique_ptr<int>> MakeUnique(Task<> gate)
{
    co_await gate;
    co_return std::make_unique<int>(9);
}

Task<> TakeUnique(Task<std::unique_ptr<int>> task, int* seen)
{
    // Awaiting an rvalue moves the result out of the task. A unique_ptr cannot be copied, so
    // awaiting the task as an lvalue could not fill this variable.
    std::unique_ptr<int> value = co_await std::move(task);
    *seen = *value;
}

TEST(TaskTest, MoveOnlyValueIsMovedOutOfAnRvalueAwait)
{
    CompletionSource<> gate;
    int seen = 0;
    Task<> taker = TakeUnique(MakeUnique(gate.GetTask()), &seen);
    gate.TrySetResult();
    EXPECT_EQ(seen, 9);
    EXPECT_TRUE(taker.IsCompletedSuccessfully());
}

TEST(TaskTest, GetResultOfAPendingTaskIsAnError)
{
    CompletionSource<int> source;
    // GetResult does not wait: on a task that is still pending it throws.
    EXPECT_THROW((void)source.GetTask().GetResult(), std::logic_error);
}
} // namespace
