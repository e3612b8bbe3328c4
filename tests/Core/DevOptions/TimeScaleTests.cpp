/*
 * Tests that the time page's buttons set the loop's time scale, and what that scale does to work
 * already running on the loop. Tweens and delays follow the scaled clock, while the match timer
 * counts real time. The fixture puts the loop, the tweens and the page over the same clocks, and
 * Run moves them all by stepping frames.
 */
#include "Core/DevOptions/TimeOptions.h"
#include "Modules/Timer/EndlessTimer.h"
#include "engine/Core/Loop.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenDriver.h"
#include "runtime/Async/Waits.h"
#include "runtime/Tween/Tweens.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using Vantrel::Core::DevOptions::TimeOptions;

// The loop with its tween step, and the time page over the loop's clocks.
class TimeScaleTest : public testing::Test
{
  protected:
    TimeScaleTest() { Engine::Tween::InstallTweenDriver(Loop, Tweens); }

    // Frames of 0.1 s of real time.
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame count, so an inexact product can't lose a frame:
        // 1.1 seconds gives 11 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i)
        {
            Loop.Step(0.1);
        }
    }

    // The order matters: the loop refers to the scene, and the page points at the loop's clocks
    // through a shared_ptr that owns nothing, so both must be declared before their users.
    Engine::Scene::Scene Scene;
    Engine::Core::Loop Loop{Scene};
    Tween::TweenManager Tweens;
    // The loop owns its clocks; the page only borrows them.
    TimeOptions Page{std::shared_ptr<Engine::Core::Time>(std::shared_ptr<void>(), &Loop.GetTime())};
};

TEST_F(TimeScaleTest, TheButtonsSetTheLoopsTimeScale)
{
    // The scale carries over from case to case. 100% comes last so that it has to bring the scale
    // back from 3.0; first, it would match a loop at normal speed without doing anything.
    const struct
    {
        void (TimeOptions::*Press)();
        double Scale;
    } cases[] = {
        {&TimeOptions::SetTimeScale10P, 0.1},  {&TimeOptions::SetTimeScale25P, 0.25},
        {&TimeOptions::SetTimeScale50P, 0.5},  {&TimeOptions::SetTimeScale200P, 2.0},
        {&TimeOptions::SetTimeScale300P, 3.0}, {&TimeOptions::SetTimeScale100P, 1.0},
    };
    for (const auto& c : cases)
    {
        (Page.*c.Press)();
        EXPECT_DOUBLE_EQ(Loop.TimeScale(), c.Scale);
    }
}

TEST_F(TimeScaleTest, HalfSpeedDoublesTweensAndScaledDelaysWhileTheMatchClockKeepsRealTime)
{
    Vantrel::Modules::Timer::EndlessTimer matchClock("gameplayTimer", Loop.GetTime());
    matchClock.Start();
    float value = 0.0f;
    Tween::To<float>(
        Tweens, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Tween::Ease::Linear);
    // The tween and the delay both start before the scale changes, so the new scale must reach
    // work in progress.
    auto delay = Async::Delay(1.0);
    Page.SetTimeScale50P();

    // Ten frames of 0.1 s at half speed are 0.5 s of scaled time. The tolerance of 0.06 allows for
    // one frame, which is 0.05.
    Run(1.0);
    matchClock.Update();
    EXPECT_NEAR(value, 0.5f, 0.06f) << "half way after one real second";
    EXPECT_FALSE(delay.IsCompleted());
    EXPECT_EQ(matchClock.Time().Value().count(), 1);

    // Eleven more frames make 21, or 1.05 s scaled, just past the end of both the tween and the
    // delay.
    Run(1.1);
    matchClock.Update();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_EQ(matchClock.Time().Value().count(), 3) << "2.1 real seconds, rounded up";
}
} // namespace
