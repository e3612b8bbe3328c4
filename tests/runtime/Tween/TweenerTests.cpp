/*
 * Checks single tweens: easing curves, blending of value types, loops, pausing, the ways of
 * ending, and the reuse of records behind handles. Most tests start a tween on a local variable,
 * step the manager by hand and compare the variable with the value worked out for that moment. A
 * tween starts running without an explicit Play and reads its start value at its first update, so
 * a test can still change the variable in between. Handles outlive the tweens they refer to, and
 * the last tests check that such handles do no harm to later tweens.
 */
#include "runtime/Tween/Tweens.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using Tween::Ease;
using Tween::LoopType;
using Tween::TweenManager;

// Addition, subtraction and scaling by a float are all the arithmetic this type offers, which is
// enough for To<Vec2> to blend it.
struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

// Has no arithmetic, so it cannot be blended as a whole like Vec2; the test animates its alpha
// through ToAlpha.
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Replaces the default ease by a linear one, so that expected values follow from the elapsed
// fraction. The tween keeps a reference to `value`, which must stay at its address while the tween
// runs.
Tween::Tweener LinearTo(TweenManager& manager, float& value, float end, float duration)
{
    return Tween::To<float>(
               manager, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

TEST(EaseTests, CurvesHitTheirKnownPoints)
{
    struct Case
    {
        Ease ease;
        float progress;
        float expected;
    };
    // The expected numbers come from the curve formulas: InOutCubic at 0.25 is 4 * 0.25^3 =
    // 0.0625, and InSine at 0.5 is 1 - cos(45 degrees) = 1 - sqrt(0.5). The last two rows check
    // that progress outside 0 to 1 is clamped, -1 giving 0 and 2 giving 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutCubic, -1.0f, 0.0f},
        {Ease::InSine, 2.0f, 1.0f},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(Tween::Evaluate(c.ease, c.progress), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.progress;
    }
    // Walks the enum by number, which relies on the values running without gaps from 0 to
    // InOutCubic; a curve added after that one would not be covered. The comparison is exact here,
    // because a finished tween must land on its end value and not merely near it.
    for (int e = 0; e <= static_cast<int>(Ease::InOutCubic); ++e)
    {
        EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
    }
}

TEST(TweenerTests, StartValueIsReadWhenTheTweenStartsNotWhenBuilt)
{
    TweenManager manager;
    float value = 0.0f;
    LinearTo(manager, value, 10.0f, 1.0f);
    value = 4.0f; // moved by someone else before the first frame
    // The start is read in this update, so the way runs from 4 to 10 and its middle is 7; a start
    // read at building time would give 5.
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST(TweenerTests, DefaultEaseIsOutQuad)
{
    TweenManager manager;
    float value = 0.0f;
    Tween::To<float>(
        manager, [&value] { return value; }, [&value](float v) { value = v; }, 100.0f, 1.0f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, hence 75 of 100, where a linear tween would
    // give 50.
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 75.0f);
}

TEST(TweenerTests, ValueTypesBlendAndEndExactly)
{
    TweenManager manager;
    int count = 0;
    double precise = 1.0;
    Vec2 point{1.0f, 2.0f};
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    Tween::To<int>(
        manager, [&] { return count; }, [&](int v) { count = v; }, 5, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To<double>(
        manager, [&] { return precise; }, [&](double v) { precise = v; }, 3.0, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To<Vec2>(
        manager, [&] { return point; }, [&](const Vec2& v) { point = v; }, Vec2{3.0f, -2.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Tween::ToAlpha<Color>(
        manager, [&] { return color; }, [&](const Color& c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);

    // Halfway, the double is between 1 and 3 at 2, the point between (1, 2) and (3, -2) at (2, 0),
    // and alpha between 1 and 0 at 0.5.
    manager.Update(0.5f);
    EXPECT_EQ(count, 3); // 2.5 rounds away from zero
    EXPECT_DOUBLE_EQ(precise, 2.0);
    EXPECT_FLOAT_EQ(point.x, 2.0f);
    EXPECT_FLOAT_EQ(point.y, 0.0f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);

    // The alpha tween must read the current colour for each write and replace nothing but alpha.
    // If it wrote back the colour it saw at the start, red would return to 0.2.
    color.r = 0.9f; // another writer changes the colour meanwhile
    manager.Update(0.5f);
    EXPECT_EQ(count, 5);
    EXPECT_DOUBLE_EQ(precise, 3.0);
    EXPECT_FLOAT_EQ(point.y, -2.0f);
    EXPECT_FLOAT_EQ(color.a, 0.0f);
    EXPECT_FLOAT_EQ(color.r, 0.9f);
    EXPECT_FLOAT_EQ(color.b, 0.6f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

// The end is an offset once SetRelative is applied: 30 + 100 = 130. The start of 30 is still read
// at the first update.
TEST(TweenerTests, RelativeEndCountsFromTheStart)
{
    TweenManager manager;
    float value = 30.0f;
    LinearTo(manager, value, 100.0f, 1.0f).SetRelative();
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(value, 130.0f);
}

TEST(TweenerTests, RealTimeTweensIgnoreTheTimeScale)
{
    TweenManager manager;
    float scaled = 0.0f;
    float real = 0.0f;
    LinearTo(manager, scaled, 1.0f, 1.0f);
    LinearTo(manager, real, 1.0f, 1.0f).SetRealTime();
    // The first argument is the scaled step and the second the real one; the tween marked as real
    // time advances by the latter.
    manager.Update(0.0f, 0.25f); // time scale 0
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.25f);
}

TEST(TweenerTests, LoopsRestartOrCarryOn)
{
    struct Case
    {
        LoopType type;
        int loops;
        std::vector<float> expected; // after each 0.5 s step
        bool activeAtEnd;
    };
    // With Restart, the step that reaches 1 s shows the next cycle's start, 0, and only the last
    // cycle ends on 10. With Incremental, each cycle begins where the previous one ended, so a
    // boundary shows 10 or 20 either way. The infinite case stays active and must not report
    // completion.
    const Case cases[] = {
        {LoopType::Restart, 2, {5.0f, 0.0f, 5.0f, 10.0f}, false},
        {LoopType::Incremental, 3, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f}, false},
        {LoopType::Incremental, Tween::InfiniteLoops, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f}, true},
    };
    for (const auto& c : cases)
    {
        TweenManager manager;
        float value = 0.0f;
        int completed = 0;
        auto tween =
            LinearTo(manager, value, 10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        for (std::size_t i = 0; i < c.expected.size(); ++i)
        {
            manager.Update(0.5f);
            EXPECT_FLOAT_EQ(value, c.expected[i]) << "loops " << c.loops << " step " << i;
        }
        EXPECT_EQ(tween.IsActive(), c.activeAtEnd);
        EXPECT_EQ(completed, c.activeAtEnd ? 0 : 1);
    }
}

// An infinite loop has no last cycle to jump to. At 1.25 s the tween is in its second cycle at
// 12.5, and Complete takes it to that cycle's end, 20.
TEST(TweenerTests, CompleteOfAnInfiniteLoopEndsTheCurrentCycle)
{
    TweenManager manager;
    float value = 0.0f;
    auto tween = LinearTo(manager, value, 10.0f, 1.0f).SetLoops(Tween::InfiniteLoops, LoopType::Incremental);
    manager.Update(1.25f);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenerTests, PauseHoldsAndPlayResumes)
{
    TweenManager manager;
    float value = 0.0f;
    auto tween = LinearTo(manager, value, 1.0f, 1.0f);
    manager.Update(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Time that passes during the pause is dropped, not made up for later: 0.25 s before and 0.5 s
    // after give 0.75.
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST(TweenerTests, KillStopsWhereItIsAndRunsOnlyOnKill)
{
    struct Case
    {
        bool complete;
        float expected;
        int completes;
        int kills;
    };
    // A plain kill leaves the value at 0.5 and runs OnKill; a kill with completion jumps to 1 and
    // runs OnComplete instead. The two callbacks exclude each other.
    for (const Case c : {Case{false, 0.5f, 0, 1}, Case{true, 1.0f, 1, 0}})
    {
        TweenManager manager;
        float value = 0.0f;
        int completes = 0;
        int kills = 0;
        auto tween =
            LinearTo(manager, value, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        manager.Update(0.5f);
        tween.Kill(c.complete);
        manager.Update(0.5f);
        EXPECT_FLOAT_EQ(value, c.expected) << "complete " << c.complete;
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, c.kills);
        EXPECT_FALSE(tween.IsActive());
        tween.Kill(); // a stale handle does nothing
        EXPECT_EQ(kills, c.kills);
    }
}

TEST(TweenerTests, KillTargetKillsOnlyThatTargetsTweens)
{
    TweenManager manager;
    int a = 0;
    int b = 0;
    float va = 0.0f;
    float va2 = 0.0f;
    float vb = 0.0f;
    auto first = LinearTo(manager, va, 1.0f, 1.0f).SetTarget(&a);
    auto second = LinearTo(manager, va2, 1.0f, 1.0f).SetTarget(&a);
    auto other = LinearTo(manager, vb, 1.0f, 1.0f).SetTarget(&b);
    manager.Update(0.5f);
    // Returns the number of tweens killed. Their values stay at 0.5 through the next update, while
    // the tween with the other target runs on to its end.
    EXPECT_EQ(manager.KillTarget(&a), 2);
    manager.Update(0.5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(va, 0.5f);
    EXPECT_FLOAT_EQ(va2, 0.5f);
    EXPECT_FLOAT_EQ(vb, 1.0f);
    EXPECT_FALSE(other.IsActive());
}

// The last argument of To is asked whether the object still exists. Once it answers false, the
// next update ends the tween without calling the setter, and without OnKill, whose callback might
// itself use the object that is gone.
TEST(TweenerTests, ATweenWhoseObjectIsGoneNeverWritesAgain)
{
    TweenManager manager;
    float value = 0.0f;
    bool alive = true;
    int writesAfterDeath = 0;
    int kills = 0;
    auto tween = Tween::To<float>(
                     manager, [&] { return value; },
                     [&](float v)
                     {
                         value = v;
                         // Counts setter calls made after the object is gone; any such call makes
                         // the test fail.
                         writesAfterDeath += alive ? 0 : 1;
                     },
                     1.0f, 1.0f, [&] { return alive; })
                     .OnKill([&] { ++kills; });
    manager.Update(0.5f);
    alive = false;
    manager.Update(0.25f);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 0);
}

TEST(TweenerTests, CapacityPreallocatesAndGrowsWhenExceeded)
{
    TweenManager manager(4, 2);
    EXPECT_EQ(manager.TweenCapacity(), 4u);
    manager.SetCapacity(300, 300);
    EXPECT_EQ(manager.TweenCapacity(), 300u);
    EXPECT_EQ(manager.SequenceCapacity(), 300u);

    // Sized once up front, since every tween holds a reference to its element and a reallocation
    // would leave those references dangling.
    std::vector<float> values(301, 0.0f);
    for (auto& value : values)
    {
        LinearTo(manager, value, 1.0f, 1.0f);
    }
    // The 301st tween exceeds the reserved 300, so the storage must grow while the earlier tweens
    // stay intact: all of them still reach 1 below.
    EXPECT_GT(manager.TweenCapacity(), 300u);
    EXPECT_EQ(manager.ActiveCount(), 301u);
    manager.Update(1.0f);
    for (float value : values)
    {
        EXPECT_FLOAT_EQ(value, 1.0f);
    }
}

TEST(TweenerTests, FreedRecordsAreReusedWithoutReachingOldHandles)
{
    TweenManager manager(1, 1);
    float a = 0.0f;
    float b = 0.0f;
    auto old = LinearTo(manager, a, 1.0f, 1.0f);
    old.Kill();
    manager.Update(0.0f);
    auto fresh = LinearTo(manager, b, 1.0f, 1.0f);
    // Capacity still at 1 means that the second tween took over the record of the killed one. The
    // old handle therefore refers to a reused record, and its Kill must not stop the new tween.
    EXPECT_EQ(manager.TweenCapacity(), 1u);
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
}
} // namespace

namespace
{
// Repeats the stale-handle check for each way a tween can end: completed by hand, killed, or
// played to its end. The old handle is used both right after the end and again once its record
// belongs to another tween.
TEST(TweenerTests, HandlesOfFinishedOrRecycledTweensDoNothing)
{
    enum class End
    {
        Completed,
        Killed,
        Played
    };
    for (End end : {End::Completed, End::Killed, End::Played})
    {
        TweenManager manager(1, 1);
        float a = 0.0f;
        float b = 0.0f;
        Tween::Tweener old = LinearTo(manager, a, 1.0f, 1.0f);
        if (end == End::Completed)
            old.Complete();
        else if (end == End::Killed)
            old.Kill();
        else
            manager.Update(1.0f);
        EXPECT_FALSE(old.IsPlaying());
        old.Kill();
        old.Complete(); // nothing left to complete: a stays where the end left it

        // The record comes back for the next tween; the old handle must not reach it.
        Tween::Tweener fresh = LinearTo(manager, b, 1.0f, 1.0f);
        // If the capacity had grown, the record would not have been reused and the checks below
        // would prove nothing, so the test stops here.
        ASSERT_EQ(manager.TweenCapacity(), 1u);
        EXPECT_FALSE(old.IsPlaying());
        old.Complete();
        old.Kill();
        EXPECT_TRUE(fresh.IsPlaying());
        // Reaching exactly 0.5 shows that the old handle's Complete neither finished the new tween
        // nor moved it along.
        manager.Update(0.5f);
        EXPECT_FLOAT_EQ(b, 0.5f) << static_cast<int>(end);
    }
}
} // namespace
