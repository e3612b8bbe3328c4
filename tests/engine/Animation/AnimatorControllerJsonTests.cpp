/*
 * Reads a controller from JSON, compiles it and runs it, then checks how the reader refuses text
 * with one wrong member. Both tests start from the same PopupText: the first uses it as it stands,
 * the second parses it again for each case and replaces a single value. The registry made here
 * supplies the one behaviour type that the text names. Errors are compared by part of their
 * message, which in most cases holds the path of the bad member.
 */
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Animation/AnimatorStateMachine.h"
#include "support/EventLog.h"

#include <gtest/gtest.h>

using namespace Engine::Animation;
using Json = nlohmann::json;

namespace
{
// Keeps the text it was built with, so that a test can see that the behaviour's JSON settings
// reached the factory.
class Marker : public StateMachineBehaviour
{
  public:
    explicit Marker(std::string identifier) : Identifier(std::move(identifier)) {}
    std::string Identifier;
};

StateMachineBehaviourRegistry Registry()
{
    StateMachineBehaviourRegistry registry;
    // The factory receives the behaviour's JSON object; `at` throws when "identifier" is missing,
    // so a behaviour without it cannot be made silently.
    registry.Register("Marker", [](const Json& settings)
                      { return std::make_unique<Marker>(settings.at("identifier").get<std::string>()); });
    return registry;
}

// Shown is listed first though Hidden is the default, so state 0 is Shown and state 1 is Hidden.
// The malformed cases address members by position, so reordering parameters, states, curves or
// transitions changes what they replace.
const char* PopupText = R"({
  "name": "Popup",
  "parameters": [ { "name": "Show", "type": "Bool" }, { "name": "Page", "type": "Int", "default": 2 } ],
  "layers": [ {
    "name": "Base", "default": "Hidden",
    "states": [
      { "name": "Shown", "tag": "Open", "behaviours": [ { "type": "Marker", "identifier": "Show" } ],
        "clip": { "duration": 0.5, "curves": [
          { "path": "Title", "property": "Alpha", "keys": [[0, 0], [0.5, 1]] },
          { "path": "Title", "property": "Active", "keys": [[0, 1]] } ] } },
      { "name": "Hidden", "length": 0.25 } ],
    "transitions": [
      { "from": "Hidden", "to": "Shown", "conditions": [ { "parameter": "Show", "mode": "If" } ], "duration": 0.25 },
      { "from": "Shown", "to": "Hidden", "conditions": [ { "parameter": "Show", "mode": "IfNot" } ], "exitTime": 1 } ]
  } ]
})";
} // namespace

TEST(AnimatorControllerJson, ReadsAControllerThatRuns)
{
    const auto controller =
        AnimatorController::Compile(ReadAnimatorController(Json::parse(PopupText), Registry()));
    ASSERT_EQ(controller.Layers().size(), 1u);
    const auto& layer = controller.Layers()[0];
    // The default is given by name and must become index 1; taking the first listed state would
    // give Shown.
    EXPECT_EQ(layer.States[static_cast<std::size_t>(layer.DefaultState)].Name, "Hidden");
    EXPECT_FLOAT_EQ(layer.States[1].Length, 0.25f);
    ASSERT_EQ(layer.States[0].Behaviours.size(), 1u);
    // The compiled state holds factories, so calling one makes a behaviour instance; the reference
    // cast below throws if it is of another type.
    auto behaviour = layer.States[0].Behaviours[0]();
    EXPECT_EQ(dynamic_cast<Marker&>(*behaviour).Identifier, "Show");
    const auto& curves = layer.States[0].Clip->Curves;
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1].Curve.Interpolation(), CurveInterpolation::Stepped)
        << "the active flag steps by default";
    // Only the second transition has an "exitTime" member; its absence must leave the first one
    // ruled by its condition alone.
    EXPECT_TRUE(layer.Transitions[1].HasExitTime);
    EXPECT_FALSE(layer.Transitions[0].HasExitTime);

    AnimatorStateMachine machine(controller);
    EXPECT_EQ(machine.Parameters().GetInteger(StringToHash("Page")), 2);
    // Show is set before the first update, so that one update enters Hidden and also starts the
    // cross-fade. The fade lasts 0.25 s, so Hidden has not exited yet and Shown is still the next
    // state.
    machine.Parameters().SetBool(StringToHash("Show"), true);
    std::vector<StateEvent> events;
    machine.Update(0.125f, events);
    EXPECT_EQ(Engine::Animation::Testing::Describe(controller, events),
              (std::vector<std::string>{"Enter Hidden", "Enter Shown"}));
    EXPECT_TRUE(machine.NextStateInfo(0).IsTag("Open"));
}

struct MalformedCase
{
    const char* Name;
    const char* Pointer; // member replaced, as a JSON pointer
    const char* Value;   // its new value, as JSON text
    const char* Message; // part of the error
};

class AnimatorControllerJsonMalformed : public testing::TestWithParam<MalformedCase>
{
};

TEST_P(AnimatorControllerJsonMalformed, RefusesWithTheMemberNamed)
{
    auto data = Json::parse(PopupText);
    // Indexing by a pointer that names no member adds one instead of failing, so a mistyped path
    // shows up only as a read that wrongly succeeds or a message that differs.
    data[Json::json_pointer(GetParam().Pointer)] = Json::parse(GetParam().Value);
    try
    {
        (void)ReadAnimatorController(data, Registry());
        FAIL() << "read";
    }
    catch (const AnimatorControllerError& error)
    {
        EXPECT_NE(std::string(error.what()).find(GetParam().Message), std::string::npos) << error.what();
    }
}

// Values are parsed as JSON, so text needs its own quotes inside the literal. ClipWithoutDuration
// sets the member to null; it does not remove it.
INSTANTIATE_TEST_SUITE_P(
    Members, AnimatorControllerJsonMalformed,
    testing::Values(MalformedCase{"NameNotText", "/name", "3", "$.name: must be text"},
                    MalformedCase{"UnknownParameterType", "/parameters/0/type", "\"Colour\"",
                                  "$.parameters[0].type: unknown value"},
                    MalformedCase{"LayersNotArray", "/layers", "{}", "$.layers: must be an array"},
                    MalformedCase{"UnknownBehaviour", "/layers/0/states/0/behaviours/0/type", "\"Nope\"",
                                  "no state behaviour type 'Nope'"},
                    MalformedCase{"UnknownProperty", "/layers/0/states/0/clip/curves/0/property",
                                  "\"Colour\"",
                                  "$.layers[0].states[0].clip.curves[0].property: unknown property"},
                    MalformedCase{"BadKey", "/layers/0/states/0/clip/curves/0/keys", "[[0]]",
                                  "each key must be [time, value]"},
                    MalformedCase{"ClipWithoutDuration", "/layers/0/states/0/clip/duration", "null",
                                  "clip.duration: must be"},
                    MalformedCase{"UnknownMode", "/layers/0/transitions/0/conditions/0/mode", "\"Maybe\"",
                                  "$.layers[0].transitions[0].conditions[0].mode: unknown value"},
                    MalformedCase{"WrongTypeDuration", "/layers/0/transitions/0/duration", "\"long\"",
                                  "$.layers[0].transitions[0].duration: has the wrong type"}),
    [](const auto& info) { return std::string(info.param.Name); });
