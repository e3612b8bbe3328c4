/*
 * Steps a particle system by fixed frames and compares its particle counts with values worked out
 * by hand. The effect owns a driver and a scene; the system registers with the driver while it has
 * something to simulate, so advancing the driver is what emits and ages particles. Tests cover a
 * whole emission cycle, stopping, deactivation, the particle cap and how long the system keeps
 * asking for frames.
 */
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine::Particles;
using Engine::Animation::AnimationDriver;

namespace
{
// Exact in binary, so 0.5 s is exactly four frames and 8 particles a second is exactly one per
// frame.
constexpr float Frame = 0.125f;

// 8 particles a second = one per frame, a burst of 3, living 0.5 s.
ParticleEmitterSettings Sparks(bool loop = false, bool playOnAwake = true)
{
    ParticleEmitterSettings settings;
    settings.Duration = 0.5f;
    settings.Loop = loop;
    settings.StartLifetime = 0.5f;
    settings.RateOverTime = 8.0f;
    settings.Burst = 3;
    settings.PlayOnAwake = playOnAwake;
    return settings;
}

struct Effect
{
    // Members are initialised in the order they are declared, not in the order of this text, so
    // driver and object already exist when the component is added.
    explicit Effect(ParticleEmitterSettings settings)
        : system(object.AddComponent<ParticleSystem>(driver, settings))
    {
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            driver.Advance(Frame, Frame);
        }
    }

    AnimationDriver driver; // outlives the scene's components
    Engine::Scene::Scene scene;
    Engine::Scene::GameObject& object = scene.CreateObject("Burst");
    ParticleSystem& system;
};

struct EmissionCase
{
    const char* Name;
    bool Loop;
    int Frames;
    bool Emitting;
    int Particles;
};

class ParticleEmission : public testing::TestWithParam<EmissionCase>
{
};
} // namespace

TEST_P(ParticleEmission, EmitsForItsDurationAndPlaysUntilTheLastParticleDies)
{
    Effect effect(Sparks(GetParam().Loop));
    effect.Step(GetParam().Frames);
    EXPECT_EQ(effect.system.IsEmitting(), GetParam().Emitting);
    // With the burst, two frames give 3 + 2 = 5. After four, the burst has died and 4 remain;
    // after six, those of frames 1 and 2 are gone too, leaving 2. Looping, the new burst in frame
    // 4 makes it 4 + 3 = 7, and from then on births and deaths balance.
    EXPECT_EQ(effect.system.ParticleCount(), GetParam().Particles);
    // Playing outlasts emitting: after four frames without looping, emission is over but four
    // particles are still alive.
    EXPECT_EQ(effect.system.IsPlaying(), GetParam().Particles > 0 || GetParam().Emitting);
}

// Burst of 3 at the start, then one a frame for 4 frames; each lives 4 frames.
INSTANTIATE_TEST_SUITE_P(Frames, ParticleEmission,
                         testing::Values(EmissionCase{"AtStart", false, 0, true, 3},
                                         EmissionCase{"TwoFrames", false, 2, true, 5},
                                         EmissionCase{"CycleOver", false, 4, false, 4},
                                         EmissionCase{"Dying", false, 6, false, 2},
                                         EmissionCase{"AllGone", false, 8, false, 0},
                                         EmissionCase{"LoopingRebursts", true, 4, true, 7},
                                         EmissionCase{"LoopingSteady", true, 12, true, 7}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct StopCase
{
    const char* Name;
    ParticleStopBehavior Behavior;
    // Counted straight after the stop, before another frame: 3 from the burst and 2 from the two
    // frames, or none if cleared.
    int ParticlesAfterStop;
};

class ParticleStop : public testing::TestWithParam<StopCase>
{
};

TEST_P(ParticleStop, StopEndsEmissionAndClearsOnlyWhenAsked)
{
    // Looping, so emission would not end by itself and only Stop can account for it.
    Effect effect(Sparks(true));
    effect.Step(2);
    effect.system.Stop(GetParam().Behavior);
    EXPECT_FALSE(effect.system.IsEmitting());
    EXPECT_EQ(effect.system.ParticleCount(), GetParam().ParticlesAfterStop);
    // Four frames are one full lifetime, enough for even the youngest particle to die.
    effect.Step(4);
    EXPECT_TRUE(effect.system.IsStopped()) << "every particle has died";
    EXPECT_EQ(effect.system.ParticleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Behaviors, ParticleStop,
                         testing::Values(StopCase{"KeepsLiveParticles", ParticleStopBehavior::StopEmitting,
                                                  5},
                                         StopCase{"Clears", ParticleStopBehavior::StopEmittingAndClear, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ParticleSystem, PlaysOnEnableOnlyWhenSetToAndPlayStartsANewCycle)
{
    Effect idle(Sparks(false, false));
    EXPECT_TRUE(idle.system.IsStopped());
    idle.Step(2);
    EXPECT_EQ(idle.system.ParticleCount(), 0);
    idle.system.Play();
    EXPECT_TRUE(idle.system.IsEmitting());
    // Play releases the burst at once, without waiting for a frame.
    EXPECT_EQ(idle.system.ParticleCount(), 3);
    idle.Step(4);
    EXPECT_FALSE(idle.system.IsEmitting());
    idle.system.Play();
    EXPECT_TRUE(idle.system.IsEmitting()) << "a finished cycle plays again";
    // The count starts again with each cycle: 3 for the new burst, where a running total would be
    // 3 + 4 + 3 = 10.
    EXPECT_EQ(idle.system.Emitter().EmittedCount(), 3);
}

TEST(ParticleSystem, DeactivationStopsAndClearsAndPlayWhileInactiveDoesNothing)
{
    Effect effect(Sparks(true));
    effect.Step(2);
    effect.object.SetActive(false);
    EXPECT_TRUE(effect.system.IsStopped());
    EXPECT_EQ(effect.system.ParticleCount(), 0);
    // Play on an inactive object is ignored. It is activation that starts the system again, with a
    // fresh burst of 3.
    effect.system.Play();
    EXPECT_FALSE(effect.system.IsEmitting());
    effect.Step(2);
    EXPECT_EQ(effect.driver.Count(), 0u) << "not simulated while inactive";

    effect.object.SetActive(true);
    EXPECT_TRUE(effect.system.IsEmitting()) << "plays on enable again";
    EXPECT_EQ(effect.system.ParticleCount(), 3);
}

TEST(ParticleSystem, EmissionIsCappedAtMaxParticles)
{
    auto settings = Sparks(true);
    // Without the cap this loop would hold 7 particles by frame 4. Here the burst takes three of
    // the four places and the first frame fills the last.
    settings.MaxParticles = 4;
    Effect effect(settings);
    effect.Step(6);
    EXPECT_EQ(effect.system.ParticleCount(), 4);
}

TEST(ParticleSystemRenderer, RefersToASharedMaterialWithoutOwningIt)
{
    Engine::Scene::Scene scene;
    auto& renderer = scene.CreateObject("Burst").AddComponent<ParticleSystemRenderer>();
    const ParticleMaterial hearts{"Hearts", "VFX/Spark", 1.0f, 0.2f, 0.2f, 1.0f};
    // The renderer refers to this very object and makes no copy, so the material has to live as
    // long as the renderer uses it.
    renderer.SetSharedMaterial(&hearts);
    renderer.SetSortingOrder(renderer.SortingOrder() + 250);
    EXPECT_EQ(renderer.SharedMaterial(), &hearts);
    EXPECT_EQ(renderer.SortingOrder(), 250);
}

TEST(ParticleSystem, KeepsFramesComingUntilItsLastParticleDies)
{
    Effect effect(Sparks());
    EXPECT_EQ(effect.driver.SecondsUntilChange(1.0), 0.0) << "playing from the start";
    int frames = 0;
    // Zero means a frame is wanted right away. The limit of 100 makes the test fail instead of
    // hang if the system never comes to rest.
    while (effect.driver.SecondsUntilChange(1.0) == 0.0 && frames < 100)
    {
        effect.Step();
        ++frames;
    }
    EXPECT_TRUE(effect.system.IsStopped());
    EXPECT_EQ(effect.system.ParticleCount(), 0);
    EXPECT_EQ(frames, 8) << "0.5 s of emission, then the last sparks' 0.5 s of life";
    effect.system.Play();
    EXPECT_EQ(effect.driver.SecondsUntilChange(1.0), 0.0) << "played again";
}
