/*
 * Shows moves as hints over a full table of piles and checks the ghost cards, the sound, the
 * stock's flash and what is given back at the end. Deal turns a notation into a model and puts its
 * cards on the table, MoveOf cuts a move out of that model, and Show starts the hint. Nothing
 * moves until Run steps input, scheduler, tweens and animator together, frame by frame. The pool's
 * count of active cards tells who holds what: the dealt cards plus the ghosts during a hint, the
 * dealt cards alone after it.
 */
#include "Extensions/InputHelper.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/TableView.h"
#include "Game/UI/Hint/HintController.h"
#include "Game/UI/Hint/HintView.h"
#include "Modules/Match/Model/TableFactory.h"
#include "Modules/ViewModule/IControllerRegistry.h"
#include "engine/Animation/AnimationDriver.h"
#include "engine/Animation/AnimatorControllerBuilder.h"
#include "engine/Input/InputState.h"
#include "runtime/Async/FrameScheduler.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game;
using Cards::ICardFacade;
using Engine::Math::Vector2;
using Vantrel::Modules::Match::Model::CardList;
using Vantrel::Modules::Match::Model::ITable;
using Vantrel::Modules::Match::Model::Move;
using Vantrel::Modules::Match::Model::MoveType;
using Vantrel::Modules::Match::Model::PileId;
using Vantrel::Modules::Match::Model::PileType;

constexpr float Frame = 1.0f / 60.0f;

// Satisfies the controller's need for a registry without keeping anything: a removal always
// succeeds and a search always finds nothing.
class NoRegistry final : public Vantrel::Modules::ViewModule::IControllerRegistry
{
  public:
    void AddController(Vantrel::Modules::ViewModule::IController&) override {}
    bool RemoveController(Vantrel::Modules::ViewModule::IController&) override { return true; }
    Vantrel::Modules::ViewModule::IController* FindController(
        Vantrel::Modules::ViewModule::ControllerMatcher) const override
    {
        return nullptr;
    }
};

// The table with a hint view over it, the stock's flash (Idle -> Flash on "Highlight" -> Idle) and
// an input state that taps reach.
class HintTest : public testing::Test
{
  protected:
    HintTest()
    {
        // Collects the piles in the order desks, foundations, waste, stock. BuildPile returns the
        // view and hands the facade out through its last argument, so one variable serves for all
        // of them.
        std::vector<Piles::IPileFacade*> piles;
        Piles::PileFacade* facade = nullptr;
        for (int i = 0; i < 7; ++i)
        {
            // Desks stand 1.5 apart from x = -4.5 to 4.5, with i = 3 at 0. The foundations use the
            // same columns in the row above, which leaves x = 3 and 4.5 there for waste and stock.
            kit.BuildPile<Piles::DeskPileView>({PileType::Desk, i},
                                               {1.5f * static_cast<float>(i) - 4.5f, 0.0f}, &facade);
            piles.push_back(facade);
        }
        for (int i = 0; i < 4; ++i)
        {
            kit.BuildPile<Piles::FoundationPileView>({PileType::Foundation, i},
                                                     {1.5f * static_cast<float>(i) - 4.5f, 3.0f}, &facade);
            piles.push_back(facade);
        }
        kit.BuildPile<Piles::WastePileView>({PileType::Waste, 0}, {3.0f, 3.0f}, &facade);
        piles.push_back(facade);
        Piles::StockPileView& stock =
            kit.BuildPile<Piles::StockPileView>({PileType::Stock, 0}, {4.5f, 3.0f}, &facade);
        piles.push_back(facade);
        table = std::make_shared<TableView>(piles, kit.BuildSelection());
        // Set before the first call of kit.Pool() below, with room for the dealt cards and the
        // ghosts, which come from the same pool.
        kit.PoolSize = 52;
        kit.Container.Bind<ITableView>().FromInstance(table);
        kit.Container.Bind<Cards::ICardViewsProvider>().FromInstance(
            TestSupport::Borrow<Cards::ICardViewsProvider>(kit.Pool()));
        kit.Container.Bind<Vantrel::Modules::ViewModule::IControllerRegistry>().FromInstance(
            std::make_shared<NoRegistry>());

        stockAnimator = &stock.GetGameObject().AddComponent<Engine::Animation::Animator>(driver);
        // The flash lasts 0.5 s and falls back to Idle by itself at its end, so a test can see
        // both the start and the return without a second trigger.
        stockAnimator->SetController(Engine::Animation::AnimatorControllerBuilder("Stock")
                                         .Trigger("Highlight")
                                         .Layer("Base")
                                         .State("Idle")
                                         .State("Flash")
                                         .Length(0.5f)
                                         .Transition("Idle", "Flash")
                                         .When("Highlight")
                                         .Transition("Flash", "Idle")
                                         .ExitTime(1.0f)
                                         .Build());
        {
            // The object, its target child, the view and the controller are put together within
            // one batch, which closes at the end of this block, before the object is switched off.
            Engine::Scene::Scene::CallbackBatch batch(kit.Scene);
            Engine::Scene::GameObject& object = kit.Scene.CreateObject("HintView");
            Engine::Scene::Transform& target =
                kit.Scene.CreateObject("Target", &object.GetTransform()).GetTransform();
            view = &object.AddComponent<UI::Hint::HintView>(*stockAnimator, target);
            controller = &object.AddComponent<UI::Hint::HintController>();
        }
        // The view starts hidden, so a test that finds it active knows that Show did it.
        view->GetGameObject().SetActive(false);
        // The input state is shared by the whole process. The old one is kept and put back in the
        // destructor, whose body runs before the member input is destroyed, so no pointer to it is
        // left behind.
        previousInput = Extensions::InputHelper::SetInputState(&input);
    }

    ~HintTest() override { Extensions::InputHelper::SetInputState(previousInput); }

    void Deal(const char* notation)
    {
        // The model comes first, then a view for each of its cards, then the refresh that lays
        // them out; the refresh needs the views to be registered.
        model = Vantrel::Modules::Match::Model::TableFactory().CreateFromLayout(
            Helpers::TableNotation::Parse(notation));
        table->RegisterCardViews(kit.Pool().Provide(model->Cards()));
        table->ForceRefresh(*model);
    }

    // A move of the top `count` cards of a pile.
    Move MoveOf(PileId from, PileId to, std::size_t count) const
    {
        // count must not be larger than the pile, as the unsigned difference would wrap round.
        // With four cards and a count of 3 the span starts at index 1 and leaves out the lowest
        // card.
        const auto cards = model->FindPile(from)->Cards();
        Move move{MoveType::Tap, from, to, CardList(cards.subspan(cards.size() - count)), false};
        return move;
    }

    // Steps whole frames until the given time is covered. The small margin keeps rounding in the
    // sum from adding a frame: Run(2 * Frame) takes two steps, not three.
    void Run(float seconds)
    {
        for (float done = 0.0f; done < seconds - 1e-6f; done += Frame)
        {
            // The new input frame has to begin before the press is entered, and the press before
            // the scheduler runs, so that code waiting on the update phase sees it in this same
            // frame.
            input.BeginFrame();
            if (tapNext)
            {
                input.PointerDown({10.0f, 10.0f});
                // Cleared at once, so one request gives one press however many frames follow.
                tapNext = false;
            }
            scheduler.AdvanceTime(Frame, Frame);
            scheduler.RunPhase(Async::FramePhase::Update);
            kit.Tweens.Update(Frame);
            driver.Advance(Frame, Frame);
        }
    }

    std::size_t Hints() const
    {
        std::size_t count = 0;
        for (const auto& [sound, channel] : kit.Audio.Played)
        {
            // Both names must match for an entry to count; the && binds before the conditional.
            count += sound == "game_hint" && channel == "Game" ? 1 : 0;
        }
        return count;
    }

    // Scheduler and driver are declared before the kit and so outlive it: the stock's animator
    // lives in the kit's scene and was built on this driver.
    Async::FrameScheduler scheduler;
    Engine::Animation::AnimationDriver driver;
    TestSupport::TableTestKit kit;
    Engine::Input::InputState input;
    const Engine::Input::InputState* previousInput = nullptr;
    bool tapNext = false;
    std::shared_ptr<TableView> table;
    std::unique_ptr<ITable> model;
    Engine::Animation::Animator* stockAnimator = nullptr;
    UI::Hint::HintView* view = nullptr;
    UI::Hint::HintController* controller = nullptr;
};

TEST_F(HintTest, GhostsOfAStackLieFannedOverTheRealCardsAndFlyToWhereTheStackWouldLandThreeTimes)
{
    Deal("D0:ks,QH,JC,TD D3:kc,KD S:2c");
    // Takes QH, JC and TD; the king below them stays, which is why the real cards are read from
    // index i + 1 further down.
    const Move move = MoveOf({PileType::Desk, 0}, {PileType::Desk, 3}, 3);
    controller->Show(move);
    ASSERT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(Hints(), 1u);
    const auto& ghosts = view->Ghosts();
    ASSERT_EQ(ghosts.size(), 3u);
    // Seven cards are dealt, so ten are active while the three ghosts are out.
    EXPECT_EQ(kit.Pool().NumActive(), model->Cards().size() + 3);

    Piles::IPileView& from = table->GetPile({PileType::Desk, 0}).View();
    Piles::IPileView& to = table->GetPile({PileType::Desk, 3}).View();
    const float spacing = Constants::CardConstants::MaxSpacing;
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Vector2 real = from.AllCards()[i + 1]->View().Position();
        const Vector2 ghost = ghosts[i]->View().Position();
        EXPECT_NEAR(ghost.x, real.x, 1e-4f) << i;
        // Heights are measured from the first moved card in steps of the widest spacing, not from
        // each real card, as the real pile may be fanned differently.
        EXPECT_NEAR(ghost.y, from.AllCards()[1]->View().Position().y - spacing * static_cast<float>(i), 1e-4f)
            << i;
        EXPECT_EQ(ghosts[i]->Info().Id(), move.Cards[i]->Id());
        EXPECT_FLOAT_EQ(ghosts[i]->View().Alpha(), 0.8f);
    }
    // Each flight takes three move durations: the first ghost lands where the stack would lie.
    const Vector2 landing = to.Position() + to.GetNextCardPosition(*move.Cards[0]);
    // One flight lasts 0.9 s. A frame before its end the ghosts must be almost at the landing
    // place, the third one two spacings below the first.
    Run(0.9f - Frame);
    EXPECT_NEAR(ghosts[0]->View().Position().x, landing.x, 0.05f);
    EXPECT_NEAR(ghosts[0]->View().Position().y, landing.y, 0.05f);
    EXPECT_NEAR(ghosts[2]->View().Position().y, landing.y - 2.0f * spacing, 0.05f);
    // Then it starts again from the real cards.
    Run(3 * Frame);
    // Just after the restart the ghost is nearer to its source than to the landing place, which
    // rules out that it stayed there.
    EXPECT_LT(std::abs(ghosts[0]->View().Position().x - from.Position().x),
              std::abs(ghosts[0]->View().Position().x - landing.x));
    // The runs add up to 2.7 s, or three flights of 0.9 s: 0.9 less a frame, three frames, then
    // 1.8 less two. The view is still shown at that moment and gone three frames later.
    Run(1.8f - 2 * Frame);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    Run(3 * Frame);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->Ghosts().empty());
    EXPECT_EQ(kit.Pool().NumActive(), model->Cards().size());
    EXPECT_EQ(kit.Tweens.ActiveCount(), 0u);
}

TEST_F(HintTest, ASecondHintGivesTheFirstGhostsBackFirstAndATapEndsIt)
{
    Deal("D0:ks,QH D1:kc,JC D3:KD S:2c");
    controller->Show(MoveOf({PileType::Desk, 0}, {PileType::Desk, 1}, 1));
    // Leaves the first hint in mid-flight, so the second Show meets a ghost that is still out and
    // a tween that still runs.
    Run(0.3f);
    const std::size_t dealt = model->Cards().size();
    controller->Show(MoveOf({PileType::Desk, 1}, {PileType::Desk, 3}, 1));
    EXPECT_EQ(Hints(), 2u);
    ASSERT_EQ(view->Ghosts().size(), 1u);
    EXPECT_EQ(view->Ghosts()[0]->Info().Id(), model->FindPile({PileType::Desk, 1})->Cards().back()->Id());
    // One more than the dealt cards, not two: the first ghost is back in the pool when the second
    // is shown.
    EXPECT_EQ(kit.Pool().NumActive(), dealt + 1);

    Run(0.2f);
    // The press falls into the first of the two frames. The tap must also stop the flight, so no
    // tween may be left.
    tapNext = true;
    Run(2 * Frame);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(kit.Pool().NumActive(), dealt);
    EXPECT_EQ(kit.Tweens.ActiveCount(), 0u);
}

TEST_F(HintTest, ATurnOfTheWasteBackOnlyFlashesTheStockAlsoOverARunningGhostHint)
{
    Deal("D0:ks,QH D1:kc,JC W:3D,4C");
    controller->Show(MoveOf({PileType::Desk, 0}, {PileType::Desk, 1}, 1));
    Run(0.1f);
    // A whole waste pile turned back to the stock, built by hand because MoveOf makes tap moves.
    Move recycle{MoveType::StockFlip,
                 {PileType::Waste, 0},
                 PileId{PileType::Stock, 0},
                 CardList(model->FindPile({PileType::Waste, 0})->Cards()),
                 false};
    controller->Show(recycle);
    // The sound plays for this hint too, although no ghost is shown and the running one is taken
    // away.
    EXPECT_EQ(Hints(), 2u);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(kit.Pool().NumActive(), model->Cards().size());
    Run(2 * Frame);
    EXPECT_TRUE(stockAnimator->GetCurrentAnimatorStateInfo(0).IsName("Flash"));
    // Longer than the 0.5 s flash, so the animator is back in Idle.
    Run(0.6f);
    EXPECT_TRUE(stockAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(HintTest, ADrawFromTheStockShowsAFaceDownGhostOfItsTopCardFlyingToTheWaste)
{
    Deal("D0:KS S:2c,3d");
    const Move draw = MoveOf({PileType::Stock, 0}, {PileType::Waste, 0}, 1);
    controller->Show(draw);
    ASSERT_EQ(view->Ghosts().size(), 1u);
    ICardFacade& ghost = *view->Ghosts()[0];
    // The top card is the last of the pile, here 3d.
    EXPECT_EQ(ghost.Info().Id(), model->FindPile({PileType::Stock, 0})->Cards().back()->Id());
    // Half a turn about the y axis shows the card's back.
    EXPECT_NEAR(ghost.View().LocalTransform().LocalEulerAngles().y, 180.0f, 0.01f);
    EXPECT_NEAR(ghost.View().Position().x, table->Stock().View().Position().x, 0.05f);
    Run(0.6f);
    // The waste lies 1.5 to the left of the stock. After 0.6 s of a 0.9 s flight the ghost must
    // have gone clearly that way.
    EXPECT_GT(table->Stock().View().Position().x - ghost.View().Position().x, 0.3f);
}
} // namespace
