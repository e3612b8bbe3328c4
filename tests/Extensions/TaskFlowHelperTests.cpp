/*
 * Checks task and stream helpers on a frame scheduler that the tests step by hand. A
 * CompletionSource stands for work whose end the test chooses, while frame waits and delays end
 * through Frame or through cancellation. Many checks follow a completion or a cancellation with no
 * frame in between, which pins down that the helper reacts inside that call. The scheduler's
 * pending wait count shows whether a helper left a wait behind, and the fixture collects errors
 * that nobody observed.
 */
#include "Extensions/AsyncStreamExtensions.h"
#include "Extensions/AsyncTaskExtensions.h"
#include "Extensions/TaskFlowHelper.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/UnobservedErrors.h"
#include "runtime/Async/Waits.h"
#include "runtime/Tween/Tweens.h"

#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Extensions;
using namespace std::chrono_literals;
using Async::CancellationToken;
using Async::CancellationTokenSource;
using Async::CompletionSource;
using Async::Task;

namespace
{
// A frame scheduler stepped by hand, with the unobserved errors of the test collected.
class TaskFlowTest : public ::testing::Test
{
  protected:
    TaskFlowTest()
    {
        // The handler captures this, so the former one is kept and put back in the destructor,
        // whose body runs before Errors is destroyed.
        _previous =
            Async::SetUnobservedErrorHandler([this](std::exception_ptr error) { Errors.push_back(error); });
    }
    ~TaskFlowTest() override { Async::SetUnobservedErrorHandler(_previous); }

    // Plays count frames, moving time first and then running the Update phase. The second argument
    // of AdvanceTime stays 0.1 whatever scaled is, which lets a test stop scaled time while frames
    // go on.
    void Frame(double scaled = 0.1, int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            Scheduler.AdvanceTime(scaled, 0.1);
            Scheduler.RunPhase(Async::FramePhase::Update);
        }
    }

    Async::FrameScheduler Scheduler;
    std::vector<std::exception_ptr> Errors;

  private:
    Async::UnobservedErrorHandler _previous;
};

Task<> FrameStep(int* steps, bool fail, CancellationToken token)
{
    // Counted before the first wait, so steps tells how many steps have begun, not how many have
    // ended.
    ++*steps;
    co_await Async::NextFrame(token);
    if (fail)
    {
        throw std::runtime_error("step failed");
    }
}

TEST_F(TaskFlowTest, RepeatRunsOneStepPerWaitUntilItsTokenIsCancelled)
{
    CancellationTokenSource source;
    int steps = 0;
    TaskFlowHelper::Repeat([&](CancellationToken token) { return FrameStep(&steps, false, token); },
                           source.Token());
    // The first step begins inside the Repeat call, before a frame has run. Three frames then end
    // three steps and begin three more, giving 4.
    EXPECT_EQ(steps, 1);
    Frame(0.1, 3);
    EXPECT_EQ(steps, 4);

    // The waiting step observes the token and ends cancelled; the loop ends silently.
    source.Cancel();
    Frame(0.1, 3);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Scheduler.PendingWaitCount(), 0u);
}

TEST_F(TaskFlowTest, RepeatWithACancelledTokenRunsNoStep)
{
    CancellationTokenSource source;
    source.Cancel();
    int steps = 0;
    TaskFlowHelper::Repeat([&](CancellationToken token) { return FrameStep(&steps, false, token); },
                           source.Token());
    Frame();
    EXPECT_EQ(steps, 0);
}

TEST_F(TaskFlowTest, RepeatStopsAtAFailingStepAndReportsItsErrorOnce)
{
    int steps = 0;
    TaskFlowHelper::Repeat([&](CancellationToken token) { return FrameStep(&steps, true, token); }, {});
    // The first frame resumes the step and makes it throw; the three frames after it would reveal
    // a further step or a second report.
    Frame(0.1, 4);
    EXPECT_EQ(steps, 1);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(Errors[0]), std::runtime_error);
}

TEST_F(TaskFlowTest, DelayCountsScaledTime)
{
    Task<> delay = TaskFlowHelper::Delay(300ms);
    // Ten frames at scale zero add nothing to the delay. Two frames of 0.1 then make 0.2 s, still
    // short of 0.3 s, and the third completes it.
    Frame(0.0, 10);
    EXPECT_FALSE(delay.IsCompleted());
    Frame(0.1, 2);
    EXPECT_FALSE(delay.IsCompleted());
    Frame(0.1);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(TaskFlowTest, WhenAnyEndsWithTheFirstTaskToEndAndLeavesTheOthersRunning)
{
    CompletionSource<int> first;
    CompletionSource<int> second;
    Task<int> any = TaskFlowHelper::WhenAny(first.GetTask(), second.GetTask());
    // The second argument ends first, so the result is 2, and it arrives inside TrySetResult
    // without a frame.
    second.TrySetResult(2);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_EQ(any.GetResult(), 2);
    EXPECT_FALSE(first.IsCompleted());

    CompletionSource<> a;
    CompletionSource<> b;
    Task<> failed = TaskFlowHelper::WhenAny(a.GetTask(), b.GetTask());
    a.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(TaskFlowTest, WhenAnyWithCancellationCancelsTheLosersWhenOneCompletes)
{
    std::vector<CancellationToken> seen;
    CompletionSource<> winner;
    auto watcher = [&](CancellationToken token)
    {
        seen.push_back(token);
        return Async::NextFrame(token);
    };
    auto finisher = [&](CancellationToken token)
    {
        seen.push_back(token);
        return winner.GetTask();
    };
    Task<> call = TaskFlowHelper::WhenAnyWithCancellation(watcher, finisher, watcher, CancellationToken{});
    ASSERT_EQ(seen.size(), 3u);
    // The three factories get one shared token, so a single cancellation reaches both watchers.
    EXPECT_TRUE(seen[0] == seen[1] && seen[1] == seen[2]);
    EXPECT_FALSE(seen[0].IsCancellationRequested());

    winner.TrySetResult();
    EXPECT_TRUE(call.IsCompletedSuccessfully());
    EXPECT_TRUE(seen[0].IsCancellationRequested());
    EXPECT_EQ(Scheduler.PendingWaitCount(), 0u);
}

Task<bool> Answer(bool value, int frames, CancellationToken token)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await Async::NextFrame(token);
    }
    co_return value;
}

TEST_F(TaskFlowTest, WhenAnyWithCancellationReturnsTheWinnersValue)
{
    Task<bool> call = TaskFlowHelper::WhenAnyWithCancellation(
        [](CancellationToken t) { return Answer(false, 3, t); },
        [](CancellationToken t) { return Answer(true, 1, t); }, CancellationToken{});
    // One frame is enough for the second factory's task, while the first still has two of its
    // three to go. The value true comes from the winner, and the loser's wait must be dropped.
    Frame();
    ASSERT_TRUE(call.IsCompletedSuccessfully());
    EXPECT_TRUE(call.GetResult());
    EXPECT_EQ(Scheduler.PendingWaitCount(), 0u);
}

TEST_F(TaskFlowTest, WhenAnyWithCancellationEndsCancelledWithTheCallersToken)
{
    CancellationTokenSource caller;
    auto watcher = [](CancellationToken token) { return Async::NextFrame(token); };
    Task<> call =
        TaskFlowHelper::WhenAnyWithCancellation(watcher, watcher, watcher, watcher, watcher, caller.Token());
    EXPECT_FALSE(call.IsCompleted());
    caller.Cancel();
    EXPECT_TRUE(call.IsCanceled());
}

TEST_F(TaskFlowTest, WhenAnyWithCancellationPassesAFactorysErrorOnAfterCancellingTheOthers)
{
    CancellationToken first;
    // The first factory has already started its wait when the second throws. The exception is
    // stored in the returned task instead of leaving the call, and the token handed to the first
    // is cancelled so that its wait does not linger.
    Task<> call = TaskFlowHelper::WhenAnyWithCancellation(
        [&](CancellationToken token)
        {
            first = token;
            return Async::NextFrame(token);
        },
        [](CancellationToken) -> Task<> { throw std::runtime_error("factory"); }, CancellationToken{});
    EXPECT_TRUE(call.IsFaulted());
    EXPECT_TRUE(first.IsCancellationRequested());
}

TEST_F(TaskFlowTest, TimeoutSilentReportsATimeOutForEverythingButATimelyCompletion)
{
    enum class Outcome
    {
        Complete,
        Fail,
        Cancel,
        Nothing
    };
    // Scale multiplies the scaled frame time. ExpectedTimeout is compared only where ExpectedDone
    // is true, since an unfinished task has no result to read.
    struct Case
    {
        const char* Name;
        Outcome Action;
        double Scale;
        bool ExpectedDone;
        bool ExpectedTimeout;
    };
    const Case cases[] = {
        {"completes in time", Outcome::Complete, 1.0, true, false},
        {"fails in time", Outcome::Fail, 1.0, true, true},
        {"cancelled in time", Outcome::Cancel, 1.0, true, true},
        {"still running after the span", Outcome::Nothing, 1.0, true, true},
        {"time scale zero", Outcome::Nothing, 0.0, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CompletionSource<> work;
        Task<bool> timeout = AsyncTaskExtensions::TimeoutSilent(work.GetTask(), 500ms);
        // Two frames bring 0.2 s, inside the 0.5 s span, before the action; with the four after it
        // the sum is 0.6 s, past the span. At scale zero the sum stays 0, so the time-out is still
        // open.
        Frame(0.1 * c.Scale, 2);
        switch (c.Action)
        {
        case Outcome::Complete:
            work.TrySetResult();
            break;
        case Outcome::Fail:
            work.TrySetException(std::make_exception_ptr(std::runtime_error("work")));
            break;
        case Outcome::Cancel:
            work.TrySetCanceled();
            break;
        case Outcome::Nothing:
            break;
        }
        Frame(0.1 * c.Scale, 4);
        ASSERT_EQ(timeout.IsCompleted(), c.ExpectedDone);
        if (c.ExpectedDone)
        {
            EXPECT_EQ(timeout.GetResult(), c.ExpectedTimeout);
        }
        if (c.Action == Outcome::Nothing)
        {
            EXPECT_FALSE(work.IsCompleted()); // a time-out leaves the task running
        }
        // The cases share one scheduler, so each must leave it empty. This ends work that is still
        // open and changes nothing for work already ended; two frames of 1.0 s then carry a
        // remaining delay past 0.5 s.
        work.TrySetCanceled();
        Frame(1.0, 2);
        EXPECT_EQ(Scheduler.PendingWaitCount(), 0u);
    }
}

TEST_F(TaskFlowTest, TimeoutSilentWithAResultCarriesItOnlyWhenInTime)
{
    CompletionSource<int> fast;
    auto inTime = AsyncTaskExtensions::TimeoutSilent(fast.GetTask(), 500ms);
    fast.TrySetResult(7);
    ASSERT_TRUE(inTime.IsCompletedSuccessfully());
    EXPECT_FALSE(inTime.GetResult().IsTimeout);
    EXPECT_EQ(inTime.GetResult().Result, 7);

    CompletionSource<int> slow;
    auto late = AsyncTaskExtensions::TimeoutSilent(slow.GetTask(), 200ms);
    // Three frames make 0.3 s against a span of 0.2 s. Result is then 0, which only IsTimeout
    // tells apart from a real 0.
    Frame(0.1, 3);
    ASSERT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_TRUE(late.GetResult().IsTimeout);
    EXPECT_EQ(late.GetResult().Result, 0);
    slow.TrySetResult(9);
}

TEST_F(TaskFlowTest, SelectTagsTheResultAndDoKeepsItAcrossTheContinuation)
{
    CompletionSource<> click;
    // Select turns a completion without a value into the given tag, here 2. A cancellation is
    // passed on and gives no tag.
    Task<int> tagged = AsyncTaskExtensions::Select(click.GetTask(), 2);
    click.TrySetResult();
    EXPECT_EQ(tagged.GetResult(), 2);

    CompletionSource<> cancelled;
    Task<int> cancelledTag = AsyncTaskExtensions::Select(cancelled.GetTask(), 2);
    cancelled.TrySetCanceled();
    EXPECT_TRUE(cancelledTag.IsCanceled());

    CompletionSource<> continuation;
    bool continued = false;
    // The source task is already complete, so Do calls the continuation at once; the 5 is held
    // back until the continuation's task has ended too.
    Task<int> kept = AsyncTaskExtensions::Do(Task<int>::FromResult(5),
                                             [&]
                                             {
                                                 continued = true;
                                                 return continuation.GetTask();
                                             });
    EXPECT_TRUE(continued);
    EXPECT_FALSE(kept.IsCompleted());
    continuation.TrySetResult();
    EXPECT_EQ(kept.GetResult(), 5);
}

TEST_F(TaskFlowTest, ToTaskWithImmediateCancelStopsTheTweenInTheMomentOfCancellation)
{
    Tween::TweenManager tweens;
    float value = 0.0f;
    auto tween = Tween::To<float>(
        tweens, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    CancellationTokenSource source;
    // Cancelling stops the tween and completes this task successfully, not as cancelled, so code
    // after an await still runs. The tween goes from 0 to 10 in 1 s, and the update after the
    // cancellation must not move value from where the first 0.5 s left it.
    Task<> awaited = AsyncTaskExtensions::ToTaskWithImmediateCancel(tween, source.Token());
    tweens.Update(0.5f);
    const float halfWay = value;
    EXPECT_GT(halfWay, 0.0f);
    source.Cancel();
    EXPECT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_FALSE(tween.IsActive());
    tweens.Update(0.5f);
    EXPECT_EQ(value, halfWay);
}

Task<> NoElements(Async::StreamWriter<int>&, CancellationToken)
{
    co_return;
}

Task<> Elements(Async::StreamWriter<int>& writer, CancellationToken)
{
    co_await writer.YieldAsync(4);
    co_await writer.YieldAsync(5);
}

TEST_F(TaskFlowTest, FirstAsyncReadsTheFirstElementOrReportsItsAbsence)
{
    Async::AsyncStream<int> empty(&NoElements);
    Async::AsyncStream<int> full(&Elements);

    auto none = AsyncStreamExtensions::FirstAsync(empty, {});
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_FALSE(none.GetResult().first);
    auto first = AsyncStreamExtensions::FirstAsync(full, {});
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), (std::pair<bool, int>{true, 4}));

    // With no pair to report absence, this form ends cancelled on an empty stream. Reading full
    // again gives 4, not 5, so a new read begins at the start of the stream.
    EXPECT_TRUE(AsyncStreamExtensions::FirstAsyncWithCancellation(empty, {}).IsCanceled());
    EXPECT_EQ(AsyncStreamExtensions::FirstAsyncWithCancellation(full, {}).GetResult(), 4);
}
} // namespace
