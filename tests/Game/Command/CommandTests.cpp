/*
 * Runs the gameplay commands against a real headless match, with recording doubles in place of the
 * views. Execute plays on the match, passes the result to the move handler and returns a task,
 * which the tests carry on with Frames and with CompleteAll for pending view updates. Much of a
 * command runs before Execute returns, so many checks need no frame. The move duration and the
 * event system used for input blocking are global, so the fixture puts both back after each test.
 */
#include "Game/Command/AutoCompleteCommand.h"
#include "Game/Command/GameMoveCommand.h"
#include "Game/Command/HintCommand.h"
#include "Game/Command/UndoMoveCommand.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Utils/UIBlockerUtility.h"
#include "Modules/ViewModule/ControllerNotFoundError.h"
#include "engine/Events/EventSystem.h"
#include "engine/Input/InputState.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "support/HeadlessMatchModule.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::Tests::Game
{
namespace
{
using Vantrel::Game::Constants::CardConstants;
namespace Command = Vantrel::Game::Command;

// Records the results it is handed; each view update ends when the test completes it.
class RecordingMoveHandler final : public Vantrel::Game::IUserMoveHandler
{
  public:
    Async::Task<> HandleMove(M::MoveResult move, Async::CancellationToken) override
    {
        Results.push_back(move);
        // The duration is read at the moment of the call because auto-complete changes it only for
        // the length of its run; read afterwards it would be 0.3 again.
        DurationsSeen.push_back(CardConstants::Animation::MoveDuration);
        Updates.emplace_back();
        // The task stays pending until its source in Updates is completed, which lets a test tell
        // a command that waits for the view from one that does not.
        return Updates.back().GetTask();
    }
    // Ends the updates handed out so far; one requested later stays pending until the next call.
    void CompleteAll()
    {
        for (auto& update : Updates)
        {
            update.TrySetResult();
        }
    }

    std::vector<M::MoveResult> Results;
    std::vector<float> DurationsSeen;
    std::vector<Async::CompletionSource<>> Updates;
};

class RecordingHintController final : public Vantrel::Game::UI::Hint::IHintController
{
  public:
    void Show(const M::Move& move) override { Shown.push_back(move); }
    void Hide() override {}
    std::vector<M::Move> Shown;
};

// Offers its single controller for whatever type is requested, as long as the matcher accepts it;
// the type itself serves only for the error text. It holds a reference, so the controller must
// outlive the module.
class OneControllerViewModule final : public Modules::ViewModule::IViewModule
{
  public:
    explicit OneControllerViewModule(Modules::ViewModule::IController& controller) : _controller(controller)
    {
    }
    Modules::ViewModule::IController& Get(Di::TypeId type,
                                          Modules::ViewModule::ControllerMatcher matches) override
    {
        if (!matches(_controller))
        {
            throw Modules::ViewModule::ControllerNotFoundError(std::string(type.FullName()));
        }
        return _controller;
    }
    void Load(Di::TypeId) override {}

  private:
    Modules::ViewModule::IController& _controller;
};

class CommandTests : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // SetEventSystem returns the system it replaces, which is kept for TearDown.
        _previousEvents = Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(&_events);
    }
    void TearDown() override
    {
        // _events is destroyed with the fixture, so the utility must stop referring to it before
        // that happens.
        Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(_previousEvents);
        // A test that ends in the middle of a run would otherwise leave the slower duration to the
        // tests after it.
        CardConstants::Animation::ResetToDefaults();
    }

    // Time is advanced before the Update phase runs, so a pause that falls due in a frame can end
    // in that same frame. Six default frames make 0.06 s.
    void Frames(int count, double seconds = 0.01)
    {
        for (int i = 0; i < count; ++i)
        {
            _scheduler.AdvanceTime(seconds, seconds);
            _scheduler.RunPhase(Async::FramePhase::Update);
        }
    }

    std::unique_ptr<Command::AutoCompleteCommand> AutoComplete(std::shared_ptr<HeadlessMatchModule> match)
    {
        return std::make_unique<Command::AutoCompleteCommand>(std::move(match), Handler);
    }

    std::shared_ptr<RecordingMoveHandler> Handler = std::make_shared<RecordingMoveHandler>();
    std::shared_ptr<TestSupport::RecordingLogger> Logger = std::make_shared<TestSupport::RecordingLogger>();
    Engine::Scene::Scene _scene;
    Engine::Input::InputState _input;
    // Built from _scene and _input, so it has to be declared after them.
    Engine::Events::EventSystem _events{_scene, _input};

  private:
    Async::FrameScheduler _scheduler;
    Engine::Events::EventSystem* _previousEvents = nullptr;
};

// Two moves from the win: the Kings of Diamonds and Hearts go up from the waste and a desk.
constexpr const char* TwoMovesToWin = "D0:KH W:KD F0:AD,2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD "
                                      "F1:AH,2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH "
                                      "F2:AS,2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QS,KS "
                                      "F3:AC,2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC";

TEST_F(CommandTests, AutoCompletePlaysToTheWinWithSlowerCardsAndInputBlockedThenPutsBothBack)
{
    auto match = std::make_shared<HeadlessMatchModule>(TwoMovesToWin);
    // The command is a temporary, destroyed at the end of this statement while its task goes on,
    // so whatever Execute needs after a wait must be kept by the task.
    Async::Task<> run = AutoComplete(match)->Execute({});

    EXPECT_FALSE(_events.IsEnabled()) << "no input during the run";
    EXPECT_TRUE(match->Clock()->IsTicking()) << "the run resumes (starts) the match clock";
    ASSERT_EQ(Handler->Results.size(), 1u) << "one move, then a pause of 0.05 s";
    // Four frames make 0.04 s, still inside the pause of 0.05 s; the two after them bring it to
    // 0.06 s and let the second move through.
    Frames(4);
    EXPECT_EQ(Handler->Results.size(), 1u);
    Frames(2);
    ASSERT_EQ(Handler->Results.size(), 2u) << "the second move after the pause";
    EXPECT_TRUE(match->IsVictory());
    // During the run a card takes 0.45 s to move, one and a half times the default 0.3 s.
    EXPECT_FLOAT_EQ(Handler->DurationsSeen[0], 0.45f);
    // Ten frames are 0.1 s, twice the pause, so a run that is still open here is waiting for the
    // view and not for time.
    Frames(10);
    EXPECT_FALSE(run.IsCompleted()) << "the winning move's view update is waited for";

    Handler->CompleteAll();
    Frames(6);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(CardConstants::Animation::MoveDuration, 0.3f);
    EXPECT_TRUE(_events.IsEnabled());
}

TEST_F(CommandTests, AutoCompleteStopsWhenTheStockAndWasteHoldNothingThatCanMove)
{
    // Nothing on the waste can go anywhere: one recycle turns it over, and then no draw is offered.
    auto match = std::make_shared<HeadlessMatchModule>("D0:KS D1:KH D2:KD D3:KC W:5H,9C");
    Async::Task<> run = AutoComplete(match)->Execute({});
    // These 2 s would hold dozens of pauses, so a run that kept turning the waste over would leave
    // many results. CompleteAll is not called either: the run ends without waiting for the update
    // of a move that does not win.
    Frames(200);

    EXPECT_TRUE(run.IsCompletedSuccessfully());
    ASSERT_EQ(Handler->Results.size(), 1u);
    EXPECT_EQ(Handler->Results[0].Type, M::MoveType::StockFlip);
    EXPECT_TRUE(_events.IsEnabled());
    EXPECT_FLOAT_EQ(CardConstants::Animation::MoveDuration, 0.3f);
}

TEST_F(CommandTests, AutoCompleteCancelledAtItsPausePutsInputAndDurationBack)
{
    auto match = std::make_shared<HeadlessMatchModule>(TwoMovesToWin);
    Async::CancellationTokenSource gameplay;
    Async::Task<> run = AutoComplete(match)->Execute(gameplay.Token());
    gameplay.Cancel();
    // One frame of 0.01 s is far shorter than the pause, so the cancelled run must end without
    // sitting it out, and without playing the second move.
    Frames(1);

    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(Handler->Results.size(), 1u);
    EXPECT_TRUE(_events.IsEnabled());
    EXPECT_FLOAT_EQ(CardConstants::Animation::MoveDuration, 0.3f);
}

TEST_F(CommandTests, AutoCompleteOfAWonMatchEndsAtOnce)
{
    auto match = std::make_shared<HeadlessMatchModule>(TwoMovesToWin);
    Handler->Updates.clear();
    Async::Task<> first = AutoComplete(match)->Execute({});
    Frames(6);
    Handler->CompleteAll();
    Frames(6);
    ASSERT_TRUE(match->IsVictory());
    const std::size_t moves = Handler->Results.size();

    // No frame runs after this call: with the match already won, the task has to be complete on
    // return.
    Async::Task<> again = AutoComplete(match)->Execute({});
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(Handler->Results.size(), moves);
    EXPECT_TRUE(_events.IsEnabled());
}

TEST_F(CommandTests, AMoveResumesTheClockEvenWhenRefusedAndWaitsOnlyForTheWinningMovesViewUpdate)
{
    auto match = std::make_shared<HeadlessMatchModule>(TwoMovesToWin);
    M::Move refused;
    refused.Type = M::MoveType::Drag;
    refused.From = M::PileId(M::PileType::Desk, 0);
    refused.To = M::PileId(M::PileType::Foundation, 2);
    // The King of Hearts is sent to the foundation that holds the spades up to their King, a move
    // the rules refuse.
    refused.Cards.PushBack(match->Table()->FindPile(refused.From)->Cards().back());
    Async::Task<> first = Command::GameMoveCommand(Logger, match, Handler, refused).Execute({});
    EXPECT_TRUE(first.IsCompleted()) << "not the last move: the queue does not wait";
    // A refused move still reaches the handler, with IsSuccess false.
    EXPECT_FALSE(Handler->Results.at(0).IsSuccess);
    EXPECT_TRUE(match->Clock()->IsTicking()) << "a refused move starts the clock too";

    M::Move hint;
    ASSERT_TRUE(match->TryGetHint(hint, M::SearchStrategy::Smart));
    // This plays the first of the two missing Kings, so the hint requested next is the winning
    // move.
    EXPECT_TRUE(Command::GameMoveCommand(Logger, match, Handler, hint).Execute({}).IsCompleted());
    ASSERT_TRUE(match->TryGetHint(hint, M::SearchStrategy::Smart));
    Async::Task<> winning = Command::GameMoveCommand(Logger, match, Handler, hint).Execute({});
    EXPECT_TRUE(match->IsVictory());
    EXPECT_FALSE(winning.IsCompleted()) << "the winning move waits for its view update";
    Handler->CompleteAll();
    // No frame is needed in between: the command's task ends as soon as the view update does.
    EXPECT_TRUE(winning.IsCompletedSuccessfully());
}

TEST_F(CommandTests, ASecondUndoFindsNothingResumesTheClockAndShowsNothing)
{
    auto match = std::make_shared<HeadlessMatchModule>(TwoMovesToWin);
    M::Move hint;
    ASSERT_TRUE(match->TryGetHint(hint, M::SearchStrategy::Smart));
    Command::GameMoveCommand(Logger, match, Handler, hint).Execute({});
    // The move has started the clock; it is paused so that a later resume can be seen.
    match->Clock()->Pause();

    Command::UndoMoveCommand first(Logger, match, Handler);
    // Both undos are built while there is still one move to take back, so the second can find out
    // that nothing is left only by looking when it runs.
    Command::UndoMoveCommand second(Logger, match, Handler);
    first.Execute({});
    ASSERT_EQ(Handler->Results.size(), 2u);
    EXPECT_TRUE(Handler->Results[1].IsUndo);
    const std::size_t linesAfterFirst = Logger->Lines().size();
    // Paused again, so that the ticking clock at the end is the work of the second undo alone.
    match->Clock()->Pause();

    EXPECT_TRUE(second.Execute({}).IsCompletedSuccessfully());
    EXPECT_EQ(Handler->Results.size(), 2u) << "no view update";
    EXPECT_EQ(Logger->Lines().size(), linesAfterFirst) << "no log line";
    EXPECT_TRUE(match->Clock()->IsTicking());
}

TEST_F(CommandTests, AHintShowsTheMoveOfTheTableAsItStandsWhenTheCommandRuns)
{
    auto match = std::make_shared<HeadlessMatchModule>(TwoMovesToWin);
    RecordingHintController hints;
    auto views = std::make_shared<OneControllerViewModule>(hints);
    // Built before the move below is played: a command that took its hint on construction would
    // show the King that has already gone up.
    Command::HintCommand queued(match, views);
    M::Move before;
    ASSERT_TRUE(match->TryGetHint(before, M::SearchStrategy::Smart));
    match->PerformMove(before);

    EXPECT_TRUE(queued.Execute({}).IsCompletedSuccessfully());
    ASSERT_EQ(hints.Shown.size(), 1u);
    EXPECT_NE(hints.Shown[0].From, before.From) << "not the hint of the table before the move";
    M::Move rest;
    // With one King left, a fresh search gives the move the command should have shown.
    ASSERT_TRUE(match->TryGetHint(rest, M::SearchStrategy::Smart));
    EXPECT_EQ(hints.Shown[0].From, rest.From);

    match->PerformMove(rest);
    ASSERT_TRUE(match->IsVictory());
    Command::HintCommand(match, views).Execute({});
    EXPECT_EQ(hints.Shown.size(), 1u) << "no move left: nothing shown";
}
} // namespace
} // namespace Vantrel::Tests::Game
