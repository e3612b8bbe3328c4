/*
 * Checks the button view's animator flags, its three ways of reporting a click and the timing of
 * its glint. The fixture tests use a minimal controller, so they see only the flags and clicks.
 * The last test builds its own objects and loads the controller from the assets, because it
 * measures real motion frame by frame. Clicks come either from a tap through the kit's input or
 * from Click on the button itself.
 */
#include "Game/UI/ButtonView.h"
#include "engine/Animation/Animator.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "support/UiTestKit.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace Vantrel::Game::UI
{
namespace
{
// The only state has no transitions, so setting a flag changes nothing but the flag. Show starts
// as true and Glint is given no default.
constexpr const char* Controller = R"({
  "name": "Button",
  "parameters": [ { "name": "Show", "type": "Bool", "default": true }, { "name": "Glint", "type": "Bool" } ],
  "layers": [ { "name": "Base", "default": "Idle", "states": [ { "name": "Idle" } ] } ]
})";

class ButtonViewTests : public ::testing::Test
{
  protected:
    ButtonViewTests()
    {
        Engine::Scene::GameObject& object = kit.Panel("Button", {1.0f, 1.0f});
        object.AddComponent<Engine::UI::Image>();
        button = &object.AddComponent<Engine::UI::Button>();
        animator = &object.AddComponent<Engine::Animation::Animator>(kit.Animation);
        animator->SetController(TestSupport::UiTestKit::Controller(Controller));
        // Built without arguments, the view takes its parts from its own object, so the button and
        // the animator are added before it.
        view = &object.AddComponent<ButtonView>();
    }

    // Reads the stream until it ends and stores each value. The stream is taken by value, so it
    // lives in the coroutine for as long as the reading goes on; the list is only pointed to and
    // must outlive the task.
    static Async::Task<> Collect(Async::AsyncStream<int> clicks, std::vector<int>* seen)
    {
        auto reader = clicks.GetReader();
        while (co_await reader.MoveNext())
        {
            seen->push_back(reader.Current());
        }
    }

    TestSupport::UiTestKit kit;
    Engine::UI::Button* button = nullptr;
    Engine::Animation::Animator* animator = nullptr;
    ButtonView* view = nullptr;
};

TEST_F(ButtonViewTests, ShowHideAndGlintDriveTheAnimatorsBools)
{
    // Hide comes first because Show is true from the start; the other way round, the first check
    // would pass without any change.
    view->Hide();
    EXPECT_FALSE(animator->GetBool("Show"));
    view->Show();
    EXPECT_TRUE(animator->GetBool("Show"));
    view->Glint(true);
    EXPECT_TRUE(animator->GetBool("Glint"));
    view->Glint(false);
    EXPECT_FALSE(animator->GetBool("Glint"));
    EXPECT_EQ(&view->Button(), button) << "the parts come from the view's own object";
}

TEST_F(ButtonViewTests, ADisabledButtonTakesNoClicks)
{
    int clicks = 0;
    auto subscription = view->OnClick([&clicks] { ++clicks; });
    view->Disable(true);
    EXPECT_FALSE(button->Interactable());
    kit.Tap({0.0f, 0.0f});
    EXPECT_EQ(clicks, 0);
    view->Disable(false);
    kit.Tap({0.0f, 0.0f});
    // One click, not two: the tap made while the button was disabled is dropped, not delivered
    // later.
    EXPECT_EQ(clicks, 1);
    subscription->Dispose();
    kit.Tap({0.0f, 0.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonViewTests, TheNextClickIsAwaitedAndEndsCancelledWithItsToken)
{
    // The explicit token type picks the overload that returns a task, not the one that takes a
    // handler.
    Async::Task<> next = view->OnClick(Async::CancellationToken{});
    button->Click();
    EXPECT_TRUE(next.IsCompletedSuccessfully());

    Async::CancellationTokenSource source;
    Async::Task<> cancelled = view->OnClick(source.Token());
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(ButtonViewTests, TheClickStreamCountsClicksAndEndsWithItsToken)
{
    Async::CancellationTokenSource source;
    std::vector<int> seen;
    Async::Task<> reading = Collect(view->OnClickEnumerable(source.Token()), &seen);
    button->Click();
    button->Click();
    // The stream yields a running count, so two clicks give 1 and 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    source.Cancel();
    // Only the end of the reading is checked here, not whether it ended as a success or as
    // cancelled.
    EXPECT_TRUE(reading.IsCompleted());
    button->Click();
    EXPECT_EQ(seen.size(), 2u);
}
// The game's own button controller: a glint is a short sweep that stays inside the button, then a
// pause in which the animator asks for no frame.
TEST(ButtonViewGlint, IsAShortSweepInsideTheButtonThenAPauseWithoutFrames)
{
    TestSupport::UiTestKit kit;
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/assets/Resources/Animators/ButtonView.json");
    const std::string json{std::istreambuf_iterator<char>(file), {}};
    Engine::Scene::GameObject& object = kit.Panel("Button", {2.0f, 1.0f});
    Engine::Scene::GameObject& content = kit.Panel("Content", {2.0f, 1.0f}, {}, &object);
    Engine::Scene::GameObject& track = kit.Panel("GlintTrack", {1.0f, 1.0f}, {}, &content);
    Engine::Scene::GameObject& glint = kit.Panel("Glint", {0.16f, 0.9f}, {}, &track);
    // The glint starts hidden, so any frame that finds it active was caused by the controller.
    glint.SetActive(false);
    auto& button = object.AddComponent<Engine::UI::Button>();
    auto& animator = object.AddComponent<Engine::Animation::Animator>(kit.Animation);
    animator.SetController(TestSupport::UiTestKit::Controller(json));
    auto& view = object.AddComponent<ButtonView>(&button, &animator);
    // A few frames let the animator settle, so the value read next belongs to its resting state.
    kit.Frames(5);
    EXPECT_EQ(animator.SecondsUntilChange(), Engine::Animation::IAnimated::Still) << "at rest";

    view.Glint(true);
    int sweepFrames = 0;
    float widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        kit.Frames();
        if (glint.ActiveSelf())
        {
            ++sweepFrames;
            // Keeps the largest distance from the track's centre on either side, so the direction
            // of the sweep does not matter.
            widest = std::max(widest, std::fabs(glint.GetTransform().LocalPosition().x));
        }
    }
    EXPECT_GT(sweepFrames, 5);
    EXPECT_LE(sweepFrames, 30) << "half a second at most";
    EXPECT_GT(widest, 0.2f) << "it sweeps";
    // The glint is 0.16 wide, so 0.08 is half of it, and the track reaches 0.5 from its centre.
    // The glint's centre may therefore move at most 0.42 to either side.
    EXPECT_LE(widest + 0.08f, 0.5f) << "within the button";
    EXPECT_GT(animator.SecondsUntilChange(), 1.5) << "then it rests";

    // One second has been watched already, so this leads to 2.8 s, and the 30 frames after it run
    // to 3.3 s. The sweep due at 3 s falls in between.
    kit.Seconds(1.8); // a sweep every 3 s
    bool again = false;
    for (int frame = 0; frame < 30; ++frame)
    {
        kit.Frames();
        again = again || glint.ActiveSelf();
    }
    EXPECT_TRUE(again) << "and sweeps again";

    view.Glint(false);
    // Switching off must hide the glint within two frames, even if a sweep is under way.
    kit.Frames(2);
    EXPECT_FALSE(glint.ActiveSelf());
    EXPECT_EQ(animator.SecondsUntilChange(), Engine::Animation::IAnimated::Still);
}
} // namespace
} // namespace Vantrel::Game::UI
