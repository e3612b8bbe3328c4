/*
 * Drives the game panel through its controller and reads the outcome from the three texts for
 * time, score and moves. A test builds a Match, hands its values to Setup, changes them, lets the
 * kit run frames or seconds and compares the texts. Time passes only when the kit is told to run
 * it. The score counts towards a new value instead of jumping, so a final score is read after more
 * than half a second. A Match is local to its test and goes before the fixture, so the controller
 * outlives the values it was bound to.
 */
#include "Core/DI/IInjectedComponent.h"
#include "Game/UI/GamePanel/GamePanelController.h"
#include "Game/UI/GamePanel/GamePanelView.h"
#include "Modules/ViewModule/ControllerRegistry.h"
#include "Modules/ViewModule/ViewModel.h"
#include "engine/UI/Text.h"
#include "runtime/Async/ReactiveProperty.h"
#include "support/RecordingLogger.h"
#include "support/UiTestKit.h"

#include <gtest/gtest.h>

namespace Vantrel::Game::UI::GamePanel
{
namespace
{
using std::chrono::seconds;

// A clock that is moved by hand: a test sets Value, and Time gives the read-only side of that same
// property, so the panel can watch it but not change it.
class ClockStub final : public Modules::Timer::ITimer
{
  public:
    const std::string& Id() const override { return _id; }
    Async::ReadOnlyReactiveProperty<seconds> Time() const override { return Value.AsReadOnly(); }
    void Dispose() override { Value.Dispose(); }

    Async::ReactiveProperty<seconds> Value{seconds{0}};

  private:
    std::string _id = "gameplayTimer";
};

// One match's values, as the match engine publishes them.
struct Match
{
    std::shared_ptr<ClockStub> Clock = std::make_shared<ClockStub>();
    Async::ReactiveProperty<int> Score{0};
    Async::ReactiveProperty<int> Moves{0};

    // Hands over the shared clock itself and read-only sides of the counters, so a later SetValue
    // on this match reaches the panel that was set up with it.
    GamePanelData Data() const { return {Clock, Score.AsReadOnly(), Moves.AsReadOnly()}; }
};

class GamePanelTests : public ::testing::Test
{
  protected:
    GamePanelTests()
    {
        // The bindings are complete before the injector is set, and the injector is set before the
        // first component is added, so the controller finds its logger, tweens and registry.
        container.Bind<Core::Logger::IULogger>().FromInstance(logger);
        container.Bind<Tween::TweenManager>().FromInstance(TestSupport::Borrowed(kit.Tweens));
        container.Bind<Modules::ViewModule::IControllerRegistry>().FromInstance(
            std::make_shared<Modules::ViewModule::ControllerRegistry>(
                std::make_shared<Modules::ViewModule::ViewModel>()));
        kit.Scene.SetInjector(Core::DI::MakeSceneInjector(container));
        Engine::Scene::GameObject& panel = kit.Panel("GamePanel", {8.0f, 1.0f});
        timer = &kit.Panel("Timer", {2.0f, 1.0f}, {}, &panel).AddComponent<Engine::UI::Text>();
        score = &kit.Panel("Score", {2.0f, 1.0f}, {}, &panel).AddComponent<Engine::UI::Text>();
        moves = &kit.Panel("Moves", {2.0f, 1.0f}, {}, &panel).AddComponent<Engine::UI::Text>();
        view = &panel.AddComponent<GamePanelView>(*timer, *score, *moves);
        controller = &panel.AddComponent<GamePanelController>();
    }

    // Members are destroyed in reverse order, so the container goes while the kit, whose tweens
    // were bound into it, still exists.
    TestSupport::UiTestKit kit;
    Di::DiContainer container;
    std::shared_ptr<TestSupport::RecordingLogger> logger = std::make_shared<TestSupport::RecordingLogger>();
    Engine::UI::Text* timer = nullptr;
    Engine::UI::Text* score = nullptr;
    Engine::UI::Text* moves = nullptr;
    GamePanelView* view = nullptr;
    IGamePanelController* controller = nullptr;
};

// 999 is still shown in full; 1000 and 4321 both give the capped text.
TEST_F(GamePanelTests, ShowsTheMovesAndCapsThemAt999Plus)
{
    Match match;
    controller->Setup(match.Data());
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "999+"}, {4321, "999+"}};
    for (const auto& [value, shown] : cases)
    {
        match.Moves.SetValue(value);
        kit.Frames();
        EXPECT_EQ(moves->GetText(), shown) << value;
    }
}

// 3599 is 59 * 60 + 59, the last value before the wrap. 3725 is 3600 + 125, so the hour is dropped
// and 02:05 remains.
TEST_F(GamePanelTests, TheClockShowsMinutesAndSecondsAndWrapsAtOneHour)
{
    Match match;
    controller->Setup(match.Data());
    kit.Frames();
    EXPECT_EQ(timer->GetText(), "00:00");
    const std::pair<int, const char*> cases[] = {
        {1, "00:01"}, {75, "01:15"}, {3599, "59:59"}, {3600, "00:00"}, {3725, "02:05"}};
    for (const auto& [value, shown] : cases)
    {
        match.Clock->Value.SetValue(seconds{value});
        kit.Frames();
        EXPECT_EQ(timer->GetText(), shown) << value;
    }
}

TEST_F(GamePanelTests, TheScoreCountsToEachNewValueFromWhatItShows)
{
    Match match;
    controller->Setup(match.Data());
    match.Score.SetValue(100);
    // The score needs half a second for a count, so after a quarter the text must lie strictly
    // between 0 and 100.
    kit.Seconds(0.25);
    const int halfway = std::stoi(score->GetText());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    match.Score.SetValue(40); // before the first count ends
    kit.Frames();
    // A count that began at its old goal would show a number close to 100 here. One that begins at
    // the shown number can't be above halfway on its way down to 40.
    EXPECT_LE(std::stoi(score->GetText()), halfway);
    kit.Seconds(0.6);
    EXPECT_EQ(score->GetText(), "40");
}

TEST_F(GamePanelTests, ResetEndsTheBindingsShowsZerosAndCountsTheScoreDown)
{
    Match match;
    controller->Setup(match.Data());
    match.Score.SetValue(250);
    match.Moves.SetValue(12);
    match.Clock->Value.SetValue(seconds{42});
    kit.Seconds(1.0);
    // Time and moves are checked with no frame run in between, as they are written during the
    // call, while the score is on its way from 250 to 0.
    controller->ResetPanel();
    EXPECT_EQ(timer->GetText(), "00:00");
    EXPECT_EQ(moves->GetText(), "0");
    kit.Frames();
    EXPECT_GT(std::stoi(score->GetText()), 0) << "the score counts down over half a second";
    kit.Seconds(0.6);
    EXPECT_EQ(score->GetText(), "0");

    // The old match goes on changing, and a second would be long enough for a count to 300. Three
    // texts still at zero show that the reset cut the panel off from it.
    match.Moves.SetValue(13);
    match.Score.SetValue(300);
    match.Clock->Value.SetValue(seconds{43});
    kit.Seconds(1.0);
    EXPECT_EQ(moves->GetText(), "0");
    EXPECT_EQ(score->GetText(), "0");
    EXPECT_EQ(timer->GetText(), "00:00");
}

TEST_F(GamePanelTests, ASecondSetupShowsOnlyTheNewMatch)
{
    Match first;
    Match second;
    controller->Setup(first.Data());
    controller->Setup(second.Data());
    first.Moves.SetValue(5);
    second.Moves.SetValue(2);
    // The second clock is never set, so a time other than 00:00 could only come from the first
    // match.
    first.Clock->Value.SetValue(seconds{10});
    kit.Frames();
    EXPECT_EQ(moves->GetText(), "2");
    EXPECT_EQ(timer->GetText(), "00:00");
}

TEST_F(GamePanelTests, DeactivatingThePanelEndsItsBindings)
{
    Match match;
    controller->Setup(match.Data());
    view->GetGameObject().SetActive(false);
    // Switching the panel on again doesn't bring the bindings back, so the 9 set below stays
    // unseen.
    view->GetGameObject().SetActive(true);
    match.Moves.SetValue(9);
    kit.Frames();
    EXPECT_EQ(moves->GetText(), "0");
}

TEST_F(GamePanelTests, TimeToScoreCountsTheScoreUpAndTheClockDownTogether)
{
    score->SetText("100");
    timer->SetText("01:40");
    // No Setup is needed here: the texts are set by hand and the call takes only the final score.
    // The task is still open after 0.5 s and complete by 1.1 s.
    Async::Task<> counting = controller->AnimateTimeToScore(600);
    kit.Seconds(0.5);
    EXPECT_FALSE(counting.IsCompleted());
    EXPECT_GT(std::stoi(score->GetText()), 100);
    EXPECT_NE(timer->GetText(), "01:40");
    kit.Seconds(0.6);
    EXPECT_TRUE(counting.IsCompleted());
    EXPECT_EQ(score->GetText(), "600");
    EXPECT_EQ(timer->GetText(), "00:00");
}
} // namespace
} // namespace Vantrel::Game::UI::GamePanel
