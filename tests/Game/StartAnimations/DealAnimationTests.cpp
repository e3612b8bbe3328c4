/*
 * Deals small tables written in card notation through the two start animations and checks when
 * cards arrive, when sounds play and what is left after a finish or a cancel. The fixture builds
 * the piles, the table view and the model. Deal has to come before Play, because it creates the
 * model and registers the card views that the animation moves. Run then steps the clock by hand,
 * so time passes only inside it. In the notation a lower-case card is closed and an upper-case one
 * is open. The provider test at the end needs no table and scripts the random index instead.
 */
#include "Extensions/PQuery/PList.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/StartAnimations/DistributionAnimationProvider.h"
#include "Game/StartAnimations/FlyInFromStockStartAnimation.h"
#include "Game/StartAnimations/FlyInOpenStartAnimation.h"
#include "Game/TableView.h"
#include "Modules/Match/Model/TableFactory.h"
#include "runtime/Async/CancellationTokenSource.h"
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
using Vantrel::Modules::Match::Model::ITable;
using Vantrel::Modules::Match::Model::PileId;
using Vantrel::Modules::Match::Model::PileType;

// The tests see time only in whole steps of this length, so a wait that ends between two steps
// shows up at the later one.
constexpr float Frame = 1.0f / 60.0f;

class DealTest : public testing::Test
{
  protected:
    DealTest()
    {
        std::vector<Piles::IPileFacade*> piles;
        Piles::PileFacade* facade = nullptr;
        for (int i = 0; i < 7; ++i)
        {
            kit.BuildPile<Piles::DeskPileView>({PileType::Desk, i}, {1.5f * static_cast<float>(i), 0.0f},
                                               &facade);
            // BuildPile returns the facade through its last argument and the same pointer serves
            // every pile, so it is stored before the next call overwrites it.
            piles.push_back(facade);
        }
        for (int i = 0; i < 4; ++i)
        {
            kit.BuildPile<Piles::FoundationPileView>({PileType::Foundation, i},
                                                     {1.5f * static_cast<float>(i + 3), 3.0f}, &facade);
            piles.push_back(facade);
        }
        kit.BuildPile<Piles::WastePileView>({PileType::Waste, 0}, {1.5f, 3.0f}, &facade);
        piles.push_back(facade);
        kit.BuildPile<Piles::StockPileView>({PileType::Stock, 0}, {0.0f, 3.0f}, &facade);
        piles.push_back(facade);
        table = std::make_unique<TableView>(piles, kit.BuildSelection());
        kit.PoolSize = 52;
    }

    // Creates a new model and registers the card views in the model's own card order. Each test
    // calls it once, before Play.
    void Deal(const char* notation)
    {
        model = Vantrel::Modules::Match::Model::TableFactory().CreateFromLayout(
            Helpers::TableNotation::Parse(notation));
        table->RegisterCardViews(kit.Pool().Provide(model->Cards()));
    }

    StartAnimations::FlyInOpenStartAnimation FlyInOpen()
    {
        return StartAnimations::FlyInOpenStartAnimation(
            TestSupport::Borrow<Vantrel::Modules::Audio::Module::IAudioModule>(kit.Audio),
            TestSupport::Borrow(kit.Tweens));
    }

    // Steps whole frames until at least the given time has passed: Run(0.06f) makes four steps,
    // which is 0.067 s. In each step the scheduler's update phase comes first, so code that it
    // resumes runs before the tweens move.
    void Run(float seconds)
    {
        // The 1e-6f keeps a rounding error in the sum from adding a step, so Run(Frame) is exactly
        // one step.
        for (float done = 0.0f; done < seconds - 1e-6f; done += Frame)
        {
            scheduler.AdvanceTime(Frame, Frame);
            scheduler.RunPhase(Async::FramePhase::Update);
            kit.Tweens.Update(Frame);
        }
    }

    // Also checks the channel of each sound. EXPECT_EQ does not stop the test, so the list is
    // complete even after a wrong channel.
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> played;
        for (const auto& [sound, channel] : kit.Audio.Played)
        {
            EXPECT_EQ(channel, "Game") << sound;
            played.push_back(sound);
        }
        return played;
    }

    // Reads the faces from the model, not from the views. Cards are closed in the model while they
    // are dealt, so a test that compares against the original faces takes this list before Play.
    std::vector<std::string> OpenCards() const
    {
        std::vector<std::string> open;
        for (auto* card : model->Cards())
        {
            if (card->IsOpen())
            {
                open.push_back(card->Id().ToString());
            }
        }
        return open;
    }

    // Counts the pooled card and task lists that have not been given back. The pools are reached
    // through Instance(), so a list still lent by one test would also count in later tests of the
    // same process.
    std::size_t LentLists() const
    {
        return Extensions::PQuery::DisposableListPool<ICardFacade*>::Instance().NumActive() +
               Extensions::PQuery::DisposableListPool<Async::Task<>>::Instance().NumActive();
    }

    Async::FrameScheduler scheduler;
    TestSupport::TableTestKit kit;
    // Members are destroyed in reverse order, so the table, which was given raw pile pointers,
    // goes before the kit that built the piles.
    std::unique_ptr<TableView> table;
    std::unique_ptr<ITable> model;
};

TEST_F(DealTest, CardsFlyFaceDownPileByPileAndTheOpenOnesTurnOverOneByOneWithTheirSounds)
{
    // Eight cards, of which QH, 3D, 4C and AH are open; that is where the four flip sounds
    // expected below come from.
    Deal("D0:ks,QH D1:2c,3D W:4C S:5d,6d F0:AH");
    const std::vector<std::string> open = OpenCards();
    auto animation = FlyInOpen();
    Async::Task<> deal = animation.Play(*table, {});

    // Frame by frame: when each card reached its pile and when each sound played.
    std::vector<float> dealtAt{0.0f};
    // Both lists start with an entry at 0 for the first card and the first sound, so index i is
    // card i or sound i and the loop adds only the later ones.
    std::vector<float> soundAt{0.0f};
    std::size_t dealtAtShuffle = 0;
    bool closedWhileDealing = true;
    float time = 0.0f;
    // The 3 s limit ends the loop if the deal never finishes; the assertion after it then fails
    // instead of the test hanging.
    while (!deal.IsCompleted() && time < 3.0f)
    {
        Run(Frame);
        time += Frame;
        std::size_t dealt = 0;
        for (Piles::IPileFacade* pile : table->AllPiles())
        {
            dealt += pile->View().AllCards().size();
            for (ICardFacade* card : pile->View().AllCards())
            {
                // Open cards are accepted only once all are dealt. The list of times is extended
                // after this check, so the frame that brings the last card still counts as
                // dealing.
                closedWhileDealing =
                    closedWhileDealing && (dealtAt.size() == table->Cards().size() || !card->Info().IsOpen());
            }
        }
        while (dealtAt.size() < dealt)
        {
            dealtAt.push_back(time);
        }
        while (soundAt.size() < kit.Audio.Played.size())
        {
            soundAt.push_back(time);
            // The second sound is the shuffle, so this keeps the number of cards dealt by the
            // frame in which it is first seen.
            if (soundAt.size() == 2)
            {
                dealtAtShuffle = dealt;
            }
        }
    }
    ASSERT_TRUE(deal.IsCompletedSuccessfully());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"game_deal_cards", "game_shuffle_cards", "game_flip_card",
                                                  "game_flip_card", "game_flip_card", "game_flip_card"}));
    // The tableau and the waste (five cards) come before the shuffle sound, the stock and the
    // foundation after it; the cards leave at least 0.025 s apart.
    EXPECT_EQ(dealtAtShuffle, 5u);
    ASSERT_EQ(dealtAt.size(), 8u);
    for (std::size_t i = 1; i < dealtAt.size(); ++i)
    {
        // At 60 frames a second one frame (0.017 s) is too short for the 0.025 s wait and two
        // frames (0.033 s) are enough. The two bounds therefore accept a gap of two frames and
        // reject one or three.
        EXPECT_GE(dealtAt[i] - dealtAt[i - 1], 0.025f - 1e-4f) << "card " << i;
        EXPECT_LE(dealtAt[i] - dealtAt[i - 1], 0.034f + 1e-4f) << "card " << i;
    }
    EXPECT_TRUE(closedWhileDealing);
    // The turn-over starts once the last card has landed; the flips are 0.1 s apart and the deal
    // ends when the last turn has ended.
    EXPECT_GE(soundAt[2] - dealtAt.back(), 0.3f - 1e-4f);
    // Entries 0 and 1 are the deal and shuffle sounds and entry 2 is the first flip, so the gaps
    // between flips start at 3. A gap of 0.1 s is six frames, and one frame either way is allowed.
    for (std::size_t i = 3; i < soundAt.size(); ++i)
    {
        EXPECT_NEAR(soundAt[i] - soundAt[i - 1], 0.1f, Frame + 1e-4f);
    }
    EXPECT_GE(time - soundAt.back(), 0.3f - 1e-4f);
    EXPECT_EQ(OpenCards(), open);

    for (ICardFacade* card : table->Cards())
    {
        // A closed card is turned 180 degrees about y, so the view must agree with the model's
        // face once the flips are over.
        const float y = card->View().LocalTransform().LocalEulerAngles().y;
        EXPECT_NEAR(y, card->Info().IsOpen() ? 0.0f : 180.0f, 0.01f) << card->Info().Id().ToString();
    }
    for (Piles::IPileFacade* pile : table->AllPiles())
    {
        const auto* cards = model->FindPile(pile->View().Id());
        // The sizes must match before the loop below, which indexes the view's list by the model's
        // count.
        ASSERT_EQ(pile->View().AllCards().size(), cards->Cards().size()) << pile->View().Id().ToString();
        for (std::size_t i = 0; i < cards->Cards().size(); ++i)
        {
            EXPECT_EQ(pile->View().AllCards()[i]->Info().Id(), cards->Cards()[i]->Id());
        }
    }
    EXPECT_EQ(LentLists(), 0u);
}

TEST_F(DealTest, WithAnEmptyStockEveryCardComesInTheFirstGroupAndTheShuffleStillPlays)
{
    // Four cards, three of them open: the deal and shuffle sounds plus three flips make the five
    // sounds expected at the end.
    Deal("D0:KS D1:qh,JC F0:AD");
    auto animation = FlyInOpen();
    Async::Task<> deal = animation.Play(*table, {});
    // Runs eight frames. With two frames per gap the fourth card comes after six, so all four
    // cards are out by then, but none has flown its 0.3 s and no flip can have sounded.
    Run(0.12f);
    // The foundation card was dealt before the shuffle sound.
    EXPECT_EQ(table->FoundationPiles()[0]->View().AllCards().size(), 1u);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"game_deal_cards", "game_shuffle_cards"}));
    Run(1.0f);
    EXPECT_TRUE(deal.IsCompletedSuccessfully());
    EXPECT_EQ(Sounds().size(), 5u);
}

TEST_F(DealTest, ADealWithoutOpenCardsEndsWhenTheLastCardHasLandedWithoutAFlip)
{
    Deal("D0:ks D1:qh S:2c");
    auto animation = FlyInOpen();
    Async::Task<> deal = animation.Play(*table, {});
    // Three cards leave two gaps of 0.025 s, followed by 0.3 s of flight. Each gap takes two whole
    // frames, 0.067 s in all instead of 0.05 s, and the two extra frames cover the difference.
    Run(0.05f + 0.3f + 2 * Frame);
    EXPECT_TRUE(deal.IsCompletedSuccessfully());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"game_deal_cards", "game_shuffle_cards"}));
}

TEST_F(DealTest, CancellingWhileCardsAreDealtEndsCancelledWithTheModelFacesBackAndTheListsReturned)
{
    Deal("D0:ks,QH D1:2c,3D W:4C S:5d,6d");
    const std::vector<std::string> open = OpenCards();
    auto animation = FlyInOpen();
    Async::CancellationTokenSource source;
    Async::Task<> deal = animation.Play(*table, source.Token());
    Run(0.06f);
    source.Cancel();
    // The cancelled state is checked after one more frame, unlike in the turn-over test below,
    // where the deal ends inside Cancel itself.
    Run(Frame);
    EXPECT_TRUE(deal.IsCanceled());
    EXPECT_EQ(OpenCards(), open);
    EXPECT_EQ(LentLists(), 0u);
    // The flights stopped where they were and no more cards came.
    const std::size_t dealt = table->GetPile({PileType::Desk, 1}).View().AllCards().size();
    Run(0.5f);
    EXPECT_EQ(table->GetPile({PileType::Desk, 1}).View().AllCards().size(), dealt);
    // The stock belongs to the group after the shuffle sound, which this deal never reached.
    EXPECT_TRUE(table->Stock().View().AllCards().empty());
    EXPECT_EQ(kit.Tweens.ActiveCount(), 0u);
}

TEST_F(DealTest, CancellingDuringTheTurnOverStopsItAndTheDealCompletes)
{
    Deal("D0:KS D1:qh,JC");
    auto animation = FlyInOpen();
    Async::CancellationTokenSource source;
    Async::Task<> deal = animation.Play(*table, source.Token());
    // Runs 22 frames: the third card comes after four, and its 0.3 s of flight takes 18 more. The
    // turns of the two open cards are then still to be finished.
    Run(0.025f + 0.3f + 2 * Frame);
    ASSERT_FALSE(deal.IsCompleted());
    source.Cancel();
    // A cancel at this stage counts as success, and the open cards must be open in the model
    // although their turns were cut short.
    EXPECT_TRUE(deal.IsCompletedSuccessfully());
    EXPECT_EQ(OpenCards(), (std::vector<std::string>{"[Spades] King", "[Clubs] Jack"}));
    EXPECT_EQ(LentLists(), 0u);
}

TEST_F(DealTest, TheStockDealSendsTheTableauFromTheStockAndLeavesEveryPileLaidOut)
{
    Deal("D0:KS D1:qh,JC D2:2d,3s,4H W:5C S:6d,7d");
    StartAnimations::FlyInFromStockStartAnimation animation(TestSupport::Borrow(kit.Tweens));
    Async::Task<> deal = animation.Play(*table, {});
    // The whole deck starts on the stock; the first tableau card has left it.
    EXPECT_EQ(table->Stock().View().AllCards().size(), 3u);
    Run(2.0f);
    ASSERT_TRUE(deal.IsCompletedSuccessfully());
    EXPECT_TRUE(kit.Audio.Played.empty());
    // Only these three desks are dealt cards. The call to back() below needs a desk that is not
    // empty, so the loop must not be widened to the others as it stands.
    for (int i = 0; i < 3; ++i)
    {
        Piles::IPileView& desk = table->GetPile({PileType::Desk, i}).View();
        const auto* pile = model->FindPile({PileType::Desk, i});
        ASSERT_EQ(desk.AllCards().size(), pile->Cards().size());
        for (std::size_t k = 0; k < desk.AllCards().size(); ++k)
        {
            ICardFacade* card = desk.AllCards()[k];
            EXPECT_EQ(card->Info().Id(), pile->Cards()[k]->Id());
            // The draw order has to match the index in the pile, so that later cards lie on top of
            // earlier ones.
            EXPECT_EQ(card->View().Order(), static_cast<int>(k));
        }
        // Each top card shows the face the model gives it.
        ICardFacade* top = desk.AllCards().back();
        EXPECT_NEAR(top->View().LocalTransform().LocalEulerAngles().y, top->Info().IsOpen() ? 0.0f : 180.0f,
                    0.01f);
    }
}

// Returns Next whatever the bound is, and records each bound it was asked for. A test must keep
// Next below the number of animations bound.
class ScriptedRandom final : public Layout::IRandomSource
{
  public:
    int Range(int bound) override
    {
        Bounds.push_back(bound);
        return Next;
    }
    int Next = 0;
    std::vector<int> Bounds;
};

TEST(DistributionAnimationProviderTests, ProvidesTheAnimationAtARandomIndexOfThoseBound)
{
    Tween::TweenManager tweens;
    auto only = std::make_shared<StartAnimations::FlyInFromStockStartAnimation>(TestSupport::Borrow(tweens));
    auto other = std::make_shared<StartAnimations::FlyInFromStockStartAnimation>(TestSupport::Borrow(tweens));
    auto random = std::make_shared<ScriptedRandom>();
    StartAnimations::DistributionAnimationProvider single({only}, random);
    // Addresses are compared because Provide has to return the bound instance itself, not an equal
    // one.
    EXPECT_EQ(&single.Provide(), only.get());
    EXPECT_EQ(&single.Provide(), only.get());

    StartAnimations::DistributionAnimationProvider two({only, other}, random);
    random->Next = 1;
    EXPECT_EQ(&two.Provide(), other.get());
    random->Next = 0;
    EXPECT_EQ(&two.Provide(), only.get());
    // Both providers share this source, so the list holds two calls with one animation and two
    // calls with two. A single animation still asks for an index.
    EXPECT_EQ(random->Bounds, (std::vector<int>{1, 1, 2, 2}));
    // An empty list is refused by the constructor, before Provide could ask for an index below
    // zero entries.
    EXPECT_THROW(StartAnimations::DistributionAnimationProvider({}, random), std::invalid_argument);
}
} // namespace
