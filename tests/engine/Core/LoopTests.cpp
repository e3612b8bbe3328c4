/*
 * Checks the order of work within a frame, the clocks kept by Time, and how tickables behave when
 * removed or when they hold state. The callbacks append to a shared log or list, and the tests
 * compare it with the full expected sequence. Step takes the frame's length as an argument, while
 * RunFrame measures it on the clock, so the time test uses both.
 */
#include "engine/Core/Loop.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/Waits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Engine::Core::Loop;
using Engine::Core::ManualWallClock;
using Log = std::vector<std::string>;

class Probe : public Engine::Scene::Component
{
  public:
    explicit Probe(Log& log) : _log(log) {}

  protected:
    void OnStarted() override { _log.push_back("start"); }
    void OnUpdate() override { _log.push_back("update"); }
    void OnLateUpdate() override { _log.push_back("late update"); }
    void OnDestroyed() override { _log.push_back("destroyed"); }

  private:
    Log& _log;
};

// The label is taken by value because the coroutine still needs it after the caller's argument is
// gone. The log is only pointed to and must outlive the wait.
Async::Task<> WaitPhase(Log* log, Async::FramePhase phase, std::string label)
{
    co_await Async::Yield(phase);
    log->push_back(label);
}

TEST(Loop, RunsOneFrameInTheAgreedOrder)
{
    Engine::Scene::Scene scene;
    ManualWallClock wall;
    Loop loop(scene, nullptr, &wall);
    Log log;
    auto& object = scene.CreateObject("probe");
    object.AddComponent<Probe>(log);
    loop.SetEventPump(
        [&]
        {
            log.push_back("pump");
            // Posted from inside the pump, so its place in the log shows that posted work runs in
            // the same frame, before the pointer.
            loop.Scheduler().Post([&] { log.push_back("posted"); });
        });
    loop.SetPointerDispatcher([&] { log.push_back("pointer"); });
    loop.SetTweenDriver([&](const Engine::Core::Time&) { log.push_back("tweens"); });
    loop.SetAnimatorDriver([&](const Engine::Core::Time&) { log.push_back("animators"); });
    loop.SetRenderer(
        [&]
        {
            log.push_back("render");
            // Destroyed while rendering, yet "destroyed" is logged last: removal is put off until
            // after the end-of-frame continuations.
            scene.Destroy(object);
        });
    auto tick = loop.AddTickable([&] { log.push_back("tick"); });
    auto lateTick = loop.AddLateTickable([&] { log.push_back("late tick"); });
    auto fixedTick = loop.AddFixedTickable([&] { log.push_back("fixed tick"); });
    // The three waits begin before the step, so their phases still lie ahead in the frame.
    WaitPhase(&log, Async::FramePhase::Update, "update continuation").Forget();
    WaitPhase(&log, Async::FramePhase::LateUpdate, "late continuation").Forget();
    WaitPhase(&log, Async::FramePhase::EndOfFrame, "end of frame continuation").Forget();

    // A frame of exactly one fixed step, so "fixed tick" appears once.
    loop.Step(Loop::FixedStep);

    EXPECT_EQ(log, (Log{"pump", "posted", "pointer", "start", "fixed tick", "tick", "update",
                        "update continuation", "tweens", "animators", "late tick", "late update",
                        "late continuation", "render", "end of frame continuation", "destroyed"}));
}

TEST(Loop, ScaledAndUnscaledTime)
{
    Engine::Scene::Scene scene;
    Engine::Core::ManualClock clock;
    // Starts the wall clock at 24 hours after the epoch with a local offset of two hours. It is
    // separate from the manual clock that measures frames.
    ManualWallClock wall{std::chrono::system_clock::time_point{std::chrono::hours{24}},
                         std::chrono::hours{2}};
    Loop loop(scene, &clock, &wall);
    std::vector<double> seenByTweens;
    loop.SetTweenDriver([&](const Engine::Core::Time& time) { seenByTweens.push_back(time.DeltaTime()); });

    loop.SetTimeScale(0.5);
    loop.Step(0.2);
    loop.SetTimeScale(0.0);
    loop.Step(0.3);
    clock.Advance(5.0);
    // Nothing was measured before this, so the 5.0 seconds just added to the clock do not count as
    // a frame.
    loop.RunFrame(); // the first measured frame has no delta
    clock.Advance(0.25);
    loop.SetTimeScale(2.0);
    loop.RunFrame();

    const auto& time = loop.GetTime();
    // The scaled deltas are 0.2 × 0.5 = 0.1, 0.3 × 0 = 0, 0 for the first measured frame, and 0.25
    // × 2 = 0.5.
    EXPECT_THAT(seenByTweens, testing::ElementsAre(0.1, 0.0, 0.0, 0.5));
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.25);
    // Real time adds the unscaled deltas, 0.2 + 0.3 + 0 + 0.25 = 0.75. Game time adds the scaled
    // ones, 0.1 + 0.5 = 0.6.
    EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 0.75);
    EXPECT_DOUBLE_EQ(time.GameTime(), 0.6);
    EXPECT_EQ(time.FrameCount(), 4u);
    EXPECT_EQ(time.UtcNow(), wall.UtcNow());
    EXPECT_EQ(time.LocalNow() - time.UtcNow(), std::chrono::hours{2});
}

TEST(Loop, TickableRemovedDuringAFrameDoesNotRunAgain)
{
    Engine::Scene::Scene scene;
    ManualWallClock wall;
    Loop loop(scene, nullptr, &wall);
    int secondRuns = 0;
    Lifetime::Subscription second;
    // Runs before the second tickable and removes it in the very frame where its turn was still to
    // come. In the next frame it disposes the same subscription again, which must do no harm.
    auto first = loop.AddTickable([&] { second.Dispose(); });
    second = loop.AddTickable([&] { ++secondRuns; });
    loop.Step(0.016);
    loop.Step(0.016);
    EXPECT_EQ(secondRuns, 0);
}

TEST(Loop, TickablesKeepTheStateTheyCarryFromFrameToFrame)
{
    Engine::Scene::Scene scene;
    ManualWallClock wall;
    Loop loop(scene, nullptr, &wall);
    std::vector<int> counts;
    // The counter lives inside the lambda, so the loop has to call the stored one each frame.
    // Calling a fresh copy would give 1 and 11 every time.
    auto tick = loop.AddTickable([&counts, count = 0]() mutable { counts.push_back(++count); });
    auto late = loop.AddLateTickable([&counts, count = 10]() mutable { counts.push_back(++count); });
    loop.Step(0.016);
    loop.Step(0.016);
    loop.Step(0.016);
    EXPECT_THAT(counts, ::testing::ElementsAre(1, 11, 2, 12, 3, 13));
}
} // namespace
