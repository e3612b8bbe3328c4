/*
 * Tests how the pile views place their cards and report landings. Adding or removing cards only
 * changes a pile's list; the cards move at the next refresh, either at once with ForceRefresh or
 * in flight with Refresh, whose task ends when the flights do. A refresh compares each card with
 * the state recorded for it before and leaves unchanged ones alone, except for the top three of
 * the waste. Landings reach the tests through Listen, which must be called before the refresh it
 * is meant to observe.
 */
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/StockPileView.h"
#include "Game/Piles/WastePileView.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game::Piles;
using Engine::Math::Vector2;
using Vantrel::Game::CardAnimations::AnimationCardData;
using Vantrel::Game::Cards::ICardFacade;
using Vantrel::Game::Constants::CardConstants;
using Vantrel::Modules::Match::Model::MoveResult;
using Vantrel::Modules::Match::Model::PileType;
using Vantrel::Modules::Vibration::Model::Platform;
using Vantrel::Modules::Vibration::Model::VibrationType;

class PileViewTest : public testing::Test
{
  protected:
    // Cards with the given open states, bottom first.
    std::vector<ICardFacade*> Cards(const std::vector<bool>& open) { return kit.SpawnCards(open); }

    // Records every landing the pile reports.
    void Listen(IPileView& pile)
    {
        // Listeners add up and several piles can feed the same list, so tests clear _landed when
        // they want to count the landings of one step.
        pile.RegisterOnCardAnimationFinished([this](const AnimationCardData& data)
                                             { _landed.push_back(data); });
    }

    // Relative to the parent, so once a card hangs on its pile the expected values do not depend
    // on where the pile stands.
    static Vector2 LocalXY(ICardFacade* card) { return card->View().Transform().LocalPosition().XY(); }

    TestSupport::TableTestKit kit;
    std::vector<AnimationCardData> _landed;
};

TEST_F(PileViewTest, TableauCardsFanDownByTheOpenStateOfTheCardsAbove)
{
    DeskPileView& desk = kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {1.0f, 2.0f});
    const std::vector<ICardFacade*> cards = Cards({false, false, false, true});
    desk.AddCards(cards);
    // Three closed cards lie above index 3, each adding a MinSpacing of about 0.3083: 3 * 0.3083 =
    // 0.925. The pile's own place at (1, 2) does not enter.
    EXPECT_NEAR(desk.GetCardPosition(3).y, -0.925f, 1e-5f);
    // Card 3 is open, so the next card would lie a MaxSpacing of about 0.6167 further down: -0.925
    // - 0.6167 = -1.5417.
    EXPECT_NEAR(desk.GetNextCardPosition(*kit.Infos[3]).y, -1.54167f, 1e-4f);

    Async::Task<> refresh = desk.Refresh({}, nullptr, true);
    EXPECT_FALSE(refresh.IsCompleted());
    kit.Run(0.35f);
    EXPECT_TRUE(refresh.IsCompletedSuccessfully());
    for (int i = 0; i < 4; ++i)
    {
        ICardFacade* card = cards[static_cast<std::size_t>(i)];
        EXPECT_NEAR(LocalXY(card).y, -CardConstants::MinSpacing * static_cast<float>(i), 1e-5f) << i;
        EXPECT_EQ(card->View().Order(), i);
        // A closed card is turned by 180 degrees about y; the open top card faces front at 0.
        EXPECT_NEAR(card->View().LocalTransform().LocalEulerAngles().y, i == 3 ? 0.0f : 180.0f, 1e-4f) << i;
        EXPECT_EQ(&card->View().Transform().Parent()->GetGameObject(), &desk.GetGameObject());
    }
}

TEST_F(PileViewTest, ARefreshMovesOnlyNewCardsAndCardsThatTurned)
{
    DeskPileView& desk = kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {});
    const std::vector<ICardFacade*> cards = Cards({false, false, true});
    desk.AddCards(cards);
    desk.ForceRefresh();

    Async::Task<> unchanged = desk.Refresh({}, nullptr, true);
    // With nothing to move, the task is complete on return, before any time has been played.
    EXPECT_TRUE(unchanged.IsCompletedSuccessfully());
    for (ICardFacade* card : cards)
    {
        EXPECT_FALSE(card->View().IsAnimating());
    }

    // The top card leaves; the card under it turns up where it lies.
    const std::vector<ICardFacade*> top{cards[2]};
    desk.RemoveCards(top);
    // The change is made on the card's info, not on its view; the next refresh notices that it
    // differs from the recorded state.
    kit.Infos[1]->SetIsOpen(true);
    const Vector2 before = LocalXY(cards[1]);
    Async::Task<> turned = desk.Refresh({}, nullptr, true);
    EXPECT_FALSE(cards[0]->View().IsAnimating());
    EXPECT_TRUE(cards[1]->View().IsAnimating());
    kit.Run(0.35f);
    EXPECT_TRUE(turned.IsCompletedSuccessfully());
    // A card's place depends on the cards before it in the pile, and card 0 has not changed, so
    // card 1 turns without shifting.
    EXPECT_NEAR(LocalXY(cards[1]).y, before.y, 1e-5f);
    EXPECT_NEAR(cards[1]->View().LocalTransform().LocalEulerAngles().y, 0.0f, 1e-4f);
}

TEST_F(PileViewTest, TheWasteLaysItsThreeTopCardsOutAgainAtEveryRefresh)
{
    WastePileView& waste = kit.BuildPile<WastePileView>({PileType::Waste, 0}, {});
    kit.PoolSize = 5;
    const std::vector<ICardFacade*> cards = Cards({true, true, true, true, true});
    waste.AddCards(cards);
    waste.ForceRefresh();

    Async::Task<> refresh = waste.Refresh({}, nullptr, true);
    EXPECT_FALSE(refresh.IsCompleted());
    // No card is new or turned, yet the refresh has work to do: indices 2 to 4 fly again while
    // those further down rest.
    EXPECT_FALSE(cards[1]->View().IsAnimating());
    EXPECT_TRUE(cards[2]->View().IsAnimating());
    EXPECT_TRUE(cards[4]->View().IsAnimating());
    kit.Run(0.35f);
    // The top card sits at 0 and the two before it step left by 0.46875 each. Deeper cards share
    // the place of the third from the top, at -0.9375.
    const float expected[] = {-0.9375f, -0.9375f, -0.9375f, -0.46875f, 0.0f};
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(LocalXY(cards[i]).x, expected[i], 1e-5f) << i;
    }
}

TEST_F(PileViewTest, LandingsCarryThePlayersEffectsOnlyOnTableauAndFoundationPiles)
{
    DeskPileView& desk = kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {});
    FoundationPileView& foundation =
        kit.BuildPile<FoundationPileView>({PileType::Foundation, 0}, {3.0f, 0.0f});
    StockPileView& stock = kit.BuildPile<StockPileView>({PileType::Stock, 0}, {-3.0f, 0.0f});
    WastePileView& waste = kit.BuildPile<WastePileView>({PileType::Waste, 0}, {-1.5f, 0.0f});
    const auto result = std::make_shared<const MoveResult>();
    struct Case
    {
        IPileView* Pile;
        bool WithSounds;
    };
    for (const Case c :
         {Case{&desk, true}, Case{&foundation, true}, Case{&stock, false}, Case{&waste, false}})
    {
        Listen(*c.Pile);
        // The list is shared by all four piles, so it is emptied to leave just this pile's
        // landing.
        _landed.clear();
        c.Pile->AddCards(Cards({true}));
        Async::Task<> refresh = c.Pile->Refresh({}, result, true);
        kit.Run(0.35f);
        ASSERT_EQ(_landed.size(), 1u);
        EXPECT_EQ(_landed[0].WithSounds, c.WithSounds) << c.Pile->Id().ToString();
        // Compares pointers: the landing must carry the very result given to Refresh, even on
        // piles that play no sounds.
        EXPECT_EQ(_landed[0].MoveResult, result);
        EXPECT_TRUE(_landed[0].IsNewCard);
    }
}

TEST_F(PileViewTest, EveryLandingOnAFoundationPlaysOneRigidHapticAndOnlyTheTopCardTakesInput)
{
    FoundationPileView& foundation = kit.BuildPile<FoundationPileView>({PileType::Foundation, 0}, {});
    Listen(foundation);
    const std::vector<ICardFacade*> cards = Cards({true, true, true});
    foundation.AddCards(cards);
    foundation.ForceRefresh();
    ASSERT_EQ(_landed.size(), 3u);
    EXPECT_FALSE(_landed[0].WithSounds) << "a forced layout plays no effects";
    // A forced layout still counts as three landings, and each plays its haptic although
    // WithSounds is false.
    EXPECT_EQ(kit.Vibration.Played,
              (decltype(kit.Vibration.Played)(3, {VibrationType::Rigid, Platform::Both})));
    EXPECT_FALSE(cards[0]->Input().IsEnabled());
    EXPECT_FALSE(cards[1]->Input().IsEnabled());
    EXPECT_TRUE(cards[2]->Input().IsEnabled());

    foundation.AddCards(Cards({true}));
    Async::Task<> refresh = foundation.Refresh({}, nullptr, true);
    kit.Run(0.35f);
    EXPECT_EQ(kit.Vibration.Played.size(), 4u);
    // The new card has taken the top, so the former top card must lose its input in the same
    // refresh.
    EXPECT_FALSE(cards[2]->Input().IsEnabled());
}

TEST_F(PileViewTest, SlicesCountFromTheTop)
{
    DeskPileView& desk = kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {});
    DeskPileView& other = kit.BuildPile<DeskPileView>({PileType::Desk, 1}, {2.0f, 0.0f});
    kit.PoolSize = 6;
    const std::vector<ICardFacade*> cards = Cards({true, true, true, true, true, true});
    desk.AddCards(std::span(cards).first(5));
    // The sixth card goes to another pile and serves below as one this desk does not hold.
    other.AddCard(*cards[5]);

    // The count is taken from the top, but the slice keeps the pile's order with the lower card
    // first: 2 of 5 gives indices 3 and 4.
    auto& slice = desk.GetCardsSlice(2);
    EXPECT_EQ(std::vector<ICardFacade*>(slice.begin(), slice.end()),
              (std::vector<ICardFacade*>{cards[3], cards[4]}));
    // Slices come back by reference and have to be disposed; each is given back here before the
    // next one is asked for.
    slice.Dispose();
    auto& from = desk.GetCardsSliceFrom(*cards[1]);
    EXPECT_EQ(from.size(), 4u);
    EXPECT_EQ(from.front(), cards[1]);
    from.Dispose();
    // A card from elsewhere gives an empty slice and no exception, whereas adding a card the pile
    // already holds throws.
    auto& foreign = desk.GetCardsSliceFrom(*cards[5]);
    EXPECT_TRUE(foreign.empty());
    foreign.Dispose();
    ICardFacade* last = nullptr;
    EXPECT_TRUE(desk.TryGetLastCard(last));
    EXPECT_EQ(last, cards[4]);
    EXPECT_THROW(desk.AddCard(*cards[2]), std::logic_error);
}

TEST_F(PileViewTest, ReturnedCardsFlyBackOnTopMarkedAsReturning)
{
    DeskPileView& desk = kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {});
    Listen(desk);
    const std::vector<ICardFacade*> cards = Cards({true, true});
    desk.AddCards(cards);
    desk.ForceRefresh();
    _landed.clear();

    const std::vector<ICardFacade*> dragged{cards[1]};
    desk.RemoveCards(dragged);
    // Copies what a drag leaves behind: the card is off the pile, has no parent and lies
    // elsewhere, so it has a real way to fly back.
    cards[1]->View().SetParent(nullptr, true);
    cards[1]->View().Transform().SetPosition({4.0f, -3.0f, 0.0f});
    // ReturnCards, not AddCards, is what makes the landing report IsReturning; the card still goes
    // on top, at index 1.
    desk.ReturnCards(dragged);
    Async::Task<> refresh = desk.Refresh({}, nullptr, true);
    kit.Run(0.35f);
    ASSERT_EQ(_landed.size(), 1u);
    EXPECT_TRUE(_landed[0].IsReturning);
    EXPECT_EQ(_landed[0].Index, 1);
    EXPECT_NEAR(LocalXY(cards[1]).y, -CardConstants::MaxSpacing, 1e-5f);
    EXPECT_EQ(desk.AllCards().back(), cards[1]);
}

TEST_F(PileViewTest, AListenerThatThrowsIsLoggedAndTheNextStillRuns)
{
    DeskPileView& desk = kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {});
    // Registered ahead of the recording listener, so a landing in _landed proves that the
    // exception did not stop the round.
    desk.RegisterOnCardAnimationFinished([](const AnimationCardData&)
                                         { throw std::runtime_error("burst failed"); });
    Listen(desk);
    desk.AddCards(Cards({true}));
    desk.ForceRefresh();
    EXPECT_EQ(_landed.size(), 1u);
    ASSERT_EQ(kit.Logger.Lines().size(), 1u);
    // An empty message with the exception after it.
    EXPECT_EQ(kit.Logger.At(Vantrel::Core::Logger::LogLevel::Error),
              std::vector<std::string>{" | burst failed"});
}

TEST_F(PileViewTest, ACancelledRefreshEndsCancelledAndLeavesTheCardsWhereTheyStopped)
{
    DeskPileView& desk = kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {});
    Listen(desk);
    const std::vector<ICardFacade*> cards = Cards({true, true});
    for (ICardFacade* card : cards)
    {
        // Placed away from the pile so that the cards are still on their way when the refresh is
        // cancelled.
        card->View().Transform().SetPosition({3.0f, 3.0f, 0.0f});
    }
    desk.AddCards(cards);
    Async::CancellationTokenSource source;
    Async::Task<> refresh = desk.Refresh(source.Token(), nullptr, true);
    kit.Run(0.1f);
    source.Cancel();
    // The task ends within Cancel itself; no further frame is run before this check.
    EXPECT_TRUE(refresh.IsCanceled());
    const Vector2 stopped = LocalXY(cards[1]);
    const int flightOrder = cards[1]->View().Order();
    // A card in flight is drawn at an order of 100 or more, far above its resting index, and a
    // cancelled flight does not put it back.
    EXPECT_GE(flightOrder, 100);
    kit.Run(0.5f);
    EXPECT_EQ(LocalXY(cards[1]), stopped);
    // A cancelled flight is no landing, so listeners hear nothing of it even after more time has
    // passed.
    EXPECT_TRUE(_landed.empty());

    // Their states were recorded: a plain refresh leaves them there.
    Async::Task<> again = desk.Refresh({}, nullptr, true);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(cards[1]->View().Order(), flightOrder);
}
} // namespace
