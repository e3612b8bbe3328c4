/*
 * Checks how a sequence lays tweens, callbacks and other sequences on one timeline and plays them
 * when its manager is advanced by hand. Each test builds its own TweenManager, so no state passes
 * between tests, and time moves only by the seconds given to Update, which makes the expected
 * values exact. A sequence is filled first and advanced afterwards, since adding to one that has
 * started throws. The tweens write through references to locals or members, and callbacks log into
 * vectors or counters, so both the values and the order of events can be compared.
 */
#include "runtime/Tween/Tweens.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Tween::Ease;
using Tween::LoopType;
using Tween::TweenManager;

// The getter and setter hold a reference to `value`, so the variable must stay in place for as
// long as the tween may run. Linear easing makes each expected value proportional to the elapsed
// time.
Tween::Tweener LinearTo(TweenManager& manager, float& value, float end, float duration)
{
    return Tween::To<float>(
               manager, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

// A card-like sequence: a callback at 0, a move with a longer move joined to it, a second move
// inserted where the first ends, a callback inserted in the middle and one appended at the end;
// every callback logs its name.
struct Flight
{
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> log;
    Tween::Sequence sequence;

    // The callbacks capture `this` and the tweens capture x and y by reference, so a Flight must
    // not be copied or moved once built. Join starts y together with the first move at 0, and the
    // longer of the two, 2 s, sets where the last AppendCallback lands. The move inserted at 1 s
    // also ends at 2 s and so adds no length.
    explicit Flight(TweenManager& manager)
    {
        sequence = manager.CreateSequence();
        sequence.AppendCallback([this] { log.push_back("start"); })
            .Append(LinearTo(manager, x, 10.0f, 1.0f))
            .Join(LinearTo(manager, y, 4.0f, 2.0f))
            .Insert(1.0f, LinearTo(manager, x, 0.0f, 1.0f))
            .InsertCallback(1.5f, [this] { log.push_back("middle"); })
            .AppendCallback([this] { log.push_back("end"); })
            .OnComplete([this] { log.push_back("complete"); })
            .OnKill([this] { log.push_back("kill"); });
    }
};

// The steps reach 0, 0.5, 1.5 and 2 s. A zero-length update already runs the callback at time 0.
// At 0.5 s y has done a quarter of its 2 s move, 4 * 0.25 = 1, and at 1.5 s three quarters, 3. The
// callback at 1.5 s runs in the very step that lands on its time, and the completion callback
// follows the one appended at the end.
TEST(SequenceTests, ItemsRunOnTheirTimeline)
{
    TweenManager manager;
    Flight flight(manager);
    EXPECT_FLOAT_EQ(flight.sequence.Duration(), 2.0f);

    manager.Update(0.0f);
    EXPECT_EQ(flight.log, (std::vector<std::string>{"start"}));
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(flight.x, 5.0f);
    EXPECT_FLOAT_EQ(flight.y, 1.0f);
    manager.Update(1.0f);
    // The second move started at 1 s from where the first one left x (10), not from 0.
    EXPECT_FLOAT_EQ(flight.x, 5.0f);
    EXPECT_FLOAT_EQ(flight.y, 3.0f);
    EXPECT_EQ(flight.log, (std::vector<std::string>{"start", "middle"}));
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(flight.x, 0.0f);
    EXPECT_EQ(flight.log, (std::vector<std::string>{"start", "middle", "end", "complete"}));
    EXPECT_FALSE(flight.sequence.IsActive());
}

// Complete plays whatever is left, including callbacks not yet reached, and ends on the final
// values. A plain Kill freezes x and y where they are and runs OnKill alone. Kill(true) gives the
// same log as Complete, with no "kill" entry.
TEST(SequenceTests, CompleteKillAndCompleteOnKill)
{
    struct Case
    {
        std::string name;
        // Seconds to advance before acting; a negative value means that no update comes first, so
        // not even the callback at 0 has run.
        float advanceFirst;
        void (*act)(Tween::Sequence&);
        std::vector<std::string> log;
        float x;
        float y;
    };
    const Case cases[] = {
        {"complete before the first frame",
         -1.0f,
         [](Tween::Sequence& s) { s.Complete(); },
         {"start", "middle", "end", "complete"},
         0.0f,
         4.0f},
        {"complete half-way",
         0.5f,
         [](Tween::Sequence& s) { s.Complete(); },
         {"start", "middle", "end", "complete"},
         0.0f,
         4.0f},
        {"kill before the first frame", -1.0f, [](Tween::Sequence& s) { s.Kill(); }, {"kill"}, 0.0f, 0.0f},
        {"kill half-way", 0.5f, [](Tween::Sequence& s) { s.Kill(); }, {"start", "kill"}, 5.0f, 1.0f},
        {"kill with complete half-way",
         0.5f,
         [](Tween::Sequence& s) { s.Kill(true); },
         {"start", "middle", "end", "complete"},
         0.0f,
         4.0f},
    };
    for (const auto& c : cases)
    {
        TweenManager manager;
        Flight flight(manager);
        if (c.advanceFirst >= 0.0f)
        {
            manager.Update(c.advanceFirst);
        }
        c.act(flight.sequence);
        // A long step after the action shows that an ended sequence writes and logs nothing more,
        // and that the manager counts neither it nor its nested tweens as active.
        manager.Update(5.0f);
        EXPECT_EQ(flight.log, c.log) << c.name;
        EXPECT_FLOAT_EQ(flight.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(flight.y, c.y) << c.name;
        EXPECT_FALSE(flight.sequence.IsActive()) << c.name;
        EXPECT_EQ(manager.ActiveCount(), 0u) << c.name;
    }
}

// Complete has to pass through the items in order: the relative move takes its start when its turn
// comes, after the first move has left 10, and so ends at 10 + 5 = 15. Had the start been taken up
// front, the end would be 5.
TEST(SequenceTests, CompleteCapturesStartsOfTweensNotYetReached)
{
    TweenManager manager;
    float value = 0.0f;
    std::vector<float> seenAtCallback;
    auto sequence = manager.CreateSequence();
    sequence.Append(LinearTo(manager, value, 10.0f, 1.0f))
        .AppendCallback([&] { seenAtCallback.push_back(value); })
        .Append(LinearTo(manager, value, 5.0f, 1.0f).SetRelative());
    sequence.Complete();
    EXPECT_EQ(seenAtCallback, (std::vector<float>{10.0f}));
    EXPECT_FLOAT_EQ(value, 15.0f);
}

// Play does not close a sequence for additions; the first advance does. The callback appended
// after the 1 s interval sits at 1 s, so a single update of 1 s runs both callbacks, in timeline
// order.
TEST(SequenceTests, CallbacksMayBeAddedAfterPlayUntilTheFirstAdvance)
{
    TweenManager manager;
    std::vector<std::string> log;
    auto sequence = manager.CreateSequence();
    sequence.AppendInterval(1.0f).Play();
    sequence.InsertCallback(0.0f, [&] { log.push_back("zero"); })
        .AppendCallback([&] { log.push_back("end"); });
    manager.Update(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "end"}));

    auto started = manager.CreateSequence();
    started.AppendInterval(1.0f);
    // Even a short step counts as started, after which the append throws.
    manager.Update(0.1f);
    EXPECT_THROW(started.AppendCallback([] {}), std::logic_error);
}

// Each refused case would give a tween two drivers or a broken start: one that has already
// advanced, one that already has a parent, a sequence put into itself, and a parent put into its
// own child, which would close a cycle.
TEST(SequenceTests, OnlyFreshTopLevelTweensCanBeNested)
{
    TweenManager manager;
    float value = 0.0f;
    auto running = LinearTo(manager, value, 1.0f, 1.0f);
    manager.Update(0.1f);
    auto sequence = manager.CreateSequence();
    EXPECT_THROW(sequence.Append(running), std::logic_error);

    auto nested = LinearTo(manager, value, 1.0f, 1.0f);
    sequence.Append(nested);
    EXPECT_TRUE(nested.IsNested());
    EXPECT_THROW(manager.CreateSequence().Append(nested), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);

    auto inner = manager.CreateSequence();
    sequence.Append(inner);
    EXPECT_THROW(inner.Append(sequence), std::logic_error);
}

// Pause and Kill on a nested handle are ignored, as the value still reaches 0.5 after both. The
// parent's state governs the child: pausing the parent makes the child report that it is not
// playing, and killing the parent ends it.
TEST(SequenceTests, NestedTweensFollowTheirSequenceOnly)
{
    TweenManager manager;
    float value = 0.0f;
    auto sequence = manager.CreateSequence();
    auto nested = LinearTo(manager, value, 1.0f, 1.0f);
    sequence.Append(nested);
    nested.Pause();
    nested.Kill();
    manager.Update(0.5f);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);
    sequence.Pause();
    EXPECT_FALSE(nested.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
}

TEST(SequenceTests, RestartLoopsGoBackAndRunTimeZeroCallbacksEachCycle)
{
    TweenManager manager;
    float x = 0.0f;
    int starts = 0;
    int completes = 0;
    auto sequence = manager.CreateSequence();
    sequence.AppendCallback([&] { ++starts; })
        .Append(LinearTo(manager, x, 10.0f, 1.0f))
        .SetLoops(3)
        .OnComplete([&] { ++completes; });
    // Changed after building but before the first update, so the move starts from 2 and covers 8
    // per cycle.
    x = 2.0f;
    // A step landing on a cycle boundary already shows the start of the next cycle: at 1 s and 2 s
    // x is back at 2. Only the last boundary, at 3 s, keeps the end value 10. The callback at time
    // 0 runs once per cycle, hence three starts but one completion.
    const float expected[] = {6.0f, 2.0f, 6.0f, 2.0f, 6.0f, 10.0f};
    for (float e : expected)
    {
        manager.Update(0.5f);
        EXPECT_FLOAT_EQ(x, e);
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST(SequenceTests, IncrementalLoopsCarryOnFromTheEnd)
{
    TweenManager manager;
    float x = 0.0f;
    float angle = 0.0f;
    auto sequence = manager.CreateSequence();
    sequence
        .Append(LinearTo(manager, x, 10.0f, 1.0f))
        // A spin by 90 that itself repeats twice, adding the turn again each time.
        .Join(LinearTo(manager, angle, 90.0f, 0.5f).SetRelative().SetLoops(2, LoopType::Incremental))
        .SetLoops(3, LoopType::Incremental);
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(angle, 180.0f);
    // This step crosses a cycle boundary and stops at 2.25 s, a quarter into the third cycle: x =
    // 20 + 2.5. Each cycle adds 2 * 90 = 180 to the angle, so two cycles give 360, and half of the
    // next 90 turn adds 45.
    manager.Update(1.25f);
    EXPECT_FLOAT_EQ(x, 22.5f);
    EXPECT_FLOAT_EQ(angle, 360.0f + 45.0f);
    // Overshooting the end stops at three full cycles: x = 3 * 10 and angle = 3 * 180.
    manager.Update(10.0f);
    EXPECT_FLOAT_EQ(x, 30.0f);
    EXPECT_FLOAT_EQ(angle, 540.0f);
}

TEST(SequenceTests, SequenceEaseWarpsItsTimeline)
{
    TweenManager manager;
    float x = 0.0f;
    auto sequence = manager.CreateSequence();
    sequence.Append(LinearTo(manager, x, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    // Half of the duration eased by InQuad is 0.5 * 0.5 = 0.25, so the nested linear tween is
    // placed at 0.25 s, not 0.5 s.
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

// The first callback ends the sequence while that sequence is being advanced. With a plain kill,
// the second callback at the same time 0 must not run and x stays at 0. With completion, the rest
// runs in order, and "a" must not run a second time.
TEST(SequenceTests, CallbacksMayKillOrCompleteTheirOwnSequence)
{
    struct Case
    {
        bool complete;
        std::vector<std::string> log;
    };
    for (const Case& c : {Case{false, {"a", "kill"}}, Case{true, {"a", "b", "c", "complete"}}})
    {
        TweenManager manager;
        std::vector<std::string> log;
        float x = 0.0f;
        auto sequence = manager.CreateSequence();
        sequence.InsertCallback(0.0f,
                                [&]
                                {
                                    log.push_back("a");
                                    sequence.Kill(c.complete);
                                });
        sequence.InsertCallback(0.0f, [&] { log.push_back("b"); })
            .Append(LinearTo(manager, x, 1.0f, 1.0f))
            .AppendCallback([&] { log.push_back("c"); })
            .OnComplete([&] { log.push_back("complete"); })
            .OnKill([&] { log.push_back("kill"); });
        manager.Update(0.5f);
        manager.Update(1.0f);
        EXPECT_EQ(log, c.log) << "complete " << c.complete;
        EXPECT_FLOAT_EQ(x, c.complete ? 1.0f : 0.0f);
        EXPECT_EQ(manager.ActiveCount(), 0u);
    }
}

TEST(SequenceTests, KillTargetKillsSequencesAndCutsOffNestedTweens)
{
    TweenManager manager;
    int card = 0;
    int otherCard = 0;
    float x = 0.0f;
    float y = 0.0f;
    int ends = 0;
    auto ofCard = manager.CreateSequence();
    // The target is set on the sequence that Append returns, while below it is set on the nested
    // tween itself.
    ofCard.Append(LinearTo(manager, x, 1.0f, 1.0f)).SetTarget(&card);
    auto master = manager.CreateSequence();
    master.Append(LinearTo(manager, y, 1.0f, 1.0f).SetTarget(&otherCard)).AppendCallback([&] { ++ends; });
    manager.Update(0.5f);
    EXPECT_EQ(manager.KillTarget(&card), 1);
    // The count covers top-level entries, so cutting off a nested tween gives 0 although it does
    // stop.
    EXPECT_EQ(manager.KillTarget(&otherCard), 0);
    manager.Update(0.5f);
    EXPECT_FALSE(ofCard.IsActive());
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f); // cut off: no more writes
    EXPECT_EQ(ends, 1);       // while the master sequence still ran to its end
}

TEST(SequenceTests, NestedSequenceWithLoopsTakesItsFullLength)
{
    TweenManager manager;
    float x = 0.0f;
    auto inner = manager.CreateSequence();
    inner.Append(LinearTo(manager, x, 1.0f, 0.5f)).SetLoops(4);
    auto outer = manager.CreateSequence();
    outer.Insert(1.0f, inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    // Four loops of 0.5 s make the inner sequence 2 s long, and with its start at 1 s the outer
    // one lasts 3 s. At 1.75 s the inner one is 0.75 s in, halfway through its second cycle, so x
    // is 0.5.
    manager.Update(1.75f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    manager.Update(2.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}
} // namespace
