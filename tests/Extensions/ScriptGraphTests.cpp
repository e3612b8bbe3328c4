/*
 * Exercises triggering graph events by name or through an object variable, and waiting for the
 * matching animation to finish. Popup builds a complete object with its own bus and driver, and
 * time moves only when Step advances the driver. Waits hook into the event bus, so the tests
 * compare handler counts before and after to see that each hook is removed. The last test covers
 * how event arguments are unpacked into typed values.
 */
#include "Extensions/ScriptGraph/GraphEventArgsExtensions.h"
#include "Extensions/ScriptGraph/ScriptGraphExtensions.h"
#include "engine/Graph/CustomEvent.h"
#include "engine/Graph/GraphRunner.h"
#include "engine/Graph/ObjectVariables.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/CancellationTokenSource.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace Extensions::ScriptGraph;
using namespace Engine::Graph;

namespace
{
// A power of two, so steps add up exactly: two of them make the 0.25 s of "PopupShow".
constexpr float Frame = 0.125f;

// The level-completed popup's graph: "PopupShow" takes 0.25 s, "PopupHide" ends on the next tick;
// the object variables "Show" and "Hide" name them.
struct Popup
{
    // Bus, driver and scene are declared before the members whose initializers use them, because
    // members are initialized in declaration order.
    EventBus bus;
    Engine::Animation::AnimationDriver driver;
    Engine::Scene::Scene scene;
    Engine::Scene::GameObject& object = scene.CreateObject("LevelCompleted");
    GraphRunner& runner = object.AddComponent<GraphRunner>(
        bus, driver, std::vector<GraphAnimation>{{"PopupShow", 0.25f}, {"PopupHide", 0.0f}});
    ObjectVariables& variables = object.AddComponent<ObjectVariables>();

    Popup()
    {
        variables.Values().Set("Show", std::string("PopupShow"));
        variables.Values().Set("Hide", std::string("PopupHide"));
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            driver.Advance(Frame, Frame);
        }
    }

    // Handlers registered on the hook of this object. Tests compare it with a baseline and do not
    // assume zero.
    std::size_t Handlers() const { return bus.HandlerCount(CustomHookOf(object)); }
};

TEST(ScriptGraphTests, EachWaitEndsOnlyWithTheFinishOfItsOwnAnimation)
{
    Popup popup;
    const auto baseline = popup.Handlers();
    auto shown = ScriptGraphExtensions::TriggerVariableOnAnimationFinished(popup.runner, "Show", {});
    auto hidden = ScriptGraphExtensions::OnAnimationFinished(popup.runner, "PopupHide", {});
    // Finish events for other names and ones without a text argument are ignored.
    ScriptGraphExtensions::Trigger(popup.runner, ScriptGraphExtensions::AnimationFinishedEvent,
                                   {std::any(3)});
    ScriptGraphExtensions::Trigger(popup.runner, ScriptGraphExtensions::AnimationFinishedEvent);
    ScriptGraphExtensions::Trigger(popup.runner, "Other", {std::any(std::string("PopupShow"))});
    EXPECT_FALSE(shown.IsCompleted());

    // Four steps make 0.5 s, more than the 0.25 s needed. The wait for "PopupHide" sees that
    // finish event too and must ignore it.
    popup.Step(4);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(hidden.IsCompleted());

    ScriptGraphExtensions::TriggerVariable(popup.runner, "Hide");
    popup.Step(2);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_EQ(popup.Handlers(), baseline);
}

TEST(ScriptGraphTests, CancellingTheTokenEndsTheWaitSuccessfullyAndUnhooksIt)
{
    Popup popup;
    const auto baseline = popup.Handlers();
    Async::CancellationTokenSource source;
    auto shown =
        ScriptGraphExtensions::TriggerVariableOnAnimationFinished(popup.runner, "Show", source.Token());
    // Only 0.125 s of 0.25 s has passed, so the animation is still running when the token is
    // cancelled.
    popup.Step();
    source.Cancel();
    // Cancelling ends the wait as a success, so a caller that must know the difference has to look
    // at its token.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(popup.Handlers(), baseline);
    popup.Step(4); // the late finish finds nobody waiting
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

// The event is raised even though the token is already cancelled, so the animation starts and only
// the waiting is skipped.
TEST(ScriptGraphTests, AnAlreadyCancelledTokenStillRaisesTheEventAndEndsAtOnce)
{
    Popup popup;
    const auto baseline = popup.Handlers();
    Async::CancellationTokenSource source;
    source.Cancel();
    auto shown =
        ScriptGraphExtensions::TriggerVariableOnAnimationFinished(popup.runner, "Show", source.Token());
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(popup.runner.Graph()->Playing(), (std::vector<std::string>{"PopupShow"}));
    EXPECT_EQ(popup.Handlers(), baseline);
}

// Trigger names must be stored as text. "Count" holds an int, so it is refused as an event name
// but can still be read with GetVariable<int>.
TEST(ScriptGraphTests, AMissingOrNonTextVariableIsAnError)
{
    Popup popup;
    popup.variables.Values().Set("Count", 3);
    EXPECT_THROW(ScriptGraphExtensions::TriggerVariableOnAnimationFinished(popup.runner, "Missing", {}),
                 GraphVariableError);
    EXPECT_THROW(ScriptGraphExtensions::TriggerVariable(popup.runner, "Count"), GraphVariableError);
    EXPECT_EQ(ScriptGraphExtensions::GetVariable<int>(popup.runner, "Count"), 3);
}

// The return value says only whether enough arguments were present. A wrong type still gives true
// and leaves the default, so callers cannot take true as proof of a usable value.
TEST(GraphEventArgsTests, TryGetCountsArgumentsAndDefaultsMismatchedTypes)
{
    std::string text = "before";
    EXPECT_FALSE(GraphEventArgsExtensions::TryGet(CustomEventArgs{"E", {}}, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(GraphEventArgsExtensions::TryGet(CustomEventArgs{"E", {std::any(5)}}, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(
        GraphEventArgsExtensions::TryGet(CustomEventArgs{"E", {std::any(std::string("Show"))}}, text));
    EXPECT_EQ(text, "Show");

    std::pair<std::string, int> pair{"x", 1};
    EXPECT_FALSE(GraphEventArgsExtensions::TryGet(CustomEventArgs{"E", {std::any(std::string("a"))}}, pair));
    // One argument for two slots fails as a whole: even the matching "a" is not stored, and both
    // parts are reset.
    EXPECT_EQ(pair, (std::pair<std::string, int>{"", 0}));
    EXPECT_TRUE(GraphEventArgsExtensions::TryGet(
        CustomEventArgs{"E", {std::any(std::string("a")), std::any(2.0)}}, pair));
    // The double 2.0 is not converted to int, so the second part becomes 0.
    EXPECT_EQ(pair, (std::pair<std::string, int>{"a", 0}));
}
} // namespace
