/*
 * Checks that a coroutine can wait for a tween or sequence to end, and that a cancellation token
 * ends the tween along with the wait. AwaitEnd starts the wait and logs once it is over, into the
 * same log as the tween's own callbacks, so their relative order is visible. The manager's
 * updates, a kill or a cancelled token drive the waiting coroutine on.
 */
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Tween/Tweens.h"
#include "runtime/Tween/WaitForEnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Tween::Ease;
using Tween::TweenManager;

// The handle and token are taken by value, so the coroutine frame keeps its own copies across the
// suspension; the log is a pointer and must outlive the task. The entry is also written after a
// kill or a cancellation, because the wait then ends normally and does not throw.
Async::Task<> AwaitEnd(Tween::Handle tween, Async::CancellationToken token, std::vector<std::string>* log)
{
    auto wait = Tween::WaitForEnd(tween, token);
    co_await wait;
    log->push_back("await ended");
}

// The tweens' lambdas capture `this`, so a Fixture must stay at its address while they run.
struct Fixture
{
    TweenManager manager;
    float x = 0.0f;
    std::vector<std::string> log;

    Tween::Tweener Move()
    {
        return Tween::To<float>(
                   manager, [this] { return x; }, [this](float v) { x = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .OnComplete([this] { log.push_back("complete"); })
            .OnKill([this] { log.push_back("kill"); });
    }

    Tween::Sequence Flight()
    {
        auto sequence = manager.CreateSequence();
        sequence
            .Append(Tween::To<float>(
                        manager, [this] { return x; }, [this](float v) { x = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear))
            .AppendCallback([this] { log.push_back("landed"); })
            .OnComplete([this] { log.push_back("complete"); })
            .OnKill([this] { log.push_back("kill"); });
        return sequence;
    }
};

TEST(WaitForEndTests, EndsWhenTheTweenCompletesOrIsKilled)
{
    struct Case
    {
        std::string name;
        bool sequence;
        // What happens after the first half second: 0 runs on, 1 kills, 2 cancels the token.
        int action;
        std::vector<std::string> log;
        float x;
    };
    const Case cases[] = {
        {"tween runs to its end", false, 0, {"complete", "await ended"}, 1.0f},
        {"sequence runs to its end", true, 0, {"landed", "complete", "await ended"}, 1.0f},
        {"tween killed", false, 1, {"kill", "await ended"}, 0.5f},
        {"sequence killed", true, 1, {"kill", "await ended"}, 0.5f},
        {"tween cancelled half-way", false, 2, {"kill", "await ended"}, 0.5f},
        {"sequence cancelled half-way", true, 2, {"kill", "await ended"}, 0.5f},
    };
    for (const auto& c : cases)
    {
        Fixture f;
        Async::CancellationTokenSource source;
        // The two branches return different types, so both are converted to the common Handle.
        Tween::Handle tween = c.sequence ? Tween::Handle(f.Flight()) : Tween::Handle(f.Move());
        auto task = AwaitEnd(tween, source.Token(), &f.log);
        f.manager.Update(0.5f);
        EXPECT_FALSE(task.IsCompleted()) << c.name;
        if (c.action == 1)
        {
            tween.Kill();
        }
        else if (c.action == 2)
        {
            source.Cancel();
            // Stopped in that moment, not at the next frame.
            EXPECT_FALSE(tween.IsActive()) << c.name;
            EXPECT_TRUE(task.IsCompleted()) << c.name;
        }
        f.manager.Update(1.0f);
        // Cancelling the token counts as a normal end of the wait, so the task finishes
        // successfully in every row. The update before this check lets the untouched tweens reach
        // their end and shows that the stopped ones stay at 0.5.
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(f.log, c.log) << c.name;
        EXPECT_FLOAT_EQ(f.x, c.x) << c.name;
    }
}

TEST(WaitForEndTests, AlreadyCancelledTokenKillsBeforeTheFirstFrame)
{
    Fixture f;
    Async::CancellationTokenSource source;
    source.Cancel();
    auto sequence = f.Flight();
    // The kill happens inside this call: the task is already finished when it returns, without any
    // update. x therefore stays at 0 and the "landed" callback does not run.
    auto task = AwaitEnd(sequence, source.Token(), &f.log);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(sequence.IsActive());
    f.manager.Update(2.0f);
    EXPECT_EQ(f.log, (std::vector<std::string>{"kill", "await ended"}));
    EXPECT_FLOAT_EQ(f.x, 0.0f);
}

TEST(WaitForEndTests, AnInactiveTweenEndsTheWaitAtOnce)
{
    Fixture f;
    auto tween = f.Move();
    tween.Complete();
    // The tween has already ended and no further update follows, so the coroutine must not suspend
    // here, or nothing would resume it.
    auto task = AwaitEnd(tween, {}, &f.log);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(f.log, (std::vector<std::string>{"complete", "await ended"}));
}

TEST(WaitForEndTests, CancellingAfterTheEndChangesNothing)
{
    Fixture f;
    Async::CancellationTokenSource source;
    auto tween = f.Move();
    auto task = AwaitEnd(tween, source.Token(), &f.log);
    f.manager.Update(1.0f);
    // The wait is over by now, so the token must no longer reach the tween: no "kill" entry
    // appears and x stays at 1.
    source.Cancel();
    EXPECT_EQ(f.log, (std::vector<std::string>{"complete", "await ended"}));
    EXPECT_FLOAT_EQ(f.x, 1.0f);
}
} // namespace
