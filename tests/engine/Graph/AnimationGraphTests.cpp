/*
 * Tests a graph runner that answers a start event raised on its object with a finish event some
 * frames later, and the event bus that carries both. A start goes over the object's hook on the
 * bus to the runner, the driver's ticks count the wait down, and the finish returns over the same
 * hook with the animation's name as its argument. The remaining tests pin down what handlers may
 * do to the bus while an event runs, and the type checks on event arguments and object variables.
 */
#include "engine/Graph/CustomEvent.h"
#include "engine/Graph/GraphRunner.h"
#include "engine/Graph/ObjectVariables.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine::Graph;
using Engine::Animation::AnimationDriver;

namespace
{
// An eighth of a second is exact in binary, so two frames make exactly 0.25 s and the frame counts
// below do not depend on rounding.
constexpr float Frame = 0.125f;

// A popup with a graph that plays "PopupShow" (0.25 s) and "PopupHide" (no duration), and a
// record of the finish events raised on it.
struct Popup
{
    EventBus bus; // bus and driver outlive the scene's components
    AnimationDriver driver;
    Engine::Scene::Scene scene;
    // A reference into the scene, like the runner below, so the scene has to be declared before
    // both.
    Engine::Scene::GameObject& object = scene.CreateObject("LevelCompleted");
    GraphRunner& runner = object.AddComponent<GraphRunner>(
        bus, driver, std::vector<GraphAnimation>{{"PopupShow", 0.25f}, {"PopupHide", 0.0f}});
    std::vector<std::string> finished;
    // Captures this, so a Popup must stay where it was built. Being the last member, it is
    // destroyed first and stops listening before the record and the bus go.
    Lifetime::Subscription listening = bus.Subscribe(CustomHookOf(object),
                                                     [this](const CustomEventArgs& args)
                                                     {
                                                         // Start events arrive on the same hook, so they have
                                                         // to be filtered out by name.
                                                         if (args.Name == AnimationGraph::FinishedEvent)
                                                         {
                                                             const auto* name = args.Argument<std::string>(0);
                                                             // Argument returns null when the value is missing or
                                                             // of another type; the "?" keeps such a finish
                                                             // visible in the record.
                                                             finished.push_back(name ? *name : "?");
                                                         }
                                                     });

    // Frames run until the finish of name is heard, or -1.
    int FramesUntilFinished(const std::string& name, int limit = 32)
    {
        for (int frame = 1; frame <= limit; ++frame)
        {
            // Advances before looking, so the smallest result is 1. The record is not cleared, so
            // a finish heard before the call also gives 1.
            driver.Advance(Frame, Frame);
            if (std::find(finished.begin(), finished.end(), name) != finished.end())
            {
                return frame;
            }
        }
        return -1;
    }
};

struct FinishCase
{
    const char* Name;
    const char* Start;
    // Expected count from the raising call to the finish, with -1 for a start that is never
    // answered.
    int Frames;
};

class GraphFinishTiming : public testing::TestWithParam<FinishCase>
{
};
} // namespace

TEST_P(GraphFinishTiming, StartEventIsAnsweredByItsFinishAFrameOrMoreLater)
{
    Popup popup;
    TriggerCustomEvent(popup.bus, popup.object, GetParam().Start);
    EXPECT_TRUE(popup.finished.empty()) << "never within the raising call";
    // The first tick only begins the wait. "PopupHide" ends on the tick after it, frame 2;
    // "PopupShow" needs 0.25 / 0.125 = 2 more, frame 3; "PopupSpin" is not among the runner's
    // animations and gives -1.
    EXPECT_EQ(popup.FramesUntilFinished(GetParam().Start), GetParam().Frames);
}

// The duration counts from the first frame after the start: 0.25 s is two frames after it.
INSTANTIATE_TEST_SUITE_P(Animations, GraphFinishTiming,
                         testing::Values(FinishCase{"NoDuration", "PopupHide", 2},
                                         FinishCase{"Timed", "PopupShow", 3},
                                         FinishCase{"UnknownEvent", "PopupSpin", -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AnimationGraph, EachAnimationFinishesUnderItsOwnNameOnlyForItsObject)
{
    Popup popup;
    auto& other = popup.scene.CreateObject("Other");
    TriggerCustomEvent(popup.bus, other, "PopupHide"); // raised on another object: not heard
    TriggerCustomEvent(popup.bus, popup.object, "PopupShow");
    TriggerCustomEvent(popup.bus, popup.object, "PopupHide");
    EXPECT_EQ(popup.FramesUntilFinished("PopupShow"), 3);
    // "PopupHide" was started second but is done in frame 2, one before "PopupShow", so finishes
    // come in order of time and not of start.
    EXPECT_EQ(popup.finished, (std::vector<std::string>{"PopupHide", "PopupShow"}));
}

TEST(AnimationGraph, TheRunnerNeedsFramesOnlyForItsWaitingAnimations)
{
    Popup popup;
    EXPECT_EQ(popup.driver.SecondsUntilChange(1.0), Engine::Animation::IAnimated::Still) << "nothing waits";
    TriggerCustomEvent(popup.bus, popup.object, "PopupShow");
    EXPECT_EQ(popup.driver.SecondsUntilChange(1.0), 0.0) << "its wait starts with the next tick";
    // This tick starts the wait without using any of it up: its own 0.125 s is not deducted, and
    // the full 0.25 s is still to go.
    popup.driver.Advance(Frame, Frame);
    EXPECT_DOUBLE_EQ(popup.driver.SecondsUntilChange(1.0), 0.25);
    // One frame that long, as the loop runs when nothing else is due, finishes it.
    popup.driver.Advance(0.25f, 0.25f);
    EXPECT_EQ(popup.finished, (std::vector<std::string>{"PopupShow"}));
    EXPECT_EQ(popup.driver.SecondsUntilChange(1.0), Engine::Animation::IAnimated::Still);
}

TEST(AnimationGraph, ARepeatedStartRestartsTheWait)
{
    Popup popup;
    TriggerCustomEvent(popup.bus, popup.object, "PopupShow");
    popup.driver.Advance(Frame, Frame);
    popup.driver.Advance(Frame, Frame);
    TriggerCustomEvent(popup.bus, popup.object, "PopupShow");
    // The two ticks before had left 0.125 s of the first wait, so without a restart this would be
    // 1. The first start also gets no finish of its own, hence the single entry.
    EXPECT_EQ(popup.FramesUntilFinished("PopupShow"), 3);
    EXPECT_EQ(popup.finished.size(), 1u);
}

TEST(AnimationGraph, DeactivationDropsWaitingAnimationsAndStopsListening)
{
    Popup popup;
    TriggerCustomEvent(popup.bus, popup.object, "PopupShow");
    popup.driver.Advance(Frame, Frame);
    popup.object.SetActive(false);
    EXPECT_EQ(popup.bus.HandlerCount(CustomHookOf(popup.object)), 1u) << "only the test's listener is left";
    // Raised while the object is inactive, so the runner does not hear it, and it is not made up
    // for on reactivation.
    TriggerCustomEvent(popup.bus, popup.object, "PopupHide");
    popup.object.SetActive(true);
    // Eight frames are a full second, well past the three that "PopupShow" needs, so the wait was
    // dropped and not merely paused.
    EXPECT_EQ(popup.FramesUntilFinished("PopupShow", 8), -1);
    EXPECT_TRUE(popup.finished.empty());
    ASSERT_NE(popup.runner.Graph(), nullptr);
    EXPECT_TRUE(popup.runner.Graph()->Playing().empty());
}

TEST(AnimationGraph, AListenerMayStartTheNextAnimationFromTheFinish)
{
    Popup popup;
    auto chain = popup.bus.Subscribe(CustomHookOf(popup.object),
                                     [&popup](const CustomEventArgs& args)
                                     {
                                         const auto* name = args.Argument<std::string>(0);
                                         // This handler hears the start events too, which carry no
                                         // name argument, so the null check must come before the
                                         // comparison.
                                         if (args.Name == AnimationGraph::FinishedEvent && name &&
                                             *name == "PopupShow")
                                         {
                                             TriggerCustomEvent(popup.bus, popup.object, "PopupHide");
                                         }
                                     });
    TriggerCustomEvent(popup.bus, popup.object, "PopupShow");
    // Three frames for "PopupShow" plus two for "PopupHide". The start raised inside the finish is
    // first ticked in the next frame, not in the one still running.
    EXPECT_EQ(popup.FramesUntilFinished("PopupHide"), 5);
}

TEST(EventBus, HandlersMayUnregisterThemselvesAndNewOnesHearTheNextEvent)
{
    EventBus bus;
    const EventHook hook{"Custom", nullptr};
    std::vector<std::string> heard;
    // Declared ahead of the registration so that the handler can capture it by reference; it holds
    // the real id by the time an event runs.
    EventBus::HandlerId first = 0;
    first = bus.Register(hook,
                         [&](const CustomEventArgs& args)
                         {
                             heard.push_back("first " + args.Name);
                             bus.Unregister(hook, first);
                             // Registered during event A, so it first hears B. The second handler
                             // still gets A although the one before it was removed in mid-pass.
                             bus.Register(hook, [&](const CustomEventArgs& a)
                                          { heard.push_back("late " + a.Name); });
                         });
    EventBus::HandlerId second =
        bus.Register(hook, [&](const CustomEventArgs& args) { heard.push_back("second " + args.Name); });
    bus.Trigger(hook, {"A", {}});
    EXPECT_TRUE(bus.Unregister(hook, second));
    EXPECT_FALSE(bus.Unregister(hook, second)) << "already gone";
    bus.Trigger(hook, {"B", {}});
    EXPECT_EQ(heard, (std::vector<std::string>{"first A", "second A", "late B"}));
}

TEST(EventBus, AHandlerUnregisteredByAnEarlierOneIsNotCalled)
{
    EventBus bus;
    const EventHook hook{"Custom", nullptr};
    int calls = 0;
    EventBus::HandlerId victim = 0;
    // Reads the id through the reference when called. At this point it is still 0, and the next
    // line fills it in before the event is triggered.
    bus.Register(hook, [&](const CustomEventArgs&) { bus.Unregister(hook, victim); });
    victim = bus.Register(hook, [&](const CustomEventArgs&) { ++calls; });
    bus.Trigger(hook, {"A", {}});
    EXPECT_EQ(calls, 0);
}

TEST(EventBus, HandlersKeepTheirOwnStateFromEventToEvent)
{
    EventBus bus;
    const EventHook hook{"Custom", nullptr};
    std::vector<std::string> heard;
    // The counter lives inside the handler itself. Calling a fresh copy for every event would give
    // "A1", "B1" instead of "A1", "B2".
    bus.Register(hook, [&heard, count = 0](const CustomEventArgs& args) mutable
                 { heard.push_back(args.Name + std::to_string(++count)); });
    bus.Trigger(hook, {"A", {}});
    bus.Trigger(hook, {"B", {}});
    EXPECT_EQ(heard, (std::vector<std::string>{"A1", "B2"}));
}

TEST(EventBus, LastHandlerMayUnregisterTheOnlyOneLeftWhileTheEventRuns)
{
    EventBus bus;
    const EventHook hook{"Custom", nullptr};
    std::vector<std::string> heard;
    EventBus::HandlerId only = 0;
    only = bus.Register(hook,
                        [&](const CustomEventArgs& args)
                        {
                            // The handler goes on using its captures after removing itself, so the
                            // bus must keep it alive until the call returns.
                            EXPECT_TRUE(bus.Unregister(hook, only));
                            heard.push_back("only " + args.Name);
                        });
    bus.Trigger(hook, {"A", {}});
    bus.Trigger(hook, {"B", {}});
    EXPECT_EQ(heard, (std::vector<std::string>{"only A"}));
    EXPECT_EQ(bus.HandlerCount(hook), 0u);
}

TEST(CustomEventArgs, ArgumentIsTypedAndBounded)
{
    const CustomEventArgs args{"AnimationFinished", {std::any(std::string("Show")), std::any(3)}};
    ASSERT_NE(args.Argument<std::string>(0), nullptr);
    EXPECT_EQ(*args.Argument<std::string>(0), "Show");
    // The type has to match what was stored: a string asked for as an int gives null, not a
    // conversion or an exception. An index past the end gives null as well.
    EXPECT_EQ(args.Argument<int>(0), nullptr) << "another type";
    EXPECT_EQ(*args.Argument<int>(1), 3);
    EXPECT_EQ(args.Argument<int>(2), nullptr) << "no such argument";
}

TEST(ObjectVariables, ReadByNameWithTheirTypeChecked)
{
    Engine::Scene::Scene scene;
    auto& object = scene.CreateObject("Popup");
    // Of throws as long as the object has no ObjectVariables component; it does not add one.
    EXPECT_THROW(ObjectVariables::Of(object), GraphVariableError);
    auto& values = object.AddComponent<ObjectVariables>().Values();
    values.Set("Show", std::string("PopupShow"));
    values.Set("Count", 3);

    EXPECT_EQ(ObjectVariables::Of(object).Get<std::string>("Show"), "PopupShow");
    EXPECT_FLOAT_EQ(ObjectVariables::Of(object).Get<float>("Count"), 3.0f) << "numbers convert";
    EXPECT_THROW((void)values.Get<std::string>("Hide"), GraphVariableError);
    // Conversion is only between numbers: the int 3 can be read as a float above, but not as a
    // string, nor a string as an int. A name that was never set throws too.
    EXPECT_THROW((void)values.Get<std::string>("Count"), GraphVariableError);
    EXPECT_THROW((void)values.Get<int>("Show"), GraphVariableError);
}
