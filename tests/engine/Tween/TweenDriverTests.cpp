/*
 * Checks that stepping the loop drives a tween manager, with ordinary tweens following the time
 * scale and real-time ones ignoring it.
 */
#include "engine/Core/Loop.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenDriver.h"
#include "runtime/Tween/Tweens.h"

#include <gtest/gtest.h>

namespace
{
TEST(TweenDriverTests, LoopAdvancesScaledAndRealTimeTweens)
{
    Engine::Scene::Scene scene;
    Engine::Core::Loop loop(scene);
    Tween::TweenManager manager;
    Engine::Tween::InstallTweenDriver(loop, manager);
    float scaled = 0.0f;
    float real = 0.0f;
    Tween::To<float>(
        manager, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Tween::Ease::Linear);
    Tween::To<float>(
        manager, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Tween::Ease::Linear)
        .SetRealTime();
    // Both tweens run linearly from 0 to 1 in one second, so each value equals its elapsed time:
    // 0.25 x 0.5 = 0.125 scaled, 0.25 real. At scale 0 only the real one moves on.
    loop.SetTimeScale(0.5);
    loop.Step(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(real, 0.25f);
    loop.SetTimeScale(0.0);
    loop.Step(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}
} // namespace
