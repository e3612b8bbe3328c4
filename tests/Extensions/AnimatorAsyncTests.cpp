/*
 * A small popup controller is run frame by frame to check the awaitable waits on animator states,
 * the parsing of parameter values and the automatic trigger. Rig joins a scheduler, an animation
 * driver and a scene with one animator; Step() moves them on by fixed frames, so nothing depends
 * on real time. The waits are answered by triggers placed on the states Show and Hide, found by
 * their identifier. The resting state culls the animator, so a test must wake it before the popup
 * can move.
 */
#include "Extensions/Animator/AnimatorExtensions.h"
#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Extensions/Animator/Async/AsyncStateMachineTrigger.h"
#include "Extensions/Animator/AutoTrigger/AnimatorAutoTrigger.h"
#include "Extensions/Animator/Culling/AnimatorExtensions.h"
#include "Extensions/Animator/Culling/CullState.h"
#include "Extensions/ArgumentErrors.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerBuilder.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/UnobservedErrors.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Extensions::Animator;
using namespace Extensions::Animator::Async::AnimatorAsyncExtensions;
using Engine::Animation::AnimatorControllerBuilder;
using Engine::Animation::AnimatorCullingMode;
using Trigger = Extensions::Animator::Async::AsyncStateMachineTrigger;
using Culling::CullState;

namespace
{
// An eighth of a second is exact in binary, so four frames add up to exactly the 0.5 s of an
// animated state.
constexpr float Frame = 0.125f;

// A popup: Hidden (culls the animator) -> Show (0.5 s) -> Shown while the bool "Show" is set, then
// Hide (0.5 s) -> Hidden. The triggers "Show" and "Hide" sit on the two animated states.
Engine::Animation::AnimatorController Popup(bool duplicateShow = false)
{
    // "Show" names a bool, a state and a trigger identifier at once. With duplicateShow the
    // trigger on Hide is called "Show" too, which makes a lookup by that identifier ambiguous.
    AnimatorControllerBuilder builder("Popup");
    builder.Bool("Show")
        .Int("Stage")
        .Float("Speed")
        .Trigger("Tap")
        .Layer("Base")
        .State("Hidden")
        .Behaviour<CullState>()
        .State("Show")
        .Length(0.5f)
        .Behaviour<Trigger>(std::string("Show"))
        .State("Shown")
        .State("Hide")
        .Length(0.5f)
        .Behaviour<Trigger>(std::string(duplicateShow ? "Show" : "Hide"))
        .Transition("Hidden", "Show")
        .When("Show")
        .Transition("Show", "Shown")
        .ExitTime(1.0f)
        .Transition("Shown", "Hide")
        .WhenNot("Show")
        .Transition("Hide", "Hidden")
        .ExitTime(1.0f);
    return builder.Build();
}

// Declared before the scene, so the scheduler and the driver outlive the components.
struct Rig
{
    ::Async::FrameScheduler scheduler;
    Engine::Animation::AnimationDriver driver;
    Engine::Scene::Scene scene;
    // Both references are initialised from members above them, so the order scene, object,
    // animator must stay.
    Engine::Scene::GameObject& object = scene.CreateObject("Popup");
    Engine::Animation::Animator& animator = object.AddComponent<Engine::Animation::Animator>(driver);

    // Each frame runs the scheduler's Update phase first and the animation after it, both with the
    // same time step.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            scheduler.AdvanceTime(Frame, Frame);
            scheduler.RunPhase(::Async::FramePhase::Update);
            driver.Advance(Frame, Frame);
        }
    }
};

TEST(AnimatorAsyncTests, SetBoolOnExitWakesACulledAnimatorAndEndsWhenTheStateIsLeft)
{
    Rig rig;
    rig.animator.SetController(Popup());
    // The first frame enters Hidden, whose CullState puts the animator to sleep.
    rig.Step();
    ASSERT_EQ(rig.animator.CullingMode(), AnimatorCullingMode::CullCompletely);

    auto shown = SetBoolOnExitAsync(rig.animator, Engine::Animation::StringToHash("Show"), true, "Show", {});
    // Waking the animator and setting the bool happen inside the call itself, before another frame
    // has run.
    EXPECT_EQ(rig.animator.CullingMode(), AnimatorCullingMode::AlwaysAnimate);
    EXPECT_TRUE(rig.animator.GetBool("Show"));
    // Three frames are 0.375 s, so Show with its 0.5 s is still playing; after six, 0.75 s, it has
    // been left.
    rig.Step(3);
    EXPECT_FALSE(shown.IsCompleted());
    rig.Step(3);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST(AnimatorAsyncTests, AWaitForAStateThatIsNotLeftStaysPendingAlsoWhenCancelled)
{
    Rig rig;
    rig.animator.SetController(Popup());
    ::Async::CancellationTokenSource source;
    // The bool "Show" is never set, so the popup stays in Hidden and the state Hide is never
    // entered, let alone left.
    auto hidden = OnStateExitAsync(rig.animator, "Hide", source.Token());
    rig.Step(2);
    // Cancelling after the wait has begun does not complete it, not even as cancelled.
    source.Cancel();
    rig.Step(10);
    EXPECT_FALSE(hidden.IsCompleted());
}

::Async::Task<> TwoExitsInARow(Engine::Animation::Animator* animator, std::vector<int>* log)
{
    // The coroutine holds plain pointers across its waits, so the animator and the log must
    // outlive it.
    co_await OnStateExitAsync(*animator, "Show", {});
    log->push_back(1);
    // Begun while the completed wait resumes us: the same callback answers it.
    co_await OnStateExitAsync(*animator, "Show", {});
    log->push_back(2);
}

TEST(AnimatorAsyncTests, WaitsOnTheSameCallbackShareIt)
{
    Rig rig;
    rig.animator.SetController(Popup());
    std::vector<int> log;
    auto chain = TwoExitsInARow(&rig.animator, &log);
    auto other = OnStateExitAsync(rig.animator, "Show", {});
    rig.Step(); // the resting state puts the animator to sleep
    // A sleeping animator would not react to the bool alone, so this call has to wake it as well.
    Culling::SetBoolCull(rig.animator, "Show", true);
    // Eight frames are one second, and the bool stays set, so Show is left just once. Both entries
    // in the log and the separate wait must therefore come from that single exit.
    rig.Step(8);
    EXPECT_TRUE(other.IsCompletedSuccessfully());
    EXPECT_TRUE(chain.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST(AnimatorAsyncTests, EnterAndUpdateWaitsSeeOnlyLaterCallbacks)
{
    Rig rig;
    rig.animator.SetController(Popup());
    rig.Step();
    Culling::SetBoolCull(rig.animator, "Show", true);
    rig.Step(2); // Show entered before anyone waited
    // Show is already playing, so the next frame brings an update but no new enter.
    auto update = OnStateAsync(rig.animator, AnimatorState::Update, "Show", {});
    auto enter = OnStateEnterAsync(rig.animator, "Show", {});
    rig.Step();
    EXPECT_TRUE(update.IsCompletedSuccessfully());
    // Even after Show has run out the popup rests in Shown while the bool is set, so no second
    // enter comes and the wait stays pending.
    rig.Step(4);
    EXPECT_FALSE(enter.IsCompleted());
}

TEST(AnimatorAsyncTests, IdentifierLookupAndStateErrorsComeFromTheCallItself)
{
    Rig rig;
    rig.animator.SetController(Popup());
    // Nothing is awaited here: the errors leave the call directly and are not kept in the returned
    // task.
    EXPECT_THROW(OnStateExitAsync(rig.animator, "Missing", {}), std::logic_error);
    EXPECT_THROW(SetTriggerOnExitAsync(rig.animator, "Tap", "Missing", {}), std::logic_error);
    // 3 is not a value of AnimatorState, so it is refused although the identifier "Show" exists.
    EXPECT_THROW(OnStateAsync(rig.animator, static_cast<AnimatorState>(3), "Show", {}),
                 Extensions::ArgumentOutOfRangeError);

    Rig duplicated;
    duplicated.animator.SetController(Popup(true));
    EXPECT_THROW(SetBoolOnExitAsync(duplicated.animator, "Show", true, "Show", {}), std::logic_error);
    EXPECT_TRUE(duplicated.animator.GetBool("Show")); // set before the lookup
}

TEST(AnimatorAsyncTests, AnAlreadyCancelledTokenEndsTheWaitCancelled)
{
    Rig rig;
    rig.animator.SetController(Popup());
    ::Async::CancellationTokenSource source;
    // Cancelled before the call, unlike the earlier test that cancels during the wait: here the
    // task is already cancelled when it is returned.
    source.Cancel();
    EXPECT_TRUE(SetBoolOnExitAsync(rig.animator, "Show", true, "Show", source.Token()).IsCanceled());
}

TEST(AnimatorExtensionsTests, SetParameterParsesEachTypesValue)
{
    using Type = Engine::Animation::AnimatorControllerParameterType;
    Rig rig;
    rig.animator.SetController(Popup());
    AnimatorExtensions::SetParameter(rig.animator, {"Speed", Type::Float, "1.5"});
    AnimatorExtensions::SetParameter(rig.animator, {"Stage", Type::Int, "-3"});
    // Case does not matter for a bool, so "TRUE" is accepted like "true".
    AnimatorExtensions::SetParameter(rig.animator, {"Show", Type::Bool, "TRUE"});
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(rig.animator.GetInteger("Stage"), -3);
    EXPECT_TRUE(rig.animator.GetBool("Show"));
    AnimatorExtensions::SetParameter(rig.animator, {"Show", Type::Bool, "false"});
    EXPECT_FALSE(rig.animator.GetBool("Show"));
    // A trigger has no value to parse, so any text is accepted.
    EXPECT_NO_THROW(AnimatorExtensions::SetParameter(rig.animator, {"Tap", Type::Trigger, "ignored"}));

    // A bool takes no digits, an int no fraction, a float no decimal comma, and an empty text is
    // no number.
    const Extensions::Animator::AutoTrigger::Parameter bad[] = {{"Show", Type::Bool, "1"},
                                                                {"Stage", Type::Int, "2.5"},
                                                                {"Speed", Type::Float, "1,5"},
                                                                {"Speed", Type::Float, ""}};
    for (const auto& parameter : bad)
    {
        SCOPED_TRACE(parameter.Value);
        EXPECT_THROW(AnimatorExtensions::SetParameter(rig.animator, parameter), Extensions::FormatError);
    }
    // The text "true" would do for a bool, so it is the undeclared type value 2 that causes this
    // error.
    EXPECT_THROW(AnimatorExtensions::SetParameter(rig.animator, {"Show", static_cast<Type>(2), "true"}),
                 Extensions::ArgumentOutOfRangeError);
}

TEST(AnimatorAutoTriggerTests, AppliesItsParametersOnceTheAnimatorRunsUnlessDisabledFirst)
{
    using Type = Engine::Animation::AnimatorControllerParameterType;
    using Extensions::Animator::AutoTrigger::AnimatorAutoTrigger;
    for (const bool disableFirst : {false, true})
    {
        SCOPED_TRACE(disableFirst);
        // A new rig for each pass keeps the parameters set in the first from showing up in the
        // second.
        Rig rig;
        auto& trigger = rig.object.AddComponent<AnimatorAutoTrigger>(
            std::vector<Extensions::Animator::AutoTrigger::Parameter>{{"Stage", Type::Int, "2"},
                                                                      {"Show", Type::Bool, "true"}});
        // The animator has no controller yet, so the component has to hold its parameters back
        // during this frame.
        rig.Step();
        if (disableFirst)
        {
            // Disabling the component while it still waits must stop it from applying anything
            // later.
            trigger.SetEnabled(false);
        }
        rig.animator.SetController(Popup());
        rig.Step();
        EXPECT_EQ(rig.animator.GetBool("Show"), !disableFirst);
        // Without the trigger "Stage" keeps its default of 0.
        EXPECT_EQ(rig.animator.GetInteger("Stage"), disableFirst ? 0 : 2);
    }
}
} // namespace
