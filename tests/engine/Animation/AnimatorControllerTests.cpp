/*
 * Checks the rules applied when a controller is built, and the parameter store and name hash that
 * work with the result. Faults in a finished definition appear as AnimatorControllerError from
 * Build, while calls made in an impossible order throw std::logic_error from the builder call
 * itself. A built controller then gives AnimatorParameters its names, types and defaults, and
 * values are reached through the hash of the name.
 */
#include "engine/Animation/AnimatorControllerBuilder.h"
#include "engine/Animation/AnimatorParameters.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Engine::Animation;

namespace
{
// One broken definition: Build describes it on a builder that the test supplies, and the test then
// compiles it.
struct InvalidCase
{
    const char* Name;
    std::function<void(AnimatorControllerBuilder&)> Build;
    const char* Message; // part of the error text
};

class AnimatorControllerInvalid : public testing::TestWithParam<InvalidCase>
{
};
} // namespace

// The definition is described outside the try block, so an error thrown while describing it fails
// the test; the refusal has to come from the builder's Build.
TEST_P(AnimatorControllerInvalid, CompileRefusesWithAClearError)
{
    AnimatorControllerBuilder builder("Popup");
    GetParam().Build(builder);
    try
    {
        (void)builder.Build();
        FAIL() << "compiled";
    }
    catch (const AnimatorControllerError& error)
    {
        EXPECT_NE(std::string(error.what()).find(GetParam().Message), std::string::npos) << error.what();
        // The controller's own name must be in the text as well, so that an error tells which
        // controller is at fault.
        EXPECT_NE(std::string(error.what()).find("Popup"), std::string::npos) << error.what();
    }
}

// Each definition breaks one rule and meets the others that could hide it. NegativeDuration has an
// exit time, for example, or it could be refused as a transition that is never due; UnknownTarget
// declares Go, so only state B is missing.
INSTANTIATE_TEST_SUITE_P(
    Definitions, AnimatorControllerInvalid,
    testing::Values(
        InvalidCase{"NoLayers", [](auto& b) { b.Bool("Show"); }, "has no layers"},
        InvalidCase{"LayerWithoutStates", [](auto& b) { b.Layer("Base"); }, "has no states"},
        InvalidCase{"DuplicateParameter",
                    [](auto& b) { b.Bool("Show").Trigger("Show").Layer("L").State("A"); },
                    "two parameters are named 'Show'"},
        InvalidCase{"DuplicateState", [](auto& b) { b.Layer("L").State("A").State("A"); },
                    "two states are named 'A'"},
        InvalidCase{"UnknownDefault", [](auto& b) { b.Layer("L").State("A").DefaultState("B"); },
                    "no state 'B'"},
        InvalidCase{"UnknownTarget",
                    [](auto& b) { b.Bool("Go").Layer("L").State("A").Transition("A", "B").When("Go"); },
                    "no state 'B'"},
        InvalidCase{"UnknownParameter",
                    [](auto& b) { b.Layer("L").State("A").State("B").Transition("A", "B").When("Go"); },
                    "no parameter 'Go'"},
        InvalidCase{"ConditionOfWrongType",
                    [](auto& b) {
                        // Greater compares a number with a threshold, so it is refused for a bool
                        // even though the parameter exists.
                        b.Bool("Go").Layer("L").State("A").State("B").Transition("A", "B").WhenGreater("Go",
                                                                                                       1);
                    },
                    "does not fit its type"},
        InvalidCase{"TriggerIfNot",
                    [](auto& b)
                    { b.Trigger("Go").Layer("L").State("A").State("B").Transition("A", "B").WhenNot("Go"); },
                    "does not fit its type"},
        InvalidCase{"NeverDue", [](auto& b) { b.Layer("L").State("A").State("B").Transition("A", "B"); },
                    "needs a condition or an exit time"},
        InvalidCase{"NegativeDuration",
                    [](auto& b)
                    { b.Layer("L").State("A").State("B").Transition("A", "B").ExitTime(1).Duration(-1); },
                    "must not be negative"},
        InvalidCase{"ZeroLength", [](auto& b) { b.Layer("L").State("A").Length(0); },
                    "needs a positive length"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Build is not called in these chains: the builder must throw as soon as a call has nothing to
// apply to, such as a state before any layer or a condition before any transition.
TEST(AnimatorControllerBuilder, MisuseThrowsLogicError)
{
    EXPECT_THROW(AnimatorControllerBuilder("c").State("A"), std::logic_error);
    EXPECT_THROW(AnimatorControllerBuilder("c").Layer("L").When("Go"), std::logic_error);
    EXPECT_THROW(AnimatorControllerBuilder("c").Layer("L").Behaviour(StateMachineBehaviourFactory{}),
                 std::logic_error);
    // An empty source name is not a way to say "from any state"; AnyStateTransition is the call
    // for that.
    EXPECT_THROW(AnimatorControllerBuilder("c").Layer("L").Transition("", "A"), std::logic_error);
}

TEST(AnimatorControllerBuilder, NestedMachinePathDeclaresEveryEnclosingMachine)
{
    auto controller =
        AnimatorControllerBuilder("c").Layer("Base").State("A").InMachine("Popup.Shown.Idle").Build();
    const auto& layer = controller.Layers()[0];
    // One InMachine call with three path parts gives three machines, outermost first: Popup,
    // Popup.Shown and Popup.Shown.Idle.
    ASSERT_EQ(layer.Machines.size(), 3u);
    EXPECT_EQ(layer.Machines[0].Path, "Popup");
    EXPECT_EQ(layer.Machines[2].Path, "Popup.Shown.Idle");
    // The hash covers the path with the layer's name in front, while Path leaves the layer out.
    EXPECT_EQ(layer.Machines[2].PathHash, StringToHash("Base.Popup.Shown.Idle"));
    // The state lists the machines around it as indices into the layer's Machines, from the
    // outermost to the innermost.
    EXPECT_EQ(layer.States[0].Machines, (std::vector<int>{0, 1, 2}));
}

TEST(AnimatorParameters, ValuesAreReadAndWrittenByHashAndChecked)
{
    auto controller = AnimatorControllerBuilder("c")
                          .Float("Speed", 1.5f)
                          .Int("Page", 3)
                          .Bool("Show", true)
                          .Trigger("Tap")
                          .Layer("L")
                          .State("A")
                          .Build();
    AnimatorParameters parameters(controller);
    EXPECT_FLOAT_EQ(parameters.GetFloat(StringToHash("Speed")), 1.5f);
    EXPECT_EQ(parameters.GetInteger(StringToHash("Page")), 3);
    EXPECT_TRUE(parameters.GetBool(StringToHash("Show")));
    // A trigger is declared without a default and starts unset; GetBool reads triggers as well as
    // bools.
    EXPECT_FALSE(parameters.GetBool(StringToHash("Tap")));

    parameters.SetTrigger(StringToHash("Tap"));
    EXPECT_TRUE(parameters.GetBool(StringToHash("Tap")));
    parameters.ResetTrigger(StringToHash("Tap"));
    EXPECT_FALSE(parameters.GetBool(StringToHash("Tap")));

    // An unknown hash and a type that does not match both throw. There is no conversion: an int is
    // not read as a float, and a bool cannot be set as a trigger although GetBool reads both.
    EXPECT_THROW(parameters.SetBool(StringToHash("Missing"), true), AnimatorParameterError);
    EXPECT_THROW(parameters.SetBool(StringToHash("Page"), true), AnimatorParameterError);
    EXPECT_THROW(parameters.SetTrigger(StringToHash("Show")), AnimatorParameterError);
    EXPECT_THROW((void)parameters.GetFloat(StringToHash("Page")), AnimatorParameterError);
    EXPECT_TRUE(parameters.Has(StringToHash("Tap")));
    EXPECT_FALSE(parameters.Has(StringToHash("tap"))) << "names are case-sensitive";
}

TEST(AnimatorHash, IsStableAndTellsNamesApart)
{
    // Kept in scene data and in views' constants: the value must never change.
    static_assert(StringToHash("") == static_cast<std::int32_t>(2166136261u));
    // The right side is put together at run time, so text hashed then must agree with constants
    // hashed at compile time.
    EXPECT_EQ(StringToHash("Show"), StringToHash(std::string("Sh") + "ow"));
    EXPECT_NE(StringToHash("Show"), StringToHash("Hide"));
    EXPECT_NE(StringToHash("Show"), StringToHash("show"));
}
