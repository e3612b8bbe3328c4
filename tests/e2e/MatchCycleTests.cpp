/*
 * Runs the complete game over a scratch folder and takes it from one match to the next by hints,
 * taps, developer options, pushed commands and backend events. A test typically starts a deal,
 * acts, runs frames until the stored win count or the match id changes, and then compares the
 * model with the card views. The waiting loops are capped, so a match that never ends shows as a
 * failed check and not as a hang. A test that waits for the next match has to keep the old match
 * id beforehand, because a changed id is the sign that the new match is there.
 */
#include "Core/DevOptions/GameOptions.h"
#include "Game/Command/AutoCompleteCommand.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Constants/StorageConstants.h"
#include "Game/Game.h"
#include "Game/ICommandFactory.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"
#include "Modules/Storage/IStorageModule.h"
#include "support/TableDriver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;
using Core::DevOptions::GameOptions;

// The match cycle seen from the table: wins, the next match, the back key and the match clock.
class MatchCycle : public testing::Test
{
  protected:
    void Start(const std::string& deal = "easy_0")
    {
        // The layout goes in before the wait runs towards the first match. The options are one
        // instance for the whole process, so a choice outlives the test that made it, and each
        // start sets its own.
        GameOptions::Instance().SetLayoutId(deal);
        table->WaitForMatch();
    }

    int WonMatches()
    {
        // The count is read from storage and is 0 until a first win is recorded. The waits below
        // use its step from 0 to 1 as the sign of a win.
        return app->Host().Container().Resolve<Modules::Storage::IStorageModule>()->Get(
            std::string(Game::Constants::StorageConstants::FinishedMatchesAmount), 0);
    }
    std::size_t CardsOnFoundations()
    {
        // Counts the model's piles, not the views, so cards still flying do not blur the number:
        // 51 is one short of a win, 52 is a won match.
        std::size_t count = 0;
        for (M::IPile* foundation : table->Match().Info().Table()->Foundations())
        {
            count += foundation->Cards().size();
        }
        return count;
    }
    // Plays hints until one move is left to win.
    void PlayToTheLastMove()
    {
        // The flag passed to the hint is true on steps 0, 3, 6 and so on, which mixes both ways of
        // playing one. The check after the loop tells reaching 51 from running out of steps.
        for (int step = 0; step < 400 && CardsOnFoundations() < 51; ++step)
        {
            ASSERT_TRUE(table->PlayHint(step % 3 == 0));
        }
        ASSERT_EQ(CardsOnFoundations(), 51u);
    }
    // The win animation takes the cards while the victory flow runs: frames until it has played a
    // while, without waiting for the table to come to rest.
    void WaitForTheWin()
    {
        // This waits only if no win is stored yet. With the count already at 1 the loop ends at
        // once and just the 30 frames below run.
        for (int frame = 0; frame < 600 && WonMatches() == 0; ++frame)
        {
            app->Frames(1);
        }
        app->Frames(30);
    }
    // The won match's cards are on the foundation views, in the model's order, wherever the win
    // animation has taken them.
    void ExpectEveryCardOnItsFoundationView()
    {
        const auto foundations = table->Match().Info().Table()->Foundations();
        for (std::size_t i = 0; i < foundations.size(); ++i)
        {
            // Model and views are paired by index, foundation i with facade i. The sizes are
            // asserted equal first, so k is valid in both lists.
            const auto cards = table->Table().FoundationPiles()[i]->View().AllCards();
            ASSERT_EQ(cards.size(), foundations[i]->Cards().size());
            for (std::size_t k = 0; k < cards.size(); ++k)
            {
                EXPECT_EQ(cards[k]->Info().Id(), foundations[i]->Cards()[k]->Id());
            }
        }
    }
    // A new deal chosen in the level-completed popup (it opens over the win animation); then the
    // next match is dealt.
    void ChooseAndWaitForTheNextMatch(const std::string& previousMatch)
    {
        // The choice comes first because the victory flow waits for it before the next match is
        // dealt. If the id never changes, the loop gives up after 600 frames and the caller's own
        // check on the id reports it.
        table->ChooseAfterWin(Game::UI::GameScreen::NewGameType::NewDeal);
        for (int frame = 0; frame < 600 && table->Match().Info().MatchId() == previousMatch; ++frame)
        {
            app->Frames(1);
        }
        table->WaitForMatch();
    }
    void PushCommand(std::shared_ptr<Game::IAsyncCommand> command)
    {
        table->Scene().Game().PushCommand(command);
    }

    // The order of these members matters: the host works in the folder and the driver holds on to
    // the host. Members are destroyed in reverse, so the driver goes first and the folder outlasts
    // the host that saves into it.
    ScratchFolder data;
    std::unique_ptr<E2eHost> app =
        std::make_unique<E2eHost>(std::function<void(Di::DiContainer&)>{}, data.Path());
    std::unique_ptr<TableDriver> table = std::make_unique<TableDriver>(*app);
};

TEST_F(MatchCycle, AWinningTapWithMoreTapsQueuedBehindItWinsOnceAndTheNextMatchStarts)
{
    Start();
    PlayToTheLastMove();
    const std::string won = table->Match().Info().MatchId();
    // With false as the second argument the move is still under way when this returns, which the
    // taps below depend on.
    ASSERT_TRUE(table->PlayHint(false, false));
    // More taps while the winning cards fly: queued behind the winning move, never run.
    for (int tap = 0; tap < 3; ++tap)
    {
        table->Tap(table->DropPoint({M::PileType::Stock, 0}));
        // Foundation 0 surely has a top card to tap: 51 cards over four piles of at most 13 leave
        // at least 12 on each.
        table->Tap(table->GrabPoint(table->TopCard({M::PileType::Foundation, 0})));
    }
    WaitForTheWin();
    EXPECT_TRUE(table->Match().Info().IsVictory());
    EXPECT_EQ(WonMatches(), 1) << "the win counted once";
    EXPECT_EQ(CardsOnFoundations(), 52u) << "no queued tap ran after the win";

    ChooseAndWaitForTheNextMatch(won);
    EXPECT_NE(table->Match().Info().MatchId(), won);
    EXPECT_FALSE(table->Match().Info().IsVictory());
    EXPECT_EQ(table->Match().Info().Moves().Value(), 0);
    EXPECT_EQ(table->Table().Cards().size(), 52u);
    EXPECT_EQ(table->ViewsDifferFromModel(), "");
    EXPECT_EQ(WonMatches(), 1);
    ASSERT_TRUE(table->PlayHint(true)) << "the next match takes input";
    EXPECT_EQ(table->Match().Info().Moves().Value(), 1);
}

TEST_F(MatchCycle, TheDeveloperWinButtonWinsTheMatchOnceWithEveryCardOnItsFoundation)
{
    Start();
    const std::string won = table->Match().Info().MatchId();
    GameOptions::Instance().Win();
    WaitForTheWin();

    EXPECT_TRUE(table->Match().Info().IsVictory());
    EXPECT_EQ(table->Match().Info().Moves().Value(), 0) << "no move is counted";
    EXPECT_EQ(WonMatches(), 1);
    ExpectEveryCardOnItsFoundationView();
    for (Game::Piles::IPileFacade* foundation : table->Table().FoundationPiles())
    {
        // Four foundations of 13 make up the 52 cards, so none is missing or doubled.
        EXPECT_EQ(foundation->View().AllCards().size(), 13u);
    }
    GameOptions::Instance().Win();
    // These frames give a second win time to be counted, were the press to start one.
    app->Frames(30);
    EXPECT_EQ(WonMatches(), 1) << "a second press after the win does nothing";

    ChooseAndWaitForTheNextMatch(won);
    EXPECT_NE(table->Match().Info().MatchId(), won);
    EXPECT_EQ(table->ViewsDifferFromModel(), "");
}

TEST_F(MatchCycle, AutoCompletePlaysTheMatchToItsWinWithInputBlockedAndPutsEverythingBack)
{
    Start();
    // Until every tableau card is face up, as the auto-complete button asks.
    const auto allOpen = [this]
    {
        for (M::IPile* desk : table->Match().Info().Table()->Desks())
        {
            for (M::ICardInfo* card : desk->Cards())
            {
                if (!card->IsOpen())
                {
                    return false;
                }
            }
        }
        return true;
    };
    // Stops at the first position with no closed card, so the match is usually far from won when
    // the command takes over.
    for (int step = 0; step < 300 && !allOpen(); ++step)
    {
        ASSERT_TRUE(table->PlayHint(step % 2 == 0));
    }
    ASSERT_TRUE(allOpen());
    PushCommand(table->Scene()
                    .Container()
                    .Resolve<Game::ICommandFactory>()
                    ->Create<Game::Command::AutoCompleteCommand>());
    // The command is only queued by the push; these frames let it start and switch the input off
    // before that is checked.
    app->Frames(2);
    EXPECT_FALSE(app->Host().Events().IsEnabled()) << "no input during the run";
    // A whole run of moves needs far more frames than the 600 of the usual wait, so the win is
    // awaited here. The call after it then adds only its 30 frames.
    for (int frame = 0; frame < 3000 && WonMatches() == 0; ++frame)
    {
        app->Frames(1);
    }
    WaitForTheWin();

    EXPECT_TRUE(table->Match().Info().IsVictory());
    EXPECT_EQ(WonMatches(), 1);
    EXPECT_TRUE(app->Host().Events().IsEnabled());
    // The move duration is shared by the whole process, so a value left changed would carry over
    // into later matches and tests.
    EXPECT_FLOAT_EQ(Game::Constants::CardConstants::Animation::MoveDuration,
                    Game::Constants::CardConstants::Animation::DefaultMoveDuration);
    ExpectEveryCardOnItsFoundationView();
}

TEST_F(MatchCycle, APlayChooserChoiceDuringTheWinningMoveIsIgnoredAndTheWinCountsOnce)
{
    Start();
    PlayToTheLastMove();
    ASSERT_TRUE(table->PlayHint(false, false));
    // Two frames put the winning move under way, so the forced new game arrives in the middle of
    // it and not before it.
    app->Frames(2);
    table->Scene().Game().ForceNewGame(M::EndGameReason::ForceNewDeal);
    WaitForTheWin();

    EXPECT_TRUE(table->Match().Info().IsVictory());
    EXPECT_EQ(WonMatches(), 1);
    EXPECT_EQ(CardsOnFoundations(), 52u) << "the won match was not replaced";
}

TEST_F(MatchCycle, AFailingVictoryFlowIsLoggedAndTheNextMatchIsANewDealAtOnce)
{
    Start();
    // Without its popup the victory flow cannot ask for the player's choice.
    app->Host().Scene().Destroy(table->Scene().Ui().LevelCompleted.Popup->GetGameObject());
    // The popup has to be gone before the win starts the flow that needs it, hence a frame between
    // the two.
    app->Frames(1);
    const std::string won = table->Match().Info().MatchId();
    GameOptions::Instance().Win();
    // Watches the match id and not the win count, since the count already rises before the flow
    // fails.
    for (int frame = 0; frame < 600 && table->Match().Info().MatchId() == won; ++frame)
    {
        app->Frames(1);
    }
    table->WaitForMatch();

    EXPECT_NE(table->Match().Info().MatchId(), won) << "a next match, without a choice";
    EXPECT_FALSE(table->Match().Info().IsVictory());
    EXPECT_EQ(WonMatches(), 1) << "the win was counted before the failure";
    EXPECT_EQ(table->ViewsDifferFromModel(), "");
    ASSERT_TRUE(table->PlayHint(false));
    EXPECT_EQ(table->Match().Info().Moves().Value(), 1);
}

TEST_F(MatchCycle, AForcedNewGameDuringPlayEndsTheMatchWithoutAWinAndDealsTheNext)
{
    Start();
    // One move is made first, so that the zero moves checked at the end can only belong to a fresh
    // match.
    ASSERT_TRUE(table->PlayHint(false));
    const std::string first = table->Match().Info().MatchId();
    table->Scene().Game().ForceNewGame(M::EndGameReason::ForceRestart);
    for (int frame = 0; frame < 600 && table->Match().Info().MatchId() == first; ++frame)
    {
        app->Frames(1);
    }
    table->Settle();

    // The id names one playing of a deal and the layout id the deal itself, so a restart changes
    // the first and keeps the second.
    EXPECT_NE(table->Match().Info().MatchId(), first);
    EXPECT_EQ(table->Match().Info().LayoutId(), "easy_0") << "a restart replays the deal";
    EXPECT_EQ(table->Match().Info().Moves().Value(), 0);
    EXPECT_EQ(WonMatches(), 0);
    EXPECT_EQ(table->ViewsDifferFromModel(), "");
}

TEST_F(MatchCycle, TheBackKeyAtTheTableAsksWhetherToQuitNoKeepsPlayingAndYesQuits)
{
    Start();
    auto& dialogs = app->Host().Dialogs();
    // Answers are button indexes: 1 is the second button, "No", and 0 further down is "Yes". The
    // list of shown dialogs keeps growing, hence 1 and then 2.
    dialogs.QueueAnswer(1);
    table->Back();
    app->Frames(2);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Title, "Quit");
    EXPECT_EQ(dialogs.Shown()[0].Message, "Are you sure you want to quit?");
    EXPECT_EQ(dialogs.Shown()[0].FirstButton, "Yes");
    EXPECT_EQ(dialogs.Shown()[0].SecondButton, "No");
    EXPECT_FALSE(app->Host().Application().IsQuitRequested());
    ASSERT_TRUE(table->PlayHint(true)) << "no: the game goes on";

    dialogs.QueueAnswer(0);
    table->Back();
    app->Frames(2);
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_TRUE(app->Host().Application().IsQuitRequested());
}

TEST_F(MatchCycle, AtRestTheTableSleepsUntilTheBackKeyWhichAsksInItsFirstFrame)
{
    // A deal that offers auto-complete: no idle glint of the hint button runs frames at rest.
    Start("debug_0");
    auto& dialogs = app->Host().Dialogs();
    dialogs.QueueAnswer(1);
    const double start = app->Clock().NowSeconds();
    std::vector<double> frames;
    std::optional<double> askedAt;
    auto recorder = app->Host().Loop().AddTickable([&] { frames.push_back(app->Clock().NowSeconds()); });
    // A late tickable looks after the frame's ordinary work, so a dialog opened in a frame is
    // noted with that same frame's time. Only the first sighting is kept.
    auto asked = app->Host().Loop().AddLateTickable(
        [&]
        {
            if (!askedAt && !dialogs.Shown().empty())
                askedAt = app->Clock().NowSeconds();
        });
    app->Backend().ArriveAt(start + 30.0, [&] { app->Backend().Back(); });

    app->Host().Run([&] { return app->Clock().NowSeconds() < start + 60.0; });

    // At rest only the reporting buffer's check, the answers of its failing sends and the hint
    // button's idle pass (every 5 quiet seconds) run a frame now and then; a back key polled four
    // times a second would run a hundred and twenty before it is pressed.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0], start);
    // An exact comparison works because the clock is moved to the arrival time itself, and the
    // same sum start + 30.0 is used for both. The distance from the beginning is the number of
    // frames run before the key.
    const auto back = std::find(frames.begin(), frames.end(), start + 30.0);
    ASSERT_NE(back, frames.end()) << "the back key brings a frame of its own";
    EXPECT_LE(back - frames.begin(), 30) << "the waiting back key runs no frames at rest";
    EXPECT_EQ(askedAt, start + 30.0);
    EXPECT_FALSE(app->Host().Application().IsQuitRequested());
}

TEST_F(MatchCycle, ALostFocusPausesTheMatchClockUntilTheNextMove)
{
    Start();
    const auto clock = table->Match().Info().Timer();
    app->Backend().Focus(false);
    // The focus change is queued in the backend and takes effect in a frame, so the clock is
    // looked at only after one has run.
    app->Frames(1);
    EXPECT_FALSE(clock->IsTicking()) << "before the first move the clock has not started";
    app->Backend().Focus(true);
    ASSERT_TRUE(table->PlayHint(false));
    EXPECT_TRUE(clock->IsTicking());

    app->Backend().Focus(false);
    app->Frames(1);
    EXPECT_FALSE(clock->IsTicking());
    app->Backend().Focus(true);
    // Many frames, not one, so that a resume that came late would show as well.
    app->Frames(120);
    EXPECT_FALSE(clock->IsTicking()) << "focus coming back does not resume it";
    ASSERT_TRUE(table->PlayHint(true));
    EXPECT_TRUE(clock->IsTicking());
}

TEST_F(MatchCycle, TheWonMatchCountSurvivesARestartOnTheSameDataFolder)
{
    Start();
    GameOptions::Instance().Win();
    WaitForTheWin();
    ASSERT_EQ(WonMatches(), 1);
    // The driver refers to the host and has to go before it. The first host must also be fully
    // closed before the second opens the same folder, so that its data is complete on disk.
    table.reset();
    app.reset();

    app = std::make_unique<E2eHost>(std::function<void(Di::DiContainer&)>{}, data.Path());
    table = std::make_unique<TableDriver>(*app);
    // No match is started in the second host, so the 1 can only come from the folder.
    EXPECT_EQ(WonMatches(), 1);
}
} // namespace
} // namespace Vantrel::Tests::E2e
