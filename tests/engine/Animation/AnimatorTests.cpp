/*
 * Tests the Animator component on scene objects whose driver is advanced in frames of 0.125 s.
 * Recorder behaviours write their callbacks to a log owned by the test, which is then compared
 * line by line or searched for the frame in which a line appears. Parameters set between frames
 * show their effect in the next one. Beyond timing, the tests pin down what survives a
 * deactivation, what callbacks may do to their own animator, how behaviours are looked up, which
 * objects clips reach and which clock is used.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerBuilder.h"
#include "engine/Animation/IAlphaTarget.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace Engine::Animation;

namespace
{
using Log = std::vector<std::string>;
constexpr float Frame = 0.125f;

// Records its callbacks as "Show:Enter" and the like; an optional hook runs inside each callback.
class Recorder : public StateMachineBehaviour
{
  public:
    // The log is borrowed and must outlive the animator, so the tests declare their Log before the
    // Rig.
    Recorder(std::string identifier, Log* log) : Identifier(std::move(identifier)), _log(log) {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "Enter"); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override
    {
        Note(animator, "Update");
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "Exit"); }
    void OnStateMachineEnter(Animator& animator, std::int32_t) override { Note(animator, "MachineEnter"); }
    void OnStateMachineExit(Animator& animator, std::int32_t) override { Note(animator, "MachineExit"); }

    std::string Identifier;
    // Receives the bare event name, such as "Exit", not the logged "A:Exit".
    std::function<void(Animator&, const std::string&)> Hook;

  private:
    void Note(Animator& animator, const char* what)
    {
        // Logged before the hook runs, so a callback whose hook switches the animator off is still
        // on record.
        _log->push_back(Identifier + ":" + what);
        if (Hook)
        {
            Hook(animator, what);
        }
    }
    Log* _log;
};

// A second type without overrides, which a lookup for Recorder has to leave out.
class Other : public StateMachineBehaviour
{
};

// A popup: bool "Show"; Hidden -> Show (0.25 s fade) -> Shown at the end of Show's 0.5 s pass;
// Shown -> Hide when Show is false, Hide -> Hidden at the end of its pass.
AnimatorController Popup(Log* log)
{
    // Settings such as Length or When follow the state or transition they belong to, so the order
    // of this chain matters. Hidden and Shown have no Recorder and leave no trace in the log. No
    // transition uses "Tap"; it is there to be set and read back.
    return AnimatorControllerBuilder("Popup")
        .Bool("Show")
        .Trigger("Tap")
        .Layer("Base")
        .State("Hidden")
        .State("Show")
        .Length(0.5f)
        .Behaviour<Recorder>(std::string("Show"), log)
        .State("Shown")
        .State("Hide")
        .Length(0.5f)
        .Behaviour<Recorder>(std::string("Hide"), log)
        .Transition("Hidden", "Show")
        .When("Show")
        .Duration(0.25f)
        .Transition("Show", "Shown")
        .ExitTime(1.0f)
        .Transition("Shown", "Hide")
        .WhenNot("Show")
        .Transition("Hide", "Hidden")
        .ExitTime(1.0f)
        .Build();
}

Log Only(const Log& log, const std::string& what)
{
    Log filtered;
    for (const auto& line : log)
    {
        // The colon is part of the match: "Enter" finds "Show:Enter" but not "Show:MachineEnter".
        if (line.ends_with(":" + what))
        {
            filtered.push_back(line);
        }
    }
    return filtered;
}

// An animator on an active scene object, advanced by its driver one frame at a time.
struct Rig
{
    AnimationDriver driver; // outlives the scene's components
    Engine::Scene::Scene scene;
    Engine::Scene::GameObject& object = scene.CreateObject("Popup");
    Animator& animator = object.AddComponent<Animator>(driver);

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Scaled and real time advance alike, which is a time scale of 1.
            driver.Advance(Frame, Frame);
        }
    }
};

// Steps until a frame logs the line and returns that frame's number, counted from 1, or -1 after
// limit frames. Only lines added by these steps count, so an earlier occurrence is not found
// again. The whole frame has run by then, so the log may hold further lines after the awaited one.
int FramesUntil(Rig& rig, const Log& log, const std::string& line, int limit = 64)
{
    for (int frame = 1; frame <= limit; ++frame)
    {
        const auto before = log.size();
        rig.Step();
        for (auto i = before; i < log.size(); ++i)
        {
            if (log[i] == line)
            {
                return frame;
            }
        }
    }
    return -1;
}
} // namespace

TEST(Animator, StateCallbacksFireInTheUpdateNeverInsideASetter)
{
    Log log;
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(Popup(&log));
    // Enters Hidden, which records nothing, so a line in the log after the next statement could
    // only come from the setter.
    rig.Step();
    animator.SetBool("Show", true);
    EXPECT_TRUE(log.empty()) << "setting the parameter called nothing";
    rig.Step();
    EXPECT_EQ(log, (Log{"Show:Enter"}));
}

struct PopupTimingCase
{
    const char* Name;
    const char* Awaited; // callback line
    int Frames;          // frames after Show was set
};

class AnimatorPopupTiming : public testing::TestWithParam<PopupTimingCase>
{
};

TEST_P(AnimatorPopupTiming, ShowStateIsLeftOnlyOnceItsPassHasPlayed)
{
    Log log;
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(Popup(&log));
    rig.Step();
    animator.SetBool("Show", true);
    // A row that expects -1 plays all 64 frames, 8 s, without the awaited line.
    EXPECT_EQ(FramesUntil(rig, log, GetParam().Awaited), GetParam().Frames);
}

// Show enters in the frame the bool is seen and plays 0.5 s = 4 frames; Shown follows at once.
INSTANTIATE_TEST_SUITE_P(Callbacks, AnimatorPopupTiming,
                         testing::Values(PopupTimingCase{"ShowEnter", "Show:Enter", 1},
                                         PopupTimingCase{"ShowExit", "Show:Exit", 5},
                                         PopupTimingCase{"HideNeverWithoutShowFalse", "Hide:Enter", -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Animator, HideFlowEndsWithTheExitOfHide)
{
    Log log;
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(Popup(&log));
    // Set before the first frame: that single update enters Hidden and goes on to Show, so
    // Show:Exit comes in frame 5 here too.
    animator.SetBool("Show", true);
    ASSERT_EQ(FramesUntil(rig, log, "Show:Exit"), 5);
    animator.SetBool("Show", false);
    // The count starts anew: frame 1 leaves Shown and enters Hide, frames 2 to 4 update it and
    // frame 5 leaves it.
    EXPECT_EQ(FramesUntil(rig, log, "Hide:Exit"), 5);
    EXPECT_EQ(Only(log, "Enter"), (Log{"Show:Enter", "Hide:Enter"}));
    EXPECT_EQ(Only(log, "Exit"), (Log{"Show:Exit", "Hide:Exit"}));
    // Neither the entering nor the leaving frame reports an Update, so 5 frames give 3 updates for
    // Show and 3 for Hide.
    EXPECT_EQ(Only(log, "Update").size(), 6u) << "3 updates of each state between its enter and exit";
}

TEST(Animator, DeactivationFiresNoExitAndReactivationStartsOverAtTheDefaults)
{
    Log log;
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(Popup(&log));
    animator.SetBool("Show", true);
    rig.Step();
    rig.Step();
    ASSERT_EQ(log, (Log{"Show:Enter", "Show:Update"}));

    rig.object.SetActive(false);
    EXPECT_FALSE(animator.IsInitialized());
    rig.Step(8);
    EXPECT_EQ(log.size(), 2u) << "no exit, nothing while inactive";

    // The parameters still accept values while the object is inactive, but the restart resets
    // them. Both read false below before another frame has run.
    animator.SetTrigger("Tap");
    rig.object.SetActive(true);
    EXPECT_FALSE(animator.GetBool("Show"));
    EXPECT_FALSE(animator.GetBool("Tap"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    // Show needs 1 frame to enter and 5 to exit, so 8 frames would reveal a bool that had
    // survived.
    rig.Step(8);
    EXPECT_EQ(log.size(), 2u) << "back at Hidden with Show false: Show is not played again";
}

TEST(Animator, ADisableFromACallbackDropsTheRestOfThatUpdate)
{
    Log log;
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Go")
                          .Layer("Base")
                          .State("A")
                          .Behaviour<Recorder>(std::string("A"), &log)
                          .State("B")
                          .Behaviour<Recorder>(std::string("B"), &log)
                          .Transition("A", "B")
                          .When("Go")
                          .Build();
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(std::move(controller));
    rig.Step();
    // The behaviours exist only once the controller is set, so the hook cannot be attached
    // earlier. Index 0 is the Recorder of A, the first state added.
    animator.GetBehaviours<Recorder>()[0]->Hook = [](Animator& a, const std::string& what)
    {
        if (what == "Exit")
        {
            a.GetGameObject().SetActive(false);
        }
    };
    animator.SetBool("Go", true);
    // This one update leaves A and enters B. The exit callback comes first and deactivates the
    // object, so the enter that was still due is not delivered.
    rig.Step();
    EXPECT_EQ(log, (Log{"A:Enter", "A:Exit"})) << "B:Enter dropped";
}

TEST(Animator, ReplacingTheControllerFromACallbackIsRefused)
{
    Log log;
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(Popup(&log));
    animator.SetBool("Show", true);
    // EXPECT_THROW catches the exception inside the hook, so it does not escape through the
    // callback into the driver.
    animator.GetBehaviours<Recorder>()[0]->Hook = [&log](Animator& a, const std::string&)
    { EXPECT_THROW(a.SetController(Popup(&log)), std::logic_error); };
    rig.Step();
    EXPECT_EQ(log, (Log{"Show:Enter"}));
    // The hook runs again during this Update and is refused again; the logged line shows that Show
    // is still playing.
    rig.Step();
    EXPECT_EQ(log.back(), "Show:Update") << "the animator still runs its controller";
}

struct LookupCase
{
    const char* Name;
    // The Recorder of the "Group" machine comes on top of these in each case.
    std::vector<std::string> Identifiers; // of the Recorders, one per state
    const char* Looked;
    std::size_t Expected;
};

class AnimatorBehaviourLookup : public testing::TestWithParam<LookupCase>
{
};

TEST_P(AnimatorBehaviourLookup, BehavioursAreListedOncePerInstanceOverAllLayers)
{
    Log log;
    AnimatorControllerBuilder builder("c");
    builder.Layer("Base");
    int state = 0;
    for (const auto& identifier : GetParam().Identifiers)
    {
        // The counter keeps state names distinct even where identifiers repeat, as in the case
        // "Two".
        builder.State("S" + std::to_string(state++)).Behaviour<Recorder>(identifier, &log).Behaviour<Other>();
    }
    // A second layer with a sub-state machine whose one behaviour serves two states.
    builder.Layer("Overlay").Machine("Group").Behaviour<Recorder>(std::string("Group"), &log);
    builder.State("G1").InMachine("Group").State("G2").InMachine("Group");

    AnimationDriver driver;
    // Belongs to no scene object: setting a controller is enough to list behaviours. Declared
    // after the driver, so it is destroyed first.
    Animator animator(driver);
    animator.SetController(builder.Build());
    std::size_t matches = 0;
    for (auto* recorder : animator.GetBehaviours<Recorder>())
    {
        // An exact comparison, so "show" does not count for "Show".
        matches += recorder->Identifier == GetParam().Looked ? 1 : 0;
    }
    EXPECT_EQ(matches, GetParam().Expected);
    EXPECT_EQ(animator.GetBehaviours<Other>().size(), GetParam().Identifiers.size());
    // Case "Two" has 3 identifiers: 3 Recorders, 3 Others and the one on the machine make 7. If G1
    // and G2 each listed the machine's behaviour, it would be 8.
    EXPECT_EQ(animator.Behaviours().size(), 2 * GetParam().Identifiers.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, AnimatorBehaviourLookup,
                         testing::Values(LookupCase{"None", {"Hide", "Idle"}, "Show", 0},
                                         LookupCase{"One", {"Show", "Hide"}, "Show", 1},
                                         LookupCase{"Two", {"Show", "Hide", "Show"}, "Show", 2},
                                         LookupCase{"CaseMatters", {"show"}, "Show", 0},
                                         LookupCase{"MachineBehaviourOnce", {"Show"}, "Group", 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Animator, EachAnimatorHasItsOwnBehavioursKeptAcrossDeactivation)
{
    Log log;
    const auto controller = Popup(&log);
    Rig rig;
    Animator& first = rig.animator;
    Animator& second = rig.scene.CreateObject("Other").AddComponent<Animator>(rig.driver);
    first.SetController(controller);
    second.SetController(controller);
    ASSERT_EQ(first.Behaviours().size(), 2u);
    // Compares pointers: one controller serves both animators, yet each gets instances of its own,
    // so a hook or field set on one does not show in the other.
    EXPECT_NE(first.Behaviours()[0], second.Behaviours()[0]);

    const auto kept = first.Behaviours();
    rig.object.SetActive(false);
    rig.object.SetActive(true);
    // The same pointers, not just equal counts, so one obtained before a deactivation still refers
    // to the animator's behaviour afterwards.
    EXPECT_EQ(first.Behaviours(), kept);
}

TEST(Animator, InitialisedOnlyWithAControllerWhileEnabledOnAnActiveObject)
{
    Log log;
    Rig rig;
    auto& animator = rig.animator;
    EXPECT_FALSE(animator.IsInitialized()) << "enabled without a controller";
    // Parameters are declared by the controller, so without one even a setter throws instead of
    // ignoring the name.
    EXPECT_THROW(animator.SetBool("Show", true), AnimatorParameterError);
    animator.SetController(Popup(&log));
    // True at once, without a frame having been played.
    EXPECT_TRUE(animator.IsInitialized());
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.IsInitialized()) << "component switched off";
    animator.SetEnabled(true);
    rig.object.SetActive(false);
    EXPECT_FALSE(animator.IsInitialized()) << "object inactive";
    animator.SetBool("Show", true); // stored while inactive, dropped by the next start
    rig.object.SetActive(true);
    EXPECT_TRUE(animator.IsInitialized());
    EXPECT_FALSE(animator.GetBool("Show"));
}

struct CullingCase
{
    const char* Name;
    AnimatorCullingMode Mode;
    bool Runs;
};

class AnimatorCulling : public testing::TestWithParam<CullingCase>
{
};

TEST_P(AnimatorCulling, CulledAnimatorSleepsUntilWoken)
{
    Log log;
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(Popup(&log));
    animator.SetCullingMode(GetParam().Mode);
    animator.SetBool("Show", true);
    rig.Step(8);
    // Awake, 8 frames are enough to enter and leave Show, so an empty log means that the animator
    // slept.
    EXPECT_EQ(!log.empty(), GetParam().Runs);
    EXPECT_TRUE(animator.GetBool("Show")) << "parameters are kept while asleep";

    animator.SetCullingMode(AnimatorCullingMode::AlwaysAnimate);
    // One frame is enough for the culled case, since its first update enters Hidden and goes on to
    // Show. The other case already has its lines.
    rig.Step();
    EXPECT_FALSE(log.empty()) << "woken, it picks up the parameter";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorCulling,
    testing::Values(CullingCase{"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate, true},
                    CullingCase{"CullCompletely", AnimatorCullingMode::CullCompletely, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Animator, BehaviourThatCullsOnEnterPutsTheAnimatorToSleep)
{
    // Culling from a callback is milder than deactivating: the Recorder added after this behaviour
    // still gets its enter from the same update, and only later frames are skipped.
    class CullOnEnter : public StateMachineBehaviour
    {
      public:
        void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override
        {
            animator.SetCullingMode(AnimatorCullingMode::CullCompletely);
        }
    };
    Log log;
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Show")
                          .Layer("Base")
                          .State("Rest")
                          .Behaviour<CullOnEnter>()
                          .Behaviour<Recorder>(std::string("Rest"), &log)
                          .Build();
    Rig rig;
    auto& animator = rig.animator;
    animator.SetController(std::move(controller));
    rig.Step();
    rig.Step();
    EXPECT_EQ(animator.CullingMode(), AnimatorCullingMode::CullCompletely);
    EXPECT_EQ(log, (Log{"Rest:Enter"})) << "no update once asleep";
}

namespace
{
class Fader : public Engine::Scene::Component, public IAlphaTarget
{
  public:
    float GetAlpha() const override { return Alpha; }
    void SetAlpha(float alpha) override { Alpha = alpha; }
    // Starts outside the 0 to 1 that the clip writes, so an untouched value cannot pass for an
    // animated one.
    float Alpha = -1.0f;
};
} // namespace

TEST(Animator, ClipsKeyTheObjectAndItsChildrenAndSkipMissingTargets)
{
    AnimationClip clip;
    clip.Duration = 0.5f;
    clip.Curves.push_back({"", AnimatedProperty::Alpha, AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}})});
    // Children are addressed by their names from the animator's object downwards, separated by
    // slashes.
    clip.Curves.push_back(
        {"Panel/Badge", AnimatedProperty::Active, AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.0f}})});
    clip.Curves.push_back(
        {"Panel", AnimatedProperty::LocalPositionY, AnimationCurve({{0.0f, 0.0f}, {0.5f, 8.0f}})});
    // A single key gives a constant: the z scale is 3 from the first frame on.
    clip.Curves.push_back({"Panel", AnimatedProperty::LocalScaleZ, AnimationCurve({{0.0f, 3.0f}})});
    // No child has this name. The curve is skipped, and the others still apply.
    clip.Curves.push_back({"Gone", AnimatedProperty::LocalScaleX, AnimationCurve({{0.0f, 2.0f}})});
    clip.Curves.push_back(
        {"Panel", AnimatedProperty::Alpha, AnimationCurve({{0.0f, 2.0f}})}); // no alpha there

    Rig rig;
    auto& fader = rig.object.AddComponent<Fader>();
    auto& panel = rig.scene.CreateObject("Panel", &rig.object.GetTransform());
    auto& badge = rig.scene.CreateObject("Badge", &panel.GetTransform());
    rig.animator.SetController(AnimatorControllerBuilder("c").Layer("Base").State("In").Clip(clip).Build());

    rig.Step();
    // One frame puts the clip at 0.125 s, a quarter of its 0.5 s: alpha is 0.25 and the panel's y
    // is 8 * 0.25 = 2.
    EXPECT_FLOAT_EQ(fader.Alpha, 0.25f);
    EXPECT_FALSE(badge.ActiveSelf()) << "before its key at 0.25 s";
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().z, 3.0f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.0f) << "only the keyed axis changes";
    rig.Step();
    // At 0.25 s alpha is halfway, and the badge's key at exactly 0.25 s already counts.
    EXPECT_FLOAT_EQ(fader.Alpha, 0.5f);
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST(Animator, AClipThatDeactivatesItsOwnObjectStopsTheAnimatorWithoutCallbacks)
{
    Log log;
    AnimationClip clip;
    clip.Duration = 1.0f;
    clip.Curves.push_back({"", AnimatedProperty::Active, AnimationCurve({{0.0f, 1.0f}, {0.25f, 0.0f}})});
    Rig rig;
    rig.animator.SetController(AnimatorControllerBuilder("c")
                                   .Layer("Base")
                                   .State("Out")
                                   .Clip(clip)
                                   .Behaviour<Recorder>(std::string("Out"), &log)
                                   .Build());
    rig.Step();
    ASSERT_EQ(log, (Log{"Out:Enter"}));
    // The clip reaches 0.25 s and switches the object off. Not even an Out:Update is logged for
    // this frame, so the clip's values take effect before the callbacks go out.
    rig.Step();
    EXPECT_FALSE(rig.object.ActiveSelf());
    EXPECT_FALSE(rig.animator.IsInitialized());
    EXPECT_EQ(log, (Log{"Out:Enter"}));
    // A stopped animator also leaves its driver, so no further frame reaches it.
    EXPECT_EQ(rig.driver.Count(), 0u);
}

TEST(Animator, UpdateModePicksScaledOrRealTime)
{
    for (auto mode : {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime})
    {
        Rig rig;
        rig.animator.SetController(AnimatorControllerBuilder("c").Layer("Base").State("S").Build());
        rig.animator.SetUpdateMode(mode);
        // Scaled time comes first, real time second.
        rig.driver.Advance(0.0f, 0.25f); // time scale 0
        rig.driver.Advance(0.0f, 0.25f);
        // Two steps of 0.25 s make 0.5 s of real time. A NormalizedTime of 0.5 follows because a
        // state without clip or length counts as one second long.
        const float expected = mode == AnimatorUpdateMode::Normal ? 0.0f : 0.5f;
        EXPECT_FLOAT_EQ(rig.animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, expected);
    }
}
