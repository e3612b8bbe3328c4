/*
 * Checks when the loop wants its next frame, how Run sleeps until then, and how many fixed steps a
 * frame makes. The first tests step the loop by hand and ask SecondsUntilNextFrame, where no value
 * means that nothing pending can bring a frame. The LoopRun tests hand control to Run with a
 * headless backend on the same manual clock, so sleeping just moves the clock and the recorded
 * frame times can be compared closely. Events from outside are scheduled on the backend with
 * ArriveAt.
 */
#include "engine/Core/Loop.h"
#include "engine/Scene/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "runtime/Async/Waits.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Engine::Core::Loop;
using Engine::Core::ManualClock;
using Engine::Core::ManualWallClock;
using testing::DoubleNear;
using testing::ElementsAre;

// What a wake source returns when it has nothing coming.
constexpr double Never = std::numeric_limits<double>::infinity();

struct World
{
    Engine::Scene::Scene Scene;
    ManualClock Clock;
    ManualWallClock Wall;
    // Built from the scene and both clocks, so it has to be declared after them.
    Loop Frames{Scene, &Clock, &Wall};
    // Holds the subscriptions for as long as the world lives. Being last, they are released before
    // the loop they belong to.
    std::vector<Lifetime::Subscription> Sources;
};

struct DueCase
{
    std::string Name;
    std::function<void(World&)> Arrange;
    std::optional<double> Expected;
};

class NextFrameDue : public testing::TestWithParam<DueCase>
{
};

TEST_P(NextFrameDue, AfterAFrame)
{
    World world;
    // One frame runs first, so the waits that Arrange starts count from after a frame and not from
    // startup.
    world.Frames.Step(0.5);
    GetParam().Arrange(world);
    const std::optional<double> due = world.Frames.SecondsUntilNextFrame();
    // Comparing presence first makes it valid to read both values below.
    ASSERT_EQ(due.has_value(), GetParam().Expected.has_value());
    if (due)
    {
        EXPECT_DOUBLE_EQ(*due, *GetParam().Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loop, NextFrameDue,
    testing::Values(
        DueCase{"NothingPending", [](World&) {}, std::nullopt},
        DueCase{"AYield", [](World&) { Async::Yield().Forget(); }, 0.0},
        DueCase{"ANextFrameWait", [](World&) { Async::NextFrame().Forget(); }, 0.0},
        DueCase{"ARealTimeDelay", [](World&) { Async::Delay(2.0, {}, Async::TimeKind::Real).Forget(); }, 2.0},
        DueCase{"AScaledDelayAtHalfSpeed",
                [](World& world)
                {
                    // At half speed, 1.5 seconds of game time take 3.0 real seconds, and the
                    // answer is in real seconds.
                    world.Frames.SetTimeScale(0.5);
                    Async::Delay(1.5).Forget();
                },
                3.0},
        DueCase{"AScaledDelayWhileTimeStandsStill",
                [](World& world)
                {
                    // With time standing still the delay can never end, so it asks for no frame at
                    // all.
                    world.Frames.SetTimeScale(0.0);
                    Async::Delay(1.5).Forget();
                },
                std::nullopt},
        DueCase{"AConditionWait", [](World&) { Async::WaitUntil([] { return false; }).Forget(); },
                Loop::ConditionWaitInterval},
        DueCase{"AConditionOnlyInputEnds",
                [](World&) { Async::WaitUntilInput([] { return false; }).Forget(); }, std::nullopt},
        DueCase{"AConditionOnlyInputEndsBesideAnotherCondition",
                [](World&)
                {
                    // The input wait alone would ask for nothing, as in the case above. The
                    // ordinary condition has to be tested again at intervals, and that sets the
                    // answer.
                    Async::WaitUntilInput([] { return false; }).Forget();
                    Async::WaitWhile([] { return true; }).Forget();
                },
                Loop::ConditionWaitInterval},
        DueCase{"AConditionWaitAndANearerDelay",
                [](World&)
                {
                    // The nearest need wins, so the delay of 0.1 comes before the next test of the
                    // condition.
                    Async::WaitWhile([] { return true; }).Forget();
                    Async::Delay(0.1, {}, Async::TimeKind::Real).Forget();
                },
                0.1},
        DueCase{"TheNearestWakeSource",
                [](World& world)
                {
                    // The smallest of 3.0, 1.25 and infinity is taken, whatever the order of
                    // adding.
                    world.Sources.push_back(world.Frames.AddWakeSource([] { return 3.0; }));
                    world.Sources.push_back(world.Frames.AddWakeSource([] { return 1.25; }));
                    world.Sources.push_back(world.Frames.AddWakeSource([] { return Never; }));
                },
                1.25},
        DueCase{"AWakeSourceThatMovesNow",
                [](World& world) { world.Sources.push_back(world.Frames.AddWakeSource([] { return 0.0; })); },
                0.0},
        DueCase{"ARequestedFrame", [](World& world) { world.Frames.RequestFrame(); }, 0.0},
        DueCase{"PostedWork", [](World& world) { world.Frames.Scheduler().Post([] {}); }, 0.0}),
    [](const testing::TestParamInfo<DueCase>& info) { return info.param.Name; });

TEST(NextFrameDue, AWaitThatEndedOrARequestServedNoLongerCalls)
{
    World world;
    world.Frames.Step(0.5);
    auto delay = Async::Delay(2.0, {}, Async::TimeKind::Real);
    world.Frames.RequestFrame();
    // The request makes a frame due now, although the delay still has 2.0 seconds to run.
    EXPECT_EQ(world.Frames.SecondsUntilNextFrame(), 0.0);
    world.Frames.Step(0.5);
    EXPECT_EQ(world.Frames.SecondsUntilNextFrame(), 1.5) << "the request was served by that frame";
    // Exactly the 1.5 seconds that remain, so the delay ends in this frame and nothing is left to
    // wait for.
    world.Frames.Step(1.5);
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_EQ(world.Frames.SecondsUntilNextFrame(), std::nullopt);
}

// The second delay starts only when the first has resumed, so any lateness of the first carries
// over. The pointers must stay valid until the task ends.
Async::Task<> TwoDelays(std::vector<double>* ends, ManualClock* clock)
{
    co_await Async::Delay(1.0, {}, Async::TimeKind::Real);
    ends->push_back(clock->NowSeconds());
    co_await Async::Delay(2.5, {}, Async::TimeKind::Real);
    ends->push_back(clock->NowSeconds());
}

struct RunWorld : World
{
    Engine::Backends::Headless::HeadlessBackend Backend;
    std::vector<double> FrameTimes;
    Lifetime::Subscription Recorder;

    RunWorld()
    {
        // Shares the loop's clock with the backend, so waiting there advances the time that the
        // loop reads.
        Backend.SetClock(&Clock);
        // Notes the time of each frame; the tests use the number of entries as a frame count too.
        Recorder = Frames.AddTickable([this] { FrameTimes.push_back(Clock.NowSeconds()); });
    }
};

TEST(LoopRun, SleepsUntilTheNextDueFrameAndEndsWhenNothingCanCome)
{
    RunWorld world;
    std::vector<double> ends;
    TwoDelays(&ends, &world.Clock).Forget();

    // Returns by itself once no frame is due any more, here after the second delay.
    world.Frames.Run(world.Backend);

    // A timed sleep ends one margin after the due time. The first delay thus ends at 1.0 + margin,
    // and the second, counted from there, at 3.5 + 2 × margin.
    const double margin = Loop::WakeMargin;
    EXPECT_THAT(world.FrameTimes,
                ElementsAre(0.0, DoubleNear(1.0 + margin, 1e-9), DoubleNear(3.5 + 2 * margin, 1e-9)));
    EXPECT_EQ(ends, (std::vector<double>{world.FrameTimes[1], world.FrameTimes[2]}));
    EXPECT_NEAR(world.Frames.GetTime().RealtimeSinceStartup(), world.FrameTimes[2], 1e-9)
        << "each frame after a sleep counts the time that passed";
}

TEST(LoopRun, FramesDueAtOnceRunAtTheTargetFrameRate)
{
    RunWorld world;
    // Moves in its first five frames.
    world.Sources.push_back(
        world.Frames.AddWakeSource([&] { return world.FrameTimes.size() < 5 ? 0.0 : Never; }));

    // After the fifth frame the source answers Never, and with nothing else pending Run returns.
    world.Frames.Run(world.Backend);

    ASSERT_EQ(world.FrameTimes.size(), 5u);
    for (std::size_t i = 0; i < world.FrameTimes.size(); ++i)
    {
        // Frames start 1/60 second apart, so the fifth is at 4/60, about 0.067 seconds.
        EXPECT_NEAR(world.FrameTimes[i], static_cast<double>(i) / 60.0, 1e-9) << i;
    }
}

TEST(LoopRun, WorkPostedWhileItSleepsRunsInTheNextFrame)
{
    RunWorld world;
    int ran = 0;
    std::vector<double> ranAt;
    world.Backend.ArriveAt(
        4.0, [&] { world.Frames.Scheduler().Post([&] { ranAt.push_back(world.Clock.NowSeconds()); }); });
    // A distant delay: the loop would otherwise sleep until it.
    Async::Delay(30.0, {}, Async::TimeKind::Real).Forget();

    // The condition is asked before each frame and turns false on the third call, which allows two
    // frames. Without it the loop would go on to the delay at 30 seconds.
    world.Frames.Run(world.Backend, [&] { return ++ran <= 2; });

    // The arrival itself wakes the loop, so no margin is added to 4.0.
    EXPECT_THAT(world.FrameTimes, ElementsAre(0.0, 4.0));
    EXPECT_THAT(ranAt, ElementsAre(4.0));
}

TEST(LoopRun, AWaitThatOnlyInputEndsSleepsUntilTheInputAndEndsInItsFrame)
{
    RunWorld world;
    bool pressed = false;
    std::optional<double> endedAt;
    world.Backend.ArriveAt(7.5, [&] { pressed = true; });
    // The lambda captures nothing and takes its state as parameters, which are copied into the
    // coroutine. Captures would stay in the lambda object and have to outlive the wait.
    auto wait = [](bool* pressed, std::optional<double>* endedAt, ManualClock* clock) -> Async::Task<>
    {
        co_await Async::WaitUntilInput([pressed] { return *pressed; });
        *endedAt = clock->NowSeconds();
    };
    wait(&pressed, &endedAt, &world.Clock).Forget();

    world.Frames.Run(world.Backend);

    EXPECT_THAT(world.FrameTimes, ElementsAre(0.0, 7.5)) << "no frame ran to test it while nothing came";
    EXPECT_EQ(endedAt, 7.5);
}

TEST(LoopRun, InputThatComesSoonAfterAFrameWaitsForTheFrameRate)
{
    RunWorld world;
    int frames = 0;
    // The key arrives after 5 ms, but the next frame waits until 1/60 second, about 16.7 ms, after
    // the first.
    world.Backend.ArriveAt(0.005, [&] { world.Backend.KeyDown(Engine::Input::KeyCode::Space); });

    world.Frames.Run(world.Backend, [&] { return ++frames <= 2; });

    EXPECT_THAT(world.FrameTimes, ElementsAre(0.0, DoubleNear(1.0 / 60.0, 1e-9)));
}

TEST(LoopRun, AQuitEndsItBeforeTheNextFrame)
{
    RunWorld world;
    // Always due, so only the quit can end this run.
    world.Sources.push_back(world.Frames.AddWakeSource([] { return 0.0; }));
    auto quit = world.Frames.AddTickable(
        [&]
        {
            // The recorder was added earlier and runs first, so the size is already 3 during the
            // third frame.
            if (world.FrameTimes.size() == 3)
                world.Frames.RequestQuit();
        });
    world.Frames.Run(world.Backend);
    EXPECT_EQ(world.FrameTimes.size(), 3u);
}

TEST(LoopFixedTick, RunsOncePerFixedStepOfScaledTime)
{
    const struct
    {
        std::string Name;
        double TimeScale;
        std::vector<double> Deltas;
        // Steps expected in each frame, with time left over carried on. At 1/60 second a frame
        // brings 0.0167: too little for a step of 0.02, then 0.0333 gives one and leaves 0.0133,
        // and 0.03 gives one again.
        std::vector<int> StepsPerFrame;
    } cases[] = {
        {"one step", 1.0, {0.02}, {1}},
        {"frames shorter than a step add up", 1.0, {1.0 / 60.0, 1.0 / 60.0, 1.0 / 60.0}, {0, 1, 1}},
        {"a long frame catches up", 1.0, {0.1}, {5}},
        {"half speed", 0.5, {0.02, 0.02, 0.04}, {0, 1, 1}},
        {"time standing still", 0.0, {1.0}, {0}},
        {"a frame after a long sleep runs a third of a second and drops the rest",
         1.0,
         {1.005, 0.01},
         {16, 0}},
    };
    for (const auto& c : cases)
    {
        World world;
        world.Frames.SetTimeScale(c.TimeScale);
        int steps = 0;
        auto fixed = world.Frames.AddFixedTickable([&] { ++steps; });
        std::vector<int> seen;
        for (double delta : c.Deltas)
        {
            // Reset before each frame, so that seen holds steps per frame and not a running total.
            steps = 0;
            world.Frames.Step(delta);
            seen.push_back(steps);
        }
        // In the last case a third of a second holds 16 steps of 0.02. The remaining 0.0133 is
        // dropped too: carried over, it would make 0.0233 with the next 0.01 and cause a step.
        EXPECT_EQ(seen, c.StepsPerFrame) << c.Name;
    }
}
} // namespace
