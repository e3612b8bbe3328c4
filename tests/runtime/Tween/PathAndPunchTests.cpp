/*
 * Checks punch and path tweens by stepping a TweenManager by hand and looking at the value they
 * write. A tween reaches that value through a getter and a setter, and reads its start when it
 * begins, not when it is created, so some tests move the value in between. Paths are tried
 * straight and curved, open and closed, with fixed depth and in loops.
 */
#include "runtime/Tween/Tweens.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Tween::Ease;
using Tween::PathMode;
using Tween::PathOptions;
using Tween::PathType;
using Tween::TweenManager;
using Tween::Vector3;

// Compares axis by axis, so the tolerance limits the error on each axis and not the distance.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& label, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// Runs for two seconds with linear easing, so time maps evenly to progress along the path. The
// position is captured by reference and must exist for as long as the manager is updated.
Tween::Tweener Follow(TweenManager& manager, Vector3& position, std::vector<Vector3> waypoints,
                      PathOptions options)
{
    return Tween::FollowPath(
               manager, [&position] { return position; }, [&position](const Vector3& p) { position = p; },
               std::move(waypoints), 2.0f, options)
        .SetEase(Ease::Linear);
}

TEST(PunchTests, PunchSwingsOutAndEndsExactlyWhereItBegan)
{
    struct Case
    {
        Vector3 punch;
        float duration;
        int vibrato;
        float elasticity;
    };
    // The last two rows are the edge settings: vibrato 1 without elasticity, and vibrato 0.
    const Case cases[] = {
        {{0.0f, 0.0f, -8.0f}, 0.7f, 11, 1.0f},
        {{0.05f, 0.0f, 0.0f}, 0.7f, 11, 1.0f},
        {{1.0f, 2.0f, 3.0f}, 0.3f, 1, 0.0f},
        {{0.0f, 5.0f, 0.0f}, 1.0f, 0, 0.5f},
    };
    for (const auto& c : cases)
    {
        TweenManager manager;
        Vector3 value{1.0f, 1.0f, 1.0f};
        Tween::Punch<Vector3>(
            manager, [&] { return value; }, [&](const Vector3& v) { value = v; }, c.punch, c.duration,
            c.vibrato, c.elasticity)
            .SetEase(Ease::InSine);
        value = {0.25f, 0.5f, 0.75f}; // the start is read when the punch starts
        const Vector3 start = value;
        float furthest = 0.0f;
        // A hundred steps of 1/37 of the duration run well past the end, so the value must also
        // stay at its start once the punch is over.
        for (int frame = 0; frame < 100; ++frame)
        {
            manager.Update(c.duration / 37.0f);
            furthest = std::max(furthest, (value - start).Length());
        }
        const std::string label = "vibrato " + std::to_string(c.vibrato);
        EXPECT_EQ(value, start) << label;
        // The swing must be clearly visible but not exceed the punch: for a length of 8 it lies
        // above 4 and at most at 8.0008, the excess being room for rounding.
        EXPECT_GT(furthest, 0.5f * c.punch.Length()) << label;
        EXPECT_LE(furthest, c.punch.Length() * 1.0001f) << label;
    }
}

TEST(PunchTests, ZeroElasticityNeverSwingsPastTheStart)
{
    for (float k = 0.0f; k <= 1.0f; k += 0.01f)
    {
        EXPECT_GE(Tween::PunchOffset(k, 10, 0.0f, 1.0f), 0.0f) << k;
    }
    // With elasticity 1 the offset peaks at a tenth of the way and has crossed to the other side
    // by 0.2, so the loop above does depend on elasticity being 0.
    EXPECT_FLOAT_EQ(Tween::PunchOffset(0.1f, 10, 1.0f, 1.0f), 1.0f);
    EXPECT_LT(Tween::PunchOffset(0.2f, 10, 1.0f, 1.0f), 0.0f);
}

TEST(PathTests, PathsEndOnTheirLastPointOrBackAtTheStart)
{
    // Three corners only; the fourth is the start position, to which a closed path returns.
    const std::vector<Vector3> square = {{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 0.0f}};
    struct Case
    {
        std::string name;
        PathOptions options;
        Vector3 end;
    };
    const Case cases[] = {
        {"linear open", {PathType::Linear, PathMode::Full3D, false, 10}, {0.0f, 2.0f, 0.0f}},
        {"linear closed", {PathType::Linear, PathMode::Full3D, true, 10}, {0.0f, 0.0f, 0.0f}},
        {"curved open", {PathType::CatmullRom, PathMode::Full3D, false, 10}, {0.0f, 2.0f, 0.0f}},
        {"curved closed", {PathType::CatmullRom, PathMode::Full3D, true, 10}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases)
    {
        TweenManager manager;
        Vector3 position{5.0f, 5.0f, 0.0f};
        Follow(manager, position, square, c.options);
        // Moved after the tween is made: a start read too early would send the closed paths back
        // to (5, 5, 0).
        position = {0.0f, 0.0f, 0.0f};
        float closest = 1e9f; // how near the moving point comes to the middle waypoint
        // Two hundred steps of 0.01 add up to the two seconds that Follow sets.
        for (int frame = 0; frame < 200; ++frame)
        {
            manager.Update(0.01f);
            closest = std::min(closest, (position - square[1]).Length());
        }
        ExpectNear(position, c.end, c.name);
        // The straight closed path is 8 long, so it moves 0.04 a frame and some frame falls within
        // 0.05 of the corner. Cutting the corner would show here.
        EXPECT_LT(closest, 0.05f) << c.name;
    }
}

TEST(PathTests, LinearPathMovesAtAnEvenSpeed)
{
    TweenManager manager;
    Vector3 position;
    // Lengths 1 and 3: a quarter of the time reaches the first waypoint.
    Follow(manager, position, {{1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}}, {});
    manager.Update(0.5f);
    ExpectNear(position, {1.0f, 0.0f, 0.0f}, "quarter");
    manager.Update(0.5f);
    // Half the time covers 2 of 4 units: the first leg of 1, then 1 up the second.
    ExpectNear(position, {1.0f, 1.0f, 0.0f}, "half");
}

TEST(PathTests, CurvedPathMovesAtAnEvenSpeed)
{
    TweenManager manager;
    Vector3 position;
    Follow(manager, position, {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 0.0f}},
           {PathType::CatmullRom, PathMode::Full3D, false, 10});
    std::vector<float> steps;
    Vector3 previous = position;
    for (int frame = 0; frame < 20; ++frame)
    {
        manager.Update(0.1f);
        steps.push_back((position - previous).Length());
        previous = position;
    }
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_GT(*shortest, 0.0f);
    // Steps are measured as straight lines between frames, so they vary a little on a curve; the
    // longest may exceed the shortest by less than 15 percent.
    EXPECT_LT(*longest / *shortest, 1.15f);
}

TEST(PathTests, SidescrollerModeKeepsDepth)
{
    TweenManager manager;
    Vector3 position{0.0f, 0.0f, -3.0f};
    // The waypoints have depths 7 and 9, which this mode must ignore in favour of the starting
    // depth of -3.
    Follow(manager, position, {{1.0f, 0.0f, 7.0f}, {1.0f, 1.0f, 9.0f}},
           {PathType::CatmullRom, PathMode::Sidescroller2D, false, 10});
    // Ten steps of 0.25 go half a second past the end, so the depth is checked after arrival too.
    for (int frame = 0; frame < 10; ++frame)
    {
        manager.Update(0.25f);
        EXPECT_FLOAT_EQ(position.z, -3.0f);
    }
    ExpectNear(position, {1.0f, 1.0f, -3.0f}, "end");
}

TEST(PathTests, ClosedPathLoopsReturnToTheStartEveryCycle)
{
    TweenManager manager;
    Vector3 position{1.0f, 1.0f, 0.0f};
    Follow(manager, position, {{3.0f, 1.0f, 0.0f}, {3.0f, 3.0f, 0.0f}},
           {PathType::CatmullRom, PathMode::Full3D, true, 10})
        .SetLoops(4);
    for (int cycle = 0; cycle < 4; ++cycle)
    {
        manager.Update(1.0f);
        // Halfway through a cycle the point must be away from the start; otherwise a tween that
        // never moved would pass the check below.
        EXPECT_GT((position - Vector3{1.0f, 1.0f, 0.0f}).Length(), 0.5f);
        manager.Update(1.0f);
        ExpectNear(position, {1.0f, 1.0f, 0.0f}, "cycle " + std::to_string(cycle));
    }
    // Four cycles of two seconds use up all loops, and the manager must have let the finished
    // tween go.
    EXPECT_EQ(manager.ActiveCount(), 0u);
}
} // namespace
