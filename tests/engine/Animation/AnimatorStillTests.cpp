/*
 * Checks the forecast of how many seconds may pass before an animation next changes: 0 while
 * something moves or is due now, infinity when time alone brings no change. Each table row builds
 * a controller, runs a bare state machine for some updates, optionally touches its parameters and
 * compares the forecast. The update that enters the default state also plays its frame, so n
 * updates leave that state at n * 0.125 s. The last test asks the driver instead, whose answer
 * also depends on speed, time scale, update mode and activity.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerBuilder.h"
#include "engine/Animation/AnimatorStateMachine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace Engine::Animation;

namespace
{
constexpr float Frame = 0.125f; // exact in binary
// EXPECT_FLOAT_EQ accepts two equal infinities, so this can stand in the table like a number.
constexpr float Never = std::numeric_limits<float>::infinity();

AnimationClip Clip(float duration, bool loop, AnimatedProperty property, std::vector<Keyframe> keys,
                   CurveInterpolation interpolation = CurveInterpolation::Linear)
{
    return AnimationClip{
        "clip", duration, loop, {{"", property, AnimationCurve(std::move(keys), interpolation)}}};
}

AnimatorController OneState(AnimationClip clip)
{
    return AnimatorControllerBuilder("c").Layer("Base").State("Only").Clip(std::move(clip)).Build();
}

// A: 1 s without a clip; A -> B at 0.75 of A when "Go" holds (always, unless the case says).
AnimatorController ExitAt(float exit, bool withCondition, float speed = 1.0f)
{
    // After two updates A is at 0.25 s, which leaves 0.5 s to an exit at 0.75. At speed 2 it is
    // already at 0.5, and the other 0.25 takes 0.125 s.
    AnimatorControllerBuilder builder("c");
    builder.Bool("Go").Layer("Base").State("A").Length(1.0f).Speed(speed).State("B").Transition("A", "B");
    // A negative exit adds no exit time and leaves the transition to its condition alone.
    if (exit >= 0.0f)
    {
        builder.ExitTime(exit);
    }
    // While "Go" is false the exit time changes nothing, so the forecast runs to the end of A: 1 -
    // 0.25 = 0.75 s, and infinity once A has ended.
    if (withCondition)
    {
        builder.When("Go");
    }
    return builder.Build();
}

struct StillCase
{
    std::string Name;
    std::function<AnimatorController()> Controller;
    int Updates; // of one Frame each, the first of which enters the default state
    // Rows without this step pass {}; calling an empty std::function would throw, so the test
    // looks before it calls.
    std::function<void(AnimatorStateMachine&)> Then;
    float Expected;
};

class AnimatorStill : public testing::TestWithParam<StillCase>
{
};

TEST_P(AnimatorStill, SaysWhenItNextChanges)
{
    // Declared before the machine, so it is destroyed after it.
    const AnimatorController controller = GetParam().Controller();
    AnimatorStateMachine machine(controller);
    std::vector<StateEvent> events;
    for (int i = 0; i < GetParam().Updates; ++i)
    {
        machine.Update(Frame, events);
    }
    if (GetParam().Then)
    {
        GetParam().Then(machine);
    }
    EXPECT_FLOAT_EQ(machine.SecondsUntilChange(), GetParam().Expected);
}

// Scale 1 -> 1.2 -> 1 in the first half second, then still until the clip starts over at 2 s.
AnimationClip Attention()
{
    return Clip(2.0f, true, AnimatedProperty::LocalScaleX,
                {{0.0f, 1.0f}, {0.25f, 1.2f}, {0.5f, 1.0f}, {2.0f, 1.0f}});
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorStill,
    testing::Values(
        StillCase{"TheDefaultStateIsStillToEnter", [] { return OneState(Attention()); }, 0, {}, 0.0f},
        StillCase{"ALoopingEffectMoves", [] { return OneState(Attention()); }, 2, {}, 0.0f},
        StillCase{"ALoopingEffectPausesBetweenPlays", [] { return OneState(Attention()); }, 5, {}, 1.375f},
        StillCase{
            "AClipThatDoesNotLoopHoldsStillAtItsEnd",
            [] {
                // Five updates put the clip at 0.625 s, past its end at 0.5 s, and with no loop
                // and no transition nothing can follow.
                return OneState(Clip(0.5f, false, AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.5f, 1.0f}}));
            },
            5,
            {},
            Never},
        StillCase{"ASteppedValueHoldsUntilItsNextKey",
                  []
                  {
                      // At 0.25 s the value holds until the key at 0.75 s, hence 0.5, although the
                      // clip is running.
                      return OneState(Clip(2.0f, false, AnimatedProperty::Active,
                                           {{0.0f, 0.0f}, {0.75f, 1.0f}, {2.0f, 1.0f}}));
                  },
                  2,
                  {},
                  0.5f},
        StillCase{
            "BeforeTheFirstKey",
            [] {
                // At 0.25 s the first key at 1 s is still 0.75 s away, and the value holds until
                // then.
                return OneState(Clip(2.0f, false, AnimatedProperty::Alpha, {{1.0f, 0.0f}, {1.5f, 1.0f}}));
            },
            2,
            {},
            0.75f},
        StillCase{"ATransitionAtItsExitTime", [] { return ExitAt(0.75f, false); }, 2, {}, 0.5f},
        StillCase{"ATransitionAtItsExitTimeAtDoubleSpeed",
                  [] { return ExitAt(0.75f, false, 2.0f); },
                  2,
                  {},
                  0.125f},
        StillCase{"AStateThatEndsWithoutATransition", [] { return ExitAt(0.75f, true); }, 2, {}, 0.75f},
        StillCase{"NothingAfterTheEndWhileTheConditionDoesNotHold",
                  [] { return ExitAt(-1.0f, true); },
                  10,
                  {},
                  Never},
        StillCase{"AConditionThatHoldsNow", [] { return ExitAt(-1.0f, true); }, 10,
                  [](AnimatorStateMachine& machine)
                  { machine.Parameters().SetBool(StringToHash("Go"), true); },
                  0.0f},
        StillCase{"ACrossFade",
                  []
                  {
                      // Three updates bring A to 0.375 s, past the exit at 0.25 s and inside the
                      // 0.5 s fade. A running fade changes with every frame, so the answer is 0.
                      return AnimatorControllerBuilder("c")
                          .Layer("Base")
                          .State("A")
                          .Length(1.0f)
                          .State("B")
                          .Transition("A", "B")
                          .ExitTime(0.25f)
                          .Duration(0.5f)
                          .Build();
                  },
                  3,
                  {},
                  0.0f}),
    [](const testing::TestParamInfo<StillCase>& info) { return info.param.Name; });

struct Rig
{
    // Members are destroyed in reverse order, so the driver goes after the scene whose animator
    // was given it. The two references are bound from the members above them, so this order must
    // stay.
    AnimationDriver driver;
    Engine::Scene::Scene scene;
    Engine::Scene::GameObject& object = scene.CreateObject("Badge");
    Animator& animator = object.AddComponent<Animator>(driver);
};

TEST(AnimatorStill, TheDriverCountsRealTimeAtTheAnimatorsSpeedAndTheTimeScale)
{
    Rig rig;
    rig.animator.SetController(ExitAt(0.75f, false));
    rig.driver.Advance(Frame, Frame);
    rig.driver.Advance(Frame, Frame); // 0.5 s of A left before its transition

    rig.animator.SetSpeed(2.0f);
    // The 0.5 s left of A take 0.25 s at speed 2.
    EXPECT_DOUBLE_EQ(rig.driver.SecondsUntilChange(1.0), 0.25);
    EXPECT_DOUBLE_EQ(rig.driver.SecondsUntilChange(0.5), 0.5) << "scaled time runs at half speed";
    EXPECT_EQ(rig.driver.SecondsUntilChange(0.0), IAnimated::Still) << "scaled time stands still";
    // From here the time scale passed in no longer counts, only the animator's own speed.
    rig.animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    EXPECT_DOUBLE_EQ(rig.driver.SecondsUntilChange(0.0), 0.25) << "real time goes on";
    rig.animator.SetSpeed(0.0f);
    EXPECT_EQ(rig.driver.SecondsUntilChange(1.0), IAnimated::Still);
    // Back to a running speed, so that the answer below can come only from the inactive object.
    rig.animator.SetSpeed(1.0f);
    rig.object.SetActive(false);
    EXPECT_EQ(rig.driver.SecondsUntilChange(1.0), IAnimated::Still) << "a stopped animator is not asked";
}
} // namespace
