/*
 * Exercises the waits that tie coroutines to the frame loop, and the scheduler that resumes them.
 * A test opens a frame with Begin and runs its phases one by one, or lets Step do a whole frame,
 * so it decides exactly when a wait may end. RecordFrameAfter notes the frame in which a wait
 * finished, and the tables compare that number with the expected one. Waits find the scheduler
 * through FrameScheduler::Current, so a ManualFrames or FrameScheduler must exist before they
 * start. Later tests cover cancellation, teardown, posted work and the order of delays.
 */
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/Waits.h"
#include "runtime/Async/support/AsyncTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Async;
using AsyncTests::LiveCounter;
using AsyncTests::ManualFrames;

namespace
{
const char* PhaseName(FramePhase phase)
{
    switch (phase)
    {
    case FramePhase::Update:
        return "Update";
    case FramePhase::LateUpdate:
        return "LateUpdate";
    case FramePhase::EndOfFrame:
        return "EndOfFrame";
    }
    return "?";
}

Task<> YieldThroughEveryPhase(std::vector<std::string>* log)
{
    auto& scheduler = FrameScheduler::Current();
    // The phases are listed in the order a frame runs them, so each yield is met later in the same
    // frame and all three entries show frame 1.
    for (auto phase : {FramePhase::Update, FramePhase::LateUpdate, FramePhase::EndOfFrame})
    {
        co_await Yield(phase);
        log->push_back(std::string(PhaseName(phase)) + "@" + std::to_string(scheduler.FrameCount()) + " in " +
                       PhaseName(scheduler.CurrentPhase()));
    }
}

TEST(WaitsTest, YieldsToEachPhaseWithinOneFrame)
{
    ManualFrames frames;
    std::vector<std::string> log;
    frames.Begin(0.1, 0.1);
    // Begin has opened frame 1 but no phase has run, so the coroutine suspends here waiting for
    // the coming Update.
    auto task = YieldThroughEveryPhase(&log);
    frames.Scheduler.RunPhase(FramePhase::Update);
    frames.Scheduler.RunPhase(FramePhase::LateUpdate);
    frames.Scheduler.RunPhase(FramePhase::EndOfFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"Update@1 in Update", "LateUpdate@1 in LateUpdate",
                                             "EndOfFrame@1 in EndOfFrame"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// The frame stays empty until the wait ends, so an empty optional means that the coroutine has not
// resumed.
Task<> RecordFrameAfter(Task<> wait, std::optional<std::uint64_t>* frame)
{
    co_await wait;
    *frame = FrameScheduler::Current().FrameCount();
}

// Frame 1 runs its phases up to (not including) `startBefore`; the wait starts there.
TEST(WaitsTest, YieldAndNextFrameResumeAtTheRightRunOfTheirPhase)
{
    struct Case
    {
        const char* Name;
        bool NextFrame;
        FramePhase Phase;
        int PhasesRunBeforeStart; // 0..3 of frame 1
        std::uint64_t ExpectedFrame;
    };
    // Yield takes the next run of its phase, even in the same frame: asked for Update before it
    // ran it gives frame 1, after it ran frame 2. NextFrame skips the current frame even when the
    // phase is still to come, so both of its rows give 2.
    const Case cases[] = {
        {"yield update before it ran", false, FramePhase::Update, 0, 1},
        {"yield update after it ran", false, FramePhase::Update, 1, 2},
        {"yield end of frame during late update", false, FramePhase::EndOfFrame, 2, 1},
        {"yield late update after end of frame", false, FramePhase::LateUpdate, 3, 2},
        {"next frame before update ran", true, FramePhase::Update, 0, 2},
        {"next frame late update after update", true, FramePhase::LateUpdate, 1, 2},
    };
    const FramePhase order[] = {FramePhase::Update, FramePhase::LateUpdate, FramePhase::EndOfFrame};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ManualFrames frames;
        std::optional<std::uint64_t> resumedAt;
        frames.Begin(0.1, 0.1);
        for (int i = 0; i < c.PhasesRunBeforeStart; ++i)
        {
            frames.Scheduler.RunPhase(order[i]);
        }
        auto wait = c.NextFrame ? NextFrame({}, c.Phase) : Yield(c.Phase);
        RecordFrameAfter(wait, &resumedAt).Forget();
        // Finishes frame 1 from the phase where the wait began, giving a same-frame resumption its
        // chance.
        for (int i = c.PhasesRunBeforeStart; i < 3; ++i)
        {
            frames.Scheduler.RunPhase(order[i]);
        }
        // Frames 2 and 3. No row expects 3, so a wait that ends one frame late is told apart from
        // one that does not end.
        frames.Step(0.1);
        frames.Step(0.1);
        ASSERT_TRUE(resumedAt.has_value());
        EXPECT_EQ(*resumedAt, c.ExpectedFrame);
    }
}

TEST(WaitsTest, DelaySumsTheDeltasOfItsClock)
{
    struct Case
    {
        const char* Name;
        TimeKind Kind;
        double Scaled;
        double Unscaled;
        double Seconds;
        std::optional<std::uint64_t> ExpectedFrame; // none: never ends within 50 frames
    };
    // Counting starts after frame 1. At 0.25 scaled seconds a frame, one second takes frames 2 to
    // 5. With scaled time at zero, a scaled delay makes no progress, while a real one of 0.5 gets
    // there in frame 3. A delay of zero still waits for the next run, in frame 2.
    const Case cases[] = {
        {"scaled", TimeKind::Scaled, 0.25, 1.0, 1.0, 5},
        {"scaled at time scale zero", TimeKind::Scaled, 0.0, 0.25, 0.5, std::nullopt},
        {"real at time scale zero", TimeKind::Real, 0.0, 0.25, 0.5, 3},
        {"real ignores the scaled clock", TimeKind::Real, 1.0, 0.5, 1.0, 3},
        {"zero seconds ends at the next run", TimeKind::Scaled, 0.0, 0.0, 0.0, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ManualFrames frames;
        frames.Step(c.Scaled, c.Unscaled); // the delay starts after frame 1
        std::optional<std::uint64_t> resumedAt;
        RecordFrameAfter(Delay(c.Seconds, {}, c.Kind), &resumedAt).Forget();
        // The limit ends the loop for a delay that makes no progress, leaving resumedAt empty as
        // that row expects.
        for (int i = 0; i < 50 && !resumedAt; ++i)
        {
            frames.Step(c.Scaled, c.Unscaled);
        }
        EXPECT_EQ(resumedAt, c.ExpectedFrame);
    }
}

TEST(WaitsTest, DelayAtAnotherPhaseEndsAtThatPhase)
{
    ManualFrames frames;
    std::optional<std::uint64_t> resumedAt;
    // Begin alone brings enough time to reach the 0.5 deadline, yet the delay must hold through
    // Update and LateUpdate because it belongs to EndOfFrame.
    RecordFrameAfter(Delay(0.5, {}, TimeKind::Scaled, FramePhase::EndOfFrame), &resumedAt).Forget();
    frames.Begin(0.5, 0.5);
    frames.Scheduler.RunPhase(FramePhase::Update);
    frames.Scheduler.RunPhase(FramePhase::LateUpdate);
    EXPECT_FALSE(resumedAt);
    frames.Scheduler.RunPhase(FramePhase::EndOfFrame);
    EXPECT_EQ(resumedAt, 1u);
}

TEST(WaitsTest, ConditionIsTestedOncePerRunStartingWithTheNext)
{
    ManualFrames frames;
    int tests = 0;
    bool open = false;
    auto until = WaitUntil(
        [&]
        {
            ++tests;
            return open;
        });
    int whileTests = 0;
    // The opposite sense of WaitUntil: this wait goes on while the condition returns true, so
    // setting open ends both in the same run.
    auto whileOpen = WaitWhile(
        [&]
        {
            ++whileTests;
            return !open;
        });
    // Starting a wait does not test its condition; the first test belongs to the next run.
    EXPECT_EQ(tests, 0);
    frames.Step(0.1);
    frames.Step(0.1);
    EXPECT_EQ(tests, 2);
    EXPECT_FALSE(until.IsCompleted());
    open = true;
    frames.Step(0.1);
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(whileTests, 3);
    EXPECT_TRUE(until.IsCompletedSuccessfully());
    EXPECT_TRUE(whileOpen.IsCompletedSuccessfully());
    // Once the wait is over, its condition is no longer called.
    frames.Step(0.1);
    EXPECT_EQ(tests, 3);
}

TEST(WaitsTest, ConditionThatThrowsFailsTheWait)
{
    ManualFrames frames;
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // returning void, which is no condition.
    auto wait = WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    frames.Step(0.1);
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.GetResult(), std::runtime_error);
}

TEST(WaitsTest, CancellingTheTokenEndsTheWaitAtThatMoment)
{
    struct Case
    {
        const char* Name;
        std::function<Task<>(CancellationToken)> Start;
    };
    const Case cases[] = {
        {"yield", [](CancellationToken t) { return Yield(FramePhase::Update, t); }},
        {"next frame", [](CancellationToken t) { return NextFrame(t); }},
        {"delay", [](CancellationToken t) { return Delay(10.0, t); }},
        {"real delay", [](CancellationToken t) { return Delay(10.0, t, TimeKind::Real); }},
        {"wait until", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ManualFrames frames;
        frames.Begin(0.1, 0.1);
        // Update has already run in this frame, so none of the waits can end by itself before
        // Cancel is called.
        frames.Scheduler.RunPhase(FramePhase::Update);
        CancellationTokenSource source;
        auto wait = c.Start(source.Token());
        EXPECT_FALSE(wait.IsCompleted());
        source.Cancel();
        EXPECT_TRUE(wait.IsCanceled());
        // The cancelled wait has to leave the scheduler at once, not at its next phase.
        EXPECT_EQ(frames.Scheduler.PendingWaitCount(), 0u);
        frames.Step(0.1);

        CancellationTokenSource already;
        already.Cancel();
        // With a token that is already cancelled, the task comes back canceled without waiting for
        // a frame.
        EXPECT_TRUE(c.Start(already.Token()).IsCanceled());
    }
}

TEST(WaitsTest, WaitsWithoutASchedulerFail)
{
    // The whole expression is checked, so the error may come from starting the wait or from
    // reading its result.
    EXPECT_THROW(Yield().GetResult(), std::logic_error);
    EXPECT_THROW(Delay(1.0).GetResult(), std::logic_error);
}

Task<> WaitOnThenFlag(Task<> wait, int* live, bool* resumed)
{
    LiveCounter counter(*live);
    co_await wait;
    *resumed = true;
}

TEST(FrameSchedulerTest, DestroyingItFreesEveryWaitingCoroutineAndItsAwaitersWithoutResuming)
{
    int live = 0;
    bool resumed = false;
    {
        ManualFrames frames;
        WaitOnThenFlag(Delay(5.0), &live, &resumed).Forget();
        WaitOnThenFlag(Delay(5.0, {}, TimeKind::Real, FramePhase::LateUpdate), &live, &resumed).Forget();
        WaitOnThenFlag(Yield(FramePhase::EndOfFrame), &live, &resumed).Forget();
        WaitOnThenFlag(WaitUntil([] { return false; }), &live, &resumed).Forget();
        // A coroutine that waits on another coroutine rather than on the scheduler. It must be
        // freed as well, through inner, which makes six live frames in all.
        auto inner = WaitOnThenFlag(NextFrame(), &live, &resumed);
        WaitOnThenFlag(inner, &live, &resumed).Forget();
        CancellationTokenSource pending;
        // Leaves a timer pending at teardown. The source is declared after frames and so is
        // destroyed before it.
        pending.CancelAfter(10.0);
        EXPECT_EQ(live, 6);
    }
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(resumed);
}

TEST(FrameSchedulerTest, NewestSchedulerIsCurrentUntilItIsDestroyed)
{
    // Holds only if no earlier test has left a scheduler behind.
    EXPECT_FALSE(FrameScheduler::HasCurrent());
    EXPECT_THROW(FrameScheduler::Current(), std::logic_error);
    FrameScheduler outer;
    EXPECT_EQ(&FrameScheduler::Current(), &outer);
    {
        FrameScheduler inner;
        EXPECT_EQ(&FrameScheduler::Current(), &inner);
    }
    EXPECT_EQ(&FrameScheduler::Current(), &outer);
}

TEST(FrameSchedulerTest, PostedWorkRunsAtTheNextDrainInOrderAndErrorsAreReported)
{
    AsyncTests::CapturedUnobservedErrors errors;
    FrameScheduler scheduler;
    std::vector<int> ran;
    scheduler.Post([&] { ran.push_back(1); });
    scheduler.Post(
        [&]
        {
            ran.push_back(2);
            // Work posted during a drain waits for the next one, so 4 is absent from the first
            // check.
            scheduler.Post([&] { ran.push_back(4); });
            // The error goes to the unobserved error handler and does not stop the drain, so 3
            // still runs.
            throw std::runtime_error("posted failure");
        });
    scheduler.Post([&] { ran.push_back(3); });
    EXPECT_TRUE(ran.empty());
    scheduler.DrainPosted();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(errors.Messages(), (std::vector<std::string>{"posted failure"}));
    scheduler.DrainPosted();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST(FrameSchedulerTest, DelaysDueInTheSameRunResumeEarliestDeadlineFirst)
{
    ManualFrames frames;
    std::vector<int> order;
    auto record = [&order](Task<> wait, int id) -> Task<>
    {
        // The coroutine lambda captures nothing and takes what it needs as parameters, which are
        // stored in its frame. Captures would live in the temporary lambda object, which is gone
        // by the time the wait resumes.
        return [](Task<> w, int i, std::vector<int>* o) -> Task<>
        {
            co_await w;
            o->push_back(i);
        }(std::move(wait), id, &order);
    };
    record(Delay(0.3), 3).Forget();
    record(Delay(0.1), 1).Forget();
    record(Delay(0.2), 2).Forget();
    record(Delay(0.1), 10).Forget();
    // One step passes all four deadlines at once. They resume by deadline and not by start order,
    // and the two delays of 0.1 keep the order in which they began, so 1 comes before 10.
    frames.Step(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 10, 2, 3}));
}
} // namespace
