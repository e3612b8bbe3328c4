// The screens and animations around the table, played through the pointer and the back key: the
// game screen's buttons after every move, the play chooser, the idle glints, the hint's ghost cards
// and the stock's flash, and the win animations behind the level-completed popup.

#include "Core/DevOptions/GameOptions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Game.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Game/UI/GameScreen/IGameScreenController.h"
#include "Game/UI/Hint/HintView.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"
#include "Modules/Match/Model/MoveRecordExtensions.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/ViewModule/IViewModule.h"
#include "app/Scene/GameScene.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "support/E2eHost.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;
using Core::DevOptions::GameOptions;

class Screens : public testing::Test
{
  protected:
    void Start(const std::string& deal = {})
    {
        if (!deal.empty())
        {
            GameOptions::Instance().SetLayoutId(deal);
        }
        table.WaitForMatch();
    }

    Engine::Scene::GameObject& Object(const char* name)
    {
        Engine::Scene::GameObject* found = app.Host().Scene().Find(name);
        if (found == nullptr)
        {
            throw std::runtime_error(std::string("no active object ") + name);
        }
        return *found;
    }
    Engine::Scene::GameObject& Child(Engine::Scene::GameObject& parent, const char* name)
    {
        for (Engine::Scene::Transform* child : parent.GetTransform().Children())
        {
            if (child->GetGameObject().Name() == name)
            {
                return child->GetGameObject();
            }
        }
        throw std::runtime_error(std::string("no child ") + name);
    }

    void Press(const char* button)
    {
        const auto world = Object(button).GetTransform().Position();
        table.Tap(table.ScreenOf({world.x, world.y}));
    }
    bool Interactable(const char* button)
    {
        return Object(button).GetComponent<Engine::UI::Button>()->Interactable();
    }
    bool Glints(const char* button)
    {
        return Object(button).GetComponent<Engine::Animation::Animator>()->GetBool("Glint");
    }
    // Shown: the button's show animation has brought what it shows to its full size.
    bool Shown(const char* button)
    {
        app.Frames(20);
        const Engine::Scene::GameObject& content = Child(Object(button), "Content");
        return content.ActiveInHierarchy() && content.GetTransform().LossyScale().x > 0.99f;
    }
    bool PopupOpen() { return table.Scene().Ui().LevelCompleted.Popup->GetGameObject().ActiveInHierarchy(); }
    bool ChooserOpen() { return Child(Object("PlayWidget"), "Panel").ActiveSelf(); }
    int Moves() { return table.Match().Info().Moves().Value(); }
    std::string MatchId() { return table.Match().Info().MatchId(); }
    void WaitForAnotherMatch(const std::string& previous)
    {
        for (int frame = 0; frame < 600 && MatchId() == previous; ++frame)
        {
            app.Frames(1);
        }
        table.WaitForMatch();
    }
    // The active win animations: the figures, and the classic one under its trail's canvas.
    std::vector<std::string> Playing()
    {
        std::vector<std::string> names;
        for (Engine::Scene::Transform* child : Object("WinAnimations").GetTransform().Children())
        {
            Engine::Scene::GameObject* animation = &child->GetGameObject();
            if (animation->Name() == "WinTrail")
            {
                animation = &Child(*animation, "Classic");
            }
            if (animation->ActiveSelf())
            {
                names.push_back(animation->Name());
            }
        }
        return names;
    }

    E2eHost app;
    TableDriver table{app};
};

TEST_F(Screens, UndoAndHintFollowEveryMoveAndUndoTakesTheLastMoveBack)
{
    Start();
    EXPECT_FALSE(Interactable("UndoButton")) << "nothing to undo at the start";
    EXPECT_TRUE(Interactable("HintButton"));
    EXPECT_FALSE(Shown("AutoCompleteButton")) << "face-down tableau cards are left";

    ASSERT_TRUE(table.PlayHint(false));
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(Interactable("UndoButton"));
    EXPECT_EQ(table.ViewsDifferFromModel(), "");

    Press("UndoButton");
    table.Settle();
    EXPECT_EQ(table.ViewsDifferFromModel(), "");
    EXPECT_TRUE(Interactable("HintButton"));
    EXPECT_FALSE(Interactable("UndoButton")) << "the only move was taken back";
}

TEST_F(Screens, TheAutoCompleteButtonShowsWhenEveryTableauCardIsUpAndOncePressedStaysHiddenUntilTheNextMatch)
{
    Start("debug_0");
    EXPECT_TRUE(Shown("AutoCompleteButton"));
    EXPECT_FALSE(Glints("HintButton"));
    app.Frames(6 * 60);
    EXPECT_FALSE(Glints("HintButton")) << "no idle glint while auto-complete is offered";

    const std::string won = MatchId();
    Press("AutoCompleteButton");
    // Every move of the run refreshes the buttons; the pressed button stays hidden.
    for (int frame = 0; frame < 600 && !table.Match().Info().IsVictory(); frame += 10)
    {
        EXPECT_FALSE(Shown("AutoCompleteButton")) << "frame " << frame;
    }
    ASSERT_TRUE(table.Match().Info().IsVictory());
    // The next match of the same deal offers it again.
    table.ChooseAfterWin(Game::UI::GameScreen::NewGameType::Restart);
    WaitForAnotherMatch(won);
    EXPECT_TRUE(Shown("AutoCompleteButton"));
}

TEST_F(Screens, ThePlayChooserRestartsTheDealOrDealsANewOneAndTheBackKeyOrAnOutsideTapClosesIt)
{
    Start();
    ASSERT_TRUE(table.PlayHint(false));
    const std::string deal = table.Match().Info().LayoutId();
    // Showing the shown screen again ends at once and subscribes the play button no second time.
    auto& screen = table.Scene()
                       .Container()
                       .Resolve<Modules::ViewModule::IViewModule>()
                       ->Get<Game::UI::GameScreen::IGameScreenController>();
    EXPECT_TRUE(screen.Show().IsCompleted());

    // Dismissed by the back key: it is the latest request, so no quit dialog.
    Press("PlayButton");
    app.Frames(20);
    ASSERT_TRUE(ChooserOpen());
    std::string match = MatchId();
    table.Back();
    app.Frames(20);
    EXPECT_FALSE(ChooserOpen());
    EXPECT_TRUE(app.Host().Dialogs().Shown().empty());
    // Dismissed by a tap beside the panel.
    Press("PlayButton");
    app.Frames(20);
    ASSERT_TRUE(ChooserOpen());
    table.Tap(table.ScreenOf({0.0f, -6.5f}));
    app.Frames(20);
    EXPECT_FALSE(ChooserOpen());
    EXPECT_EQ(MatchId(), match);
    EXPECT_EQ(Moves(), 1);

    Press("PlayButton");
    app.Frames(20);
    Press("Restart");
    WaitForAnotherMatch(match);
    EXPECT_FALSE(ChooserOpen()) << "one chooser for one press";
    EXPECT_NE(MatchId(), match);
    EXPECT_EQ(table.Match().Info().LayoutId(), deal) << "the same deal again";
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");

    match = MatchId();
    Press("PlayButton");
    app.Frames(20);
    Press("NewDeal");
    WaitForAnotherMatch(match);
    EXPECT_NE(MatchId(), match);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");
    ASSERT_TRUE(table.PlayHint(true)) << "the new match takes input";
}

TEST_F(Screens, TheHintButtonGlintsAfterFiveQuietSecondsAndThePlayButtonOnceNoMoveIsLeft)
{
    Start();
    // Quiet seconds count from the last tap (here on the bare table, below the tableau).
    table.Tap(table.ScreenOf({0.0f, -5.0f}));
    app.Frames(4 * 60 + 50);
    EXPECT_FALSE(Glints("HintButton"));
    app.Frames(20);
    EXPECT_TRUE(Glints("HintButton"));
    table.Tap(table.ScreenOf({0.0f, -5.0f}));
    app.Frames(2);
    EXPECT_FALSE(Glints("HintButton")) << "a tap ends the glint";
    EXPECT_FALSE(Glints("PlayButton"));

    // A regular deal played by its hints until none is left.
    app.Frames(1);
    GameOptions::Instance().SetLayoutId("regular_2");
    const std::string first = MatchId();
    table.Scene().Game().ForceNewGame(M::EndGameReason::ForceNewDeal);
    WaitForAnotherMatch(first);
    int steps = 0;
    while (steps < 400 && table.PlayHint(steps % 2 == 0))
    {
        ++steps;
    }
    ASSERT_FALSE(table.Match().Info().IsVictory()) << "this deal is not won by its hints";
    EXPECT_FALSE(Interactable("HintButton"));
    EXPECT_TRUE(Glints("PlayButton"));
    app.Frames(6 * 60);
    EXPECT_FALSE(Glints("HintButton")) << "no hint to point at";
}

TEST_F(Screens, AHintFliesItsGhostCardsThreeTimesAndARecycleHintFlashesTheStock)
{
    Start();
    M::Move hint;
    ASSERT_TRUE(table.Match().TryGetHint(hint, M::SearchStrategy::Smart));
    Press("HintButton");
    app.Frames(2);
    auto* view = app.Host().Scene().Find("HintView");
    ASSERT_NE(view, nullptr) << "the ghost hint runs";
    const auto& ghosts = view->GetComponent<Game::UI::Hint::HintView>()->Ghosts();
    ASSERT_EQ(ghosts.size(), hint.Cards.Size());
    EXPECT_EQ(ghosts[0]->Info().Id(), hint.Cards[0]->Id());
    EXPECT_EQ(Moves(), 0) << "a hint moves nothing";
    // Three flights of 0.9 s, then the ghosts are gone.
    app.Frames(150);
    EXPECT_NE(app.Host().Scene().Find("HintView"), nullptr);
    app.Frames(20);
    EXPECT_EQ(app.Host().Scene().Find("HintView"), nullptr);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");

    // Play on until the hint is to turn the waste back, then ask for it.
    int steps = 0;
    while (steps < 400 &&
           !(table.Match().TryGetHint(hint, M::SearchStrategy::Smart) && M::IsTo(hint, M::PileType::Stock)))
    {
        ASSERT_TRUE(table.PlayHint(steps % 2 == 0));
        ++steps;
    }
    ASSERT_TRUE(M::IsTo(hint, M::PileType::Stock));
    Press("HintButton");
    app.Frames(3);
    EXPECT_EQ(app.Host().Scene().Find("HintView"), nullptr) << "no ghosts for a recycle";
    auto* stock = dynamic_cast<Engine::Scene::Component*>(&table.Table().Stock());
    ASSERT_NE(stock, nullptr);
    auto* flash = stock->GetGameObject().GetComponent<Engine::Animation::Animator>();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->GetCurrentAnimatorStateInfo(0).IsName("Flash"));
}

TEST_F(Screens, AWinPlaysOneAnimationATapOpensThePopupEarlyAndItRunsBehindUntilThePlayerChooses)
{
    Start("debug_0");
    std::vector<std::string> played;
    for (int win = 0; win < 3; ++win)
    {
        const std::string won = MatchId();
        GameOptions::Instance().Win();
        app.Frames(30);
        const std::vector<std::string> playing = Playing();
        ASSERT_EQ(playing.size(), 1u) << "win " << win;
        if (!played.empty())
        {
            EXPECT_NE(playing[0], played.back()) << "never the same one twice running";
        }
        played.push_back(playing[0]);
        // The first tap opens the popup early; the animation goes on behind it.
        EXPECT_FALSE(PopupOpen()) << "win " << win;
        table.Tap(table.ScreenOf({0.0f, -8.0f}));
        app.Frames(30);
        EXPECT_TRUE(PopupOpen()) << "win " << win;
        EXPECT_EQ(Playing(), playing) << "win " << win;
        EXPECT_EQ(MatchId(), won);
        // The player's choice ends it and the next match starts.
        table.ChooseAfterWin(Game::UI::GameScreen::NewGameType::NewDeal);
        WaitForAnotherMatch(won);
        EXPECT_TRUE(Playing().empty()) << "win " << win;
        EXPECT_EQ(table.ViewsDifferFromModel(), "");
    }
}
} // namespace
} // namespace Vantrel::Tests::E2e
