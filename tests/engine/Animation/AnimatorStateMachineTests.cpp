/*
 * Drives AnimatorStateMachine through small controllers in fixed steps of 0.125 s and compares
 * what it reports with the expected events, state indices and sampled poses. A test builds a
 * controller, makes a machine on it, sets parameters and then calls Step, which runs one update
 * and turns its events into text lines. Parameters have to be set before the update that should
 * react to them. Expected counts rest on one timing rule: the update that enters the default state
 * already advances it by a frame, while a state entered by a transition starts at time 0.
 */
#include "engine/Animation/AnimatorControllerBuilder.h"
#include "engine/Animation/AnimatorStateMachine.h"
#include "support/EventLog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine::Animation;
using Engine::Animation::Testing::Describe;

namespace
{
constexpr float Frame = 0.125f; // exact in binary, so sums of frames compare exactly

// Runs one update and returns what it reported, updates left out.
std::vector<std::string> Step(const AnimatorController& controller, AnimatorStateMachine& machine,
                              float delta = Frame, bool withUpdates = false)
{
    // The list is new for each update, so the lines returned belong to this step alone; an update
    // in which no state changes gives an empty list.
    std::vector<StateEvent> events;
    machine.Update(delta, events);
    return Describe(controller, events, withUpdates);
}

// Index of the first update (0-based) whose events contain line, or -1 within limit updates.
int FirstUpdateWith(const AnimatorController& controller, AnimatorStateMachine& machine,
                    const std::string& line, int limit = 64)
{
    // The machine keeps its progress: when i is returned, i + 1 updates have been run, and the
    // caller's next Step follows the matching one. A result of -1 means that all `limit` updates
    // were used up.
    for (int i = 0; i < limit; ++i)
    {
        auto lines = Step(controller, machine);
        // The whole line must match, so "Enter Open" is not found in "Enter Opening".
        if (std::find(lines.begin(), lines.end(), line) != lines.end())
        {
            return i;
        }
    }
    return -1;
}

using Lines = std::vector<std::string>;
} // namespace

TEST(AnimatorStateMachine, FirstUpdateEntersTheDefaultStateAndLaterOnesUpdateIt)
{
    // Without DefaultState the other tests start in the state declared first; here B is second and
    // must still be the one entered.
    auto controller =
        AnimatorControllerBuilder("c").Layer("Base").State("A").State("B").DefaultState("B").Build();
    AnimatorStateMachine machine(controller);

    // Entering and updating are separate reports: the first update gives Enter without an Update
    // for the same state.
    EXPECT_EQ(Step(controller, machine, Frame, true), (Lines{"Enter B"}));
    EXPECT_EQ(Step(controller, machine, Frame, true), (Lines{"Update B"}));
    EXPECT_EQ(machine.CurrentState(0), 1);
}

// Durations are set against frames of 0.125 s, so some fades end exactly on a frame and one ends
// between two.
struct ExitTimingCase
{
    const char* Name;
    float Duration;   // of the transition Idle -> Show
    int ExpectedExit; // update (after the one that starts the transition) in which Idle reports Exit
};

class AnimatorExitTiming : public testing::TestWithParam<ExitTimingCase>
{
};

// While a cross-fade runs, both states are active: the target has entered at the start, and the
// source reports Exit only in the update that completes the fade.
TEST_P(AnimatorExitTiming, SourceExitsOnlyWhenTheCrossFadeHasEnded)
{
    const auto& param = GetParam();
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Show")
                          .Layer("Base")
                          .State("Idle")
                          .State("Show")
                          .Transition("Idle", "Show")
                          .When("Show")
                          .Duration(param.Duration)
                          .Build();
    AnimatorStateMachine machine(controller);
    ASSERT_EQ(Step(controller, machine), (Lines{"Enter Idle"}));

    machine.Parameters().SetBool(StringToHash("Show"), true);
    const auto start = Step(controller, machine);
    // With no duration the change is complete in the update that starts it, so there is no later
    // Exit to look for.
    if (param.ExpectedExit == 0)
    {
        EXPECT_EQ(start, (Lines{"Exit Idle", "Enter Show"}));
        return;
    }
    EXPECT_EQ(start, (Lines{"Enter Show"}));
    EXPECT_TRUE(machine.IsInTransition(0));
    // The search counts from 0 at the update after the start, hence the added 1. If the exit never
    // came, -1 would become 0, which no case reaching this line expects.
    EXPECT_EQ(FirstUpdateWith(controller, machine, "Exit Idle") + 1, param.ExpectedExit);
    EXPECT_FALSE(machine.IsInTransition(0));
    EXPECT_EQ(machine.CurrentState(0), 1);
}

// The fade stands at 0 in the starting update and gains 0.125 s in each later one. For 0.3 s it
// reaches 0.125, 0.25 and 0.375, so the third update is the first to pass the end; 0.5 s is
// reached exactly in the fourth.
INSTANTIATE_TEST_SUITE_P(Durations, AnimatorExitTiming,
                         testing::Values(ExitTimingCase{"Instant", 0.0f, 0},
                                         ExitTimingCase{"OneFrame", 0.125f, 1},
                                         ExitTimingCase{"TwoAndABitFrames", 0.3f, 3},
                                         ExitTimingCase{"FourFrames", 0.5f, 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A pass is one run through the state's length, so an exit time of 2 means the end of the second
// pass.
struct ExitTimeCase
{
    const char* Name;
    float Length;    // of the state Show, seconds
    float Speed;     // of the state Show
    float ExitTime;  // of Show -> Done, in passes
    // Counted from 0, where 0 is the update that enters Show.
    int ExpectedEnd; // update after entering Show in which Show exits
};

class AnimatorExitTime : public testing::TestWithParam<ExitTimeCase>
{
};

// The transition has no condition, so the exit time alone makes it due, and with no duration Show
// exits in that same update.
TEST_P(AnimatorExitTime, TransitionWithExitTimeLeavesWhenThePassReachesIt)
{
    const auto& param = GetParam();
    auto controller = AnimatorControllerBuilder("c")
                          .Layer("Base")
                          .State("Show")
                          .Length(param.Length)
                          .Speed(param.Speed)
                          .State("Done")
                          .Transition("Show", "Done")
                          .ExitTime(param.ExitTime)
                          .Build();
    AnimatorStateMachine machine(controller);
    EXPECT_EQ(FirstUpdateWith(controller, machine, "Exit Show"), param.ExpectedEnd);
}

INSTANTIATE_TEST_SUITE_P(Passes, AnimatorExitTime,
                         testing::Values(ExitTimeCase{"WholePass", 0.5f, 1.0f, 1.0f, 3},
                                         ExitTimeCase{"HalfPass", 0.5f, 1.0f, 0.5f, 1},
                                         ExitTimeCase{"DoubleSpeed", 1.0f, 2.0f, 1.0f, 3},
                                         ExitTimeCase{"TwoPasses", 0.25f, 1.0f, 2.0f, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The exit point is a moment in the pass and not a threshold that stays passed: a condition that
// becomes true after it has to wait for the same point of the next pass.
TEST(AnimatorStateMachine, ExitTimeBelowOneIsDueOncePerPassAndWaitsForTheNextPassWhenConditionsFail)
{
    // A pass is 4 updates; the exit point is half way through it.
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Go")
                          .Layer("Base")
                          .State("Loop")
                          .Length(0.5f)
                          .State("Out")
                          .Transition("Loop", "Out")
                          .When("Go")
                          .ExitTime(0.5f)
                          .Build();
    AnimatorStateMachine machine(controller);
    Step(controller, machine); // enter, 0.25 of the first pass
    Step(controller, machine); // reaches 0.5 with Go still false
    machine.Parameters().SetBool(StringToHash("Go"), true);
    Step(controller, machine); // 0.75: past the exit point of this pass
    // Go is true by now, but the point at 0.5 was passed in the previous update, so the machine
    // must still be in Loop.
    EXPECT_EQ(machine.CurrentState(0), 0);
    EXPECT_EQ(FirstUpdateWith(controller, machine, "Exit Loop"), 2); // 1.0, then 1.25, then 1.5
}

// Wait lasts 0.375 s, which is three updates, so the trigger is set for two updates before the
// exit time allows the transition to use it.
TEST(AnimatorStateMachine, TriggerStaysSetUntilATransitionConsumesIt)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Trigger("Hit")
                          .Layer("Base")
                          .State("Wait")
                          .Length(0.375f)
                          .State("Hit")
                          .Length(0.5f)
                          .Transition("Wait", "Hit")
                          .When("Hit")
                          .ExitTime(1.0f)
                          .Transition("Hit", "Wait")
                          .ExitTime(1.0f)
                          .Build();
    const auto hit = StringToHash("Hit");
    AnimatorStateMachine machine(controller);
    machine.Parameters().SetTrigger(hit);

    Step(controller, machine);
    Step(controller, machine);
    EXPECT_TRUE(machine.Parameters().GetBool(hit)) << "not consumed before the transition is due";
    // The third update completes the pass of Wait; the exit time and the trigger now hold
    // together, and the instant transition reports both changes in one update.
    EXPECT_EQ(Step(controller, machine), (Lines{"Exit Wait", "Enter Hit"}));
    EXPECT_FALSE(machine.Parameters().GetBool(hit)) << "consumed by the transition";

    // Back in Wait, without a new trigger the transition is never taken again.
    EXPECT_EQ(FirstUpdateWith(controller, machine, "Enter Wait"), 3);
    // Sixteen updates are 2 s, more than five passes of Wait, so the exit point has been reached
    // with the trigger clear and the condition has kept the machine there.
    EXPECT_EQ(FirstUpdateWith(controller, machine, "Enter Hit", 16), -1);
}

// Taking a transition clears only the triggers among its own conditions; neither another
// transition nor the passing of updates may clear one.
TEST(AnimatorStateMachine, TriggerThatNoTransitionTestsStaysSet)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Trigger("Unused")
                          .Bool("Go")
                          .Layer("Base")
                          .State("A")
                          .State("B")
                          .Transition("A", "B")
                          .When("Go")
                          .Build();
    AnimatorStateMachine machine(controller);
    machine.Parameters().SetTrigger(StringToHash("Unused"));
    machine.Parameters().SetBool(StringToHash("Go"), true);
    // Go is already set, so this update enters A and goes on to B; the next one runs in B with the
    // trigger still set.
    Step(controller, machine);
    Step(controller, machine);
    EXPECT_EQ(machine.CurrentState(0), 1);
    EXPECT_TRUE(machine.Parameters().GetBool(StringToHash("Unused")));
}

struct ConditionCase
{
    const char* Name;
    AnimatorControllerParameterType Type;
    ConditionMode Mode;
    float Threshold;
    // Stored as a float for the four parameter types: the test casts it to int for Int, and treats
    // any value other than 0 as true for Bool and as set for Trigger.
    float Value; // given to the parameter before the update
    bool Taken;
};

class AnimatorConditions : public testing::TestWithParam<ConditionCase>
{
};

TEST_P(AnimatorConditions, TransitionIsTakenOnlyWhenItsConditionHolds)
{
    const auto& param = GetParam();
    // The definition is filled in directly, so the parameter type and the condition mode can come
    // from the case as plain data.
    AnimatorControllerDefinition definition;
    definition.Name = "c";
    definition.Parameters.push_back({"P", param.Type});
    LayerDefinition layer;
    layer.Name = "Base";
    layer.States.push_back({"A"});
    layer.States.push_back({"B"});
    TransitionDefinition transition;
    transition.From = "A";
    transition.To = "B";
    transition.Conditions.push_back({"P", param.Mode, param.Threshold});
    // push_back stores a copy, so the transition must have its condition before this line, and the
    // layer its states and transitions before it is added to the definition.
    layer.Transitions.push_back(transition);
    definition.Layers.push_back(layer);
    auto controller = AnimatorController::Compile(definition);

    AnimatorStateMachine machine(controller);
    const auto hash = StringToHash("P");
    switch (param.Type)
    {
    case AnimatorControllerParameterType::Float:
        machine.Parameters().SetFloat(hash, param.Value);
        break;
    case AnimatorControllerParameterType::Int:
        machine.Parameters().SetInteger(hash, static_cast<int>(param.Value));
        break;
    case AnimatorControllerParameterType::Bool:
        machine.Parameters().SetBool(hash, param.Value != 0.0f);
        break;
    case AnimatorControllerParameterType::Trigger:
        // A trigger that should be unset is simply left alone, since it starts that way.
        if (param.Value != 0.0f)
        {
            machine.Parameters().SetTrigger(hash);
        }
        break;
    }
    // One update is enough: it enters A and, when the condition holds, takes the instant
    // transition to B.
    Step(controller, machine);
    EXPECT_EQ(machine.CurrentState(0), param.Taken ? 1 : 0);
}

using T = AnimatorControllerParameterType;
using M = ConditionMode;
// Greater and Less are strict: 0.5 is not greater than 0.5, and 3 is not less than 3.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditions,
    testing::Values(ConditionCase{"BoolIfTrue", T::Bool, M::If, 0, 1, true},
                    ConditionCase{"BoolIfFalse", T::Bool, M::If, 0, 0, false},
                    ConditionCase{"BoolIfNotFalse", T::Bool, M::IfNot, 0, 0, true},
                    ConditionCase{"BoolIfNotTrue", T::Bool, M::IfNot, 0, 1, false},
                    ConditionCase{"TriggerSet", T::Trigger, M::If, 0, 1, true},
                    ConditionCase{"TriggerUnset", T::Trigger, M::If, 0, 0, false},
                    ConditionCase{"FloatGreaterAbove", T::Float, M::Greater, 0.5f, 0.75f, true},
                    ConditionCase{"FloatGreaterAtThreshold", T::Float, M::Greater, 0.5f, 0.5f, false},
                    ConditionCase{"FloatLessBelow", T::Float, M::Less, 0.5f, 0.25f, true},
                    ConditionCase{"IntEqualsSame", T::Int, M::Equals, 3, 3, true},
                    ConditionCase{"IntEqualsOther", T::Int, M::Equals, 3, 2, false},
                    ConditionCase{"IntNotEqualOther", T::Int, M::NotEqual, 3, 2, true},
                    ConditionCase{"IntLessAtThreshold", T::Int, M::Less, 3, 3, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AnimatorStateMachine, ResetReturnsToTheDefaultStateAndDefaultParametersWithoutReporting)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Show", false)
                          .Int("Page", 2)
                          .Trigger("Tap")
                          .Layer("Base")
                          .State("Idle")
                          .State("Show")
                          .Transition("Idle", "Show")
                          .When("Show")
                          .Duration(0.5f)
                          .Build();
    AnimatorStateMachine machine(controller);
    // The reference is kept across the reset and read afterwards, so Reset must restore the values
    // in place and leave the parameters object where it is.
    auto& parameters = machine.Parameters();
    parameters.SetBool(StringToHash("Show"), true);
    parameters.SetInteger(StringToHash("Page"), 7);
    parameters.SetTrigger(StringToHash("Tap"));
    Step(controller, machine);
    // The reset has to start in the middle of a cross-fade, with Idle and Show both active, or it
    // would not show that a running transition is dropped.
    ASSERT_TRUE(machine.IsInTransition(0));

    machine.Reset();
    EXPECT_FALSE(machine.IsInTransition(0));
    EXPECT_EQ(machine.CurrentState(0), 0);
    EXPECT_FALSE(parameters.GetBool(StringToHash("Show")));
    EXPECT_EQ(parameters.GetInteger(StringToHash("Page")), 2);
    EXPECT_FALSE(parameters.GetBool(StringToHash("Tap")));
    EXPECT_EQ(Step(controller, machine), (Lines{"Enter Idle"})) << "no exit of Show, a fresh enter of Idle";
}

// One setting of the running transition A -> B, together with the competing transition that
// becomes due while it fades.
struct InterruptionCase
{
    const char* Name;
    InterruptionSource Source;
    // When true, transitions from the source state may interrupt only if they are listed before
    // the running one; when false, later ones may as well.
    bool Ordered;
    const char* Raise; // bool raised during the cross-fade A -> B
    Lines Expected;    // events of the update after raising it
};

class AnimatorInterruption : public testing::TestWithParam<InterruptionCase>
{
};

// A -> B (bool ToB, 0.5 s) may be interrupted by A -> C (ToC, listed before A -> B), A -> D (ToD,
// listed after) and B -> E (ToE), each instant.
TEST_P(AnimatorInterruption, CrossFadeIsInterruptedOnlyFromTheAllowedSide)
{
    const auto& param = GetParam();
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("ToB")
                          .Bool("ToC")
                          .Bool("ToD")
                          .Bool("ToE")
                          .Layer("Base")
                          .State("A")
                          .State("B")
                          .State("C")
                          .State("D")
                          .State("E")
                          .Transition("A", "C")
                          .When("ToC")
                          .Transition("A", "B")
                          .When("ToB")
                          .Duration(0.5f)
                          .Interruption(param.Source, param.Ordered)
                          .Transition("A", "D")
                          .When("ToD")
                          .Transition("B", "E")
                          .When("ToE")
                          .Build();
    AnimatorStateMachine machine(controller);
    Step(controller, machine);
    machine.Parameters().SetBool(StringToHash("ToB"), true);
    // A -> B has only begun here: A is not yet exited, so an interruption has two active states to
    // close.
    ASSERT_EQ(Step(controller, machine), (Lines{"Enter B"}));
    machine.Parameters().SetBool(StringToHash(param.Raise), true);
    EXPECT_EQ(Step(controller, machine), param.Expected);
}

// The state that does not own the interrupting transition exits first, then its owner, then the
// new target enters. For A -> C that gives Exit B, Exit A, Enter C; for B -> E it gives Exit A,
// Exit B, Enter E. An empty list means that the fade went on undisturbed.
INSTANTIATE_TEST_SUITE_P(
    Sources, AnimatorInterruption,
    testing::Values(
        InterruptionCase{"NoneIgnoresSource", InterruptionSource::None, true, "ToC", {}},
        InterruptionCase{"NoneIgnoresDestination", InterruptionSource::None, true, "ToE", {}},
        InterruptionCase{"SourceEarlierTransition",
                         InterruptionSource::Source,
                         true,
                         "ToC",
                         {"Exit B", "Exit A", "Enter C"}},
        InterruptionCase{"SourceOrderedSkipsLater", InterruptionSource::Source, true, "ToD", {}},
        InterruptionCase{"SourceUnorderedTakesLater",
                         InterruptionSource::Source,
                         false,
                         "ToD",
                         {"Exit B", "Exit A", "Enter D"}},
        InterruptionCase{"SourceIgnoresDestination", InterruptionSource::Source, true, "ToE", {}},
        InterruptionCase{
            "Destination", InterruptionSource::Destination, true, "ToE", {"Exit A", "Exit B", "Enter E"}},
        InterruptionCase{"SourceThenDestination",
                         InterruptionSource::SourceThenDestination,
                         true,
                         "ToE",
                         {"Exit A", "Exit B", "Enter E"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Listeners can pair Enter with Exit only if an interrupted fade closes the state it abandons, so
// the number of open states is checked after each update and not just at the end.
TEST(AnimatorStateMachine, EveryEnterIsMatchedByOneExitThroughInterruptions)
{
    // Show flips back and forth faster than the cross-fades finish.
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Show")
                          .Layer("Base")
                          .State("Hidden")
                          .State("Shown")
                          .Transition("Hidden", "Shown")
                          .When("Show")
                          .Duration(0.5f)
                          .Interruption(InterruptionSource::Destination)
                          .Transition("Shown", "Hidden")
                          .WhenNot("Show")
                          .Duration(0.5f)
                          .Interruption(InterruptionSource::Destination)
                          .Build();
    AnimatorStateMachine machine(controller);
    int open = 0;
    for (int i = 0; i < 20; ++i)
    {
        // Show is false in updates 0, 3, 6 and so on, and true in the two between, while a fade
        // needs four updates to finish. The running fade is therefore reversed through the
        // target's own transition.
        machine.Parameters().SetBool(StringToHash("Show"), i % 3 != 0);
        for (const auto& line : Step(controller, machine))
        {
            // No machines are declared and updates are left out, so a line that is not an Enter is
            // an Exit.
            open += line.starts_with("Enter") ? 1 : -1;
        }
        // A cross-fade keeps its source and target open together; otherwise one state is open.
        const int active = machine.IsInTransition(0) ? 2 : 1;
        ASSERT_EQ(open, active) << "update " << i;
    }
}

// Reset stays true throughout, so the any-state transition is held back in Home only by
// CanTransitionToSelf(false).
TEST(AnimatorStateMachine, AnyStateTransitionComesFirstAndMaySkipItsOwnTarget)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Reset")
                          .Layer("Base")
                          .State("Home")
                          .State("Away")
                          .Transition("Home", "Away")
                          .ExitTime(1.0f)
                          .AnyStateTransition("Home")
                          .When("Reset")
                          .CanTransitionToSelf(false)
                          .Build();
    AnimatorStateMachine machine(controller);
    machine.Parameters().SetBool(StringToHash("Reset"), true);
    // In Home the any-state transition does not re-enter Home, so Home plays its pass and leaves.
    EXPECT_EQ(FirstUpdateWith(controller, machine, "Enter Away"), 7);
    // In Away it is due at once, before Away's own transitions.
    EXPECT_EQ(Step(controller, machine), (Lines{"Exit Away", "Enter Home"}));
}

// Machine events wrap state events: a machine is entered before the state inside it, and left
// after that state has exited.
TEST(AnimatorStateMachine, SubStateMachinesReportEnteringAndLeavingAroundTheirStates)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Open")
                          .Layer("Base")
                          .State("Closed")
                          .State("Opening")
                          .InMachine("Popup")
                          .State("Open")
                          .InMachine("Popup.Shown")
                          .Transition("Closed", "Opening")
                          .When("Open")
                          .Transition("Opening", "Open")
                          .ExitTime(1.0f)
                          .Duration(0.25f)
                          .Transition("Open", "Closed")
                          .WhenNot("Open")
                          .Build();
    AnimatorStateMachine machine(controller);
    Step(controller, machine);
    machine.Parameters().SetBool(StringToHash("Open"), true);
    EXPECT_EQ(Step(controller, machine), (Lines{"Exit Closed", "MachineEnter Popup", "Enter Opening"}));
    // Opening starts at 0 in the update that entered it and lasts 1 s, so its exit time is reached
    // eight updates later, at index 7.
    EXPECT_EQ(FirstUpdateWith(controller, machine, "Enter Open"), 7);
    // The fade to Open takes 0.25 s, or two updates: the first reports nothing and the second ends
    // it.
    EXPECT_EQ(Step(controller, machine), (Lines{}));
    EXPECT_EQ(Step(controller, machine), (Lines{"Exit Opening"})) << "Popup is not left: Open is inside it";
    machine.Parameters().SetBool(StringToHash("Open"), false);
    // Leaving Open for a state outside both machines closes them from the inside out, Popup.Shown
    // before Popup, and only then enters Closed.
    EXPECT_EQ(Step(controller, machine),
              (Lines{"Exit Open", "MachineExit Popup.Shown", "MachineExit Popup", "Enter Closed"}));
}

TEST(AnimatorStateMachine, StateInfoReportsNamesTagAndProgress)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Layer("Base")
                          .State("Show")
                          .Tag("Popup")
                          .Length(0.5f)
                          .Speed(0.5f)
                          .Build();
    AnimatorStateMachine machine(controller);
    // Two updates in the default state count as two frames of progress, because the entering one
    // also advances time.
    Step(controller, machine);
    Step(controller, machine);
    const auto info = machine.CurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("Show"));
    // The name is accepted alone or with the layer's name in front.
    EXPECT_TRUE(info.IsName("Base.Show"));
    EXPECT_FALSE(info.IsName("Hide"));
    EXPECT_TRUE(info.IsTag("Popup"));
    EXPECT_FLOAT_EQ(info.NormalizedTime, 0.25f); // 2 updates x 0.125 s x speed 0.5 / 0.5 s
    // Length is the state's own 0.5 s; the speed shows only in how fast the normalized time grows.
    EXPECT_FLOAT_EQ(info.Length, 0.5f);
    // The controller has one layer, so index 1 is past the end and throws.
    EXPECT_THROW((void)machine.CurrentStateInfo(1), std::out_of_range);
}

TEST(AnimatorStateMachine, LayersRunIndependently)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Glint")
                          .Bool("Show")
                          .Layer("Base")
                          .State("Hidden")
                          .State("Shown")
                          .Transition("Hidden", "Shown")
                          .When("Show")
                          .Layer("Glint")
                          .State("Off")
                          .State("On")
                          .Transition("Off", "On")
                          .When("Glint")
                          .Build();
    AnimatorStateMachine machine(controller);
    // Both layers enter their default states here, so the next update contains only what the
    // changed parameter causes.
    Step(controller, machine);
    machine.Parameters().SetBool(StringToHash("Glint"), true);
    // The raw events are needed, as the checks are on their kind and layer number.
    std::vector<StateEvent> events;
    machine.Update(Frame, events);
    // Layer 0 comes first and reports only that Hidden goes on. Layer 1 then reports Off exiting
    // and On entering; the state just entered gives no Update of its own.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Kind, StateEventKind::Update);
    EXPECT_EQ(events[0].Layer, 0);
    EXPECT_EQ(events[1].Kind, StateEventKind::Exit);
    EXPECT_EQ(events[1].Layer, 1);
    EXPECT_EQ(events[2].Kind, StateEventKind::Enter);
    EXPECT_EQ(machine.CurrentState(0), 0);
    EXPECT_EQ(machine.CurrentState(1), 1);
}

namespace
{
// Makes a clip with a single alpha curve whose last key lies at the clip's end; equal `from` and
// `to` values give a steady alpha.
AnimationClip Fade(const char* name, float from, float to, float duration)
{
    AnimationClip clip;
    clip.Name = name;
    clip.Duration = duration;
    clip.Curves.push_back({"", AnimatedProperty::Alpha, AnimationCurve({{0.0f, from}, {duration, to}})});
    return clip;
}

// Finds the first value with this path and property. A missing one is recorded as a failure
// without stopping the test, and -1 lies outside the values that the callers expect.
float ValueOf(const std::vector<PoseValue>& pose, std::string_view path, AnimatedProperty property)
{
    for (const auto& value : pose)
    {
        if (value.Path == path && value.Property == property)
        {
            return value.Value;
        }
    }
    ADD_FAILURE() << "no value for " << path << " " << ToString(property);
    return -1.0f;
}
} // namespace

// The pose comes from the active clips alone: one clip while a state plays, and the source and
// target clips blended while a cross-fade runs.
TEST(AnimatorStateMachine, PoseFollowsTheClipAndBlendsAcrossTheCrossFade)
{
    AnimationClip shown = Fade("shown", 1.0f, 1.0f, 1.0f);
    shown.Curves.push_back({"Badge", AnimatedProperty::Active, AnimationCurve({{0.0f, 1.0f}})});
    AnimationClip hidden = Fade("hidden", 0.0f, 0.0f, 1.0f);
    hidden.Curves.push_back({"Badge", AnimatedProperty::Active, AnimationCurve({{0.0f, 0.0f}})});
    auto controller = AnimatorControllerBuilder("c")
                          .Bool("Show")
                          .Layer("Base")
                          .State("Hidden")
                          .Clip(hidden)
                          .State("FadeIn")
                          .Clip(Fade("in", 0.0f, 1.0f, 0.5f))
                          .State("Shown")
                          .Clip(shown)
                          .Transition("Hidden", "FadeIn")
                          .When("Show")
                          .Transition("FadeIn", "Shown")
                          .ExitTime(1.0f)
                          .Duration(0.5f)
                          .Build();
    AnimatorStateMachine machine(controller);
    std::vector<PoseValue> pose;
    machine.Parameters().SetBool(StringToHash("Show"), true);
    // Show was set beforehand, so Hidden is entered and left within this one update, and the pose
    // must already be FadeIn's first value.
    Step(controller, machine); // Hidden -> FadeIn at once, FadeIn at 0
    machine.SamplePose(pose);
    EXPECT_FLOAT_EQ(ValueOf(pose, "", AnimatedProperty::Alpha), 0.0f);

    Step(controller, machine); // FadeIn at 0.125 of 0.5 s
    machine.SamplePose(pose);
    EXPECT_FLOAT_EQ(ValueOf(pose, "", AnimatedProperty::Alpha), 0.25f);
    // Hidden keyed Badge too, but it is no longer active, so its value must not linger in the
    // pose.
    EXPECT_EQ(pose.size(), 1u) << "FadeIn keys only the alpha";

    // Four more updates: FadeIn holds 1 at its end, the cross-fade to Shown starts.
    for (int i = 0; i < 4; ++i)
    {
        Step(controller, machine);
    }
    // The third of those updates brings FadeIn to the end of its 0.5 s and starts the fade; the
    // fourth takes the fade to 0.125 of 0.5 s.
    ASSERT_TRUE(machine.IsInTransition(0));
    machine.SamplePose(pose);
    // FadeIn holds 1 and Shown is steady at 1, so a blend of the two must be 1 at whatever weight.
    EXPECT_FLOAT_EQ(ValueOf(pose, "", AnimatedProperty::Alpha), 1.0f);
    // FadeIn has no Badge value to blend with, so Shown's 1 comes through whole and is not scaled
    // down by the progress of the fade.
    EXPECT_FLOAT_EQ(ValueOf(pose, "Badge", AnimatedProperty::Active), 1.0f) << "keyed by Shown alone";
}

TEST(AnimatorStateMachine, LoopingClipRepeatsAndClipThatDoesNotLoopHolds)
{
    AnimationClip pulse;
    pulse.Duration = 0.5f;
    pulse.Loop = true;
    pulse.Curves.push_back({"", AnimatedProperty::LocalScaleX, AnimationCurve({{0.0f, 1.0f}, {0.5f, 2.0f}})});
    // Copied once the curve is in place, so the two clips differ only in Loop.
    AnimationClip once = pulse;
    once.Loop = false;
    // At 0.75 s the looping clip is 0.25 s into its second pass, half way from 1 to 2, which gives
    // 1.5; the other clip stays at its last key, 2.
    for (const auto& [clip, expected] : {std::pair{pulse, 1.5f}, std::pair{once, 2.0f}})
    {
        auto controller = AnimatorControllerBuilder("c").Layer("Base").State("S").Clip(clip).Build();
        // A new machine for each clip starts again from time 0, so the six updates mean the same
        // in both rounds.
        AnimatorStateMachine machine(controller);
        for (int i = 0; i < 6; ++i) // 0.75 s: half way through the second pass
        {
            Step(controller, machine);
        }
        std::vector<PoseValue> pose;
        machine.SamplePose(pose);
        EXPECT_FLOAT_EQ(ValueOf(pose, "", AnimatedProperty::LocalScaleX), expected) << "loop " << clip.Loop;
    }
}
