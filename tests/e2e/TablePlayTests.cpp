/*
 * Plays the started game through pointer gestures and checks that the views and the model agree
 * once the table is at rest. The fixture picks a deal, steps the host until the match is dealt,
 * and then lets a test tap, drag or follow hints through the table driver. Before a gesture a test
 * notes the board text, the move counter or a pile's size, and it compares them after the
 * animations end. Gestures that must be refused use a tableau card for which a separate statement
 * of the rules finds no place, so the game's own move search isn't asked to judge itself.
 */
#include "Core/DevOptions/GameOptions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;
using Core::DevOptions::GameOptions;

// Whether the rules let `card` go on top of `pile` (the checks of a player looking at the table).
bool Fits(const M::ICardInfo& card, const M::IPile& pile)
{
    // Stays null for an empty pile, so both branches below test `empty` before they look at `top`.
    // Piles that are neither foundation nor desk take no card here, which lets callers loop over
    // the whole table without leaving out the stock or the waste.
    M::ICardInfo* top = nullptr;
    const bool empty = !pile.TryGetLastCard(top);
    if (pile.Id().Type == M::PileType::Foundation)
    {
        // An empty foundation takes an Ace; after that the suit must match and the rank rise by
        // one, as with the Two of Hearts on the Ace of Hearts.
        return empty ? card.Id().Rank == M::CardRank::Ace
                     : top->Id().Suit == card.Id().Suit && M::IsOneRankHigher(card.Id().Rank, top->Id().Rank);
    }
    if (pile.Id().Type == M::PileType::Desk)
    {
        // A face-down top refuses everything. On an open black Seven a red Six fits, while a black
        // Six or a red Five does not.
        return empty ? card.Id().Rank == M::CardRank::King
                     : top->IsOpen() && top->Id().IsRed() != card.Id().IsRed() &&
                           M::IsOneRankLower(card.Id().Rank, top->Id().Rank);
    }
    return false;
}

// The game started on one deal, chosen on the developer page before the first frame, as a tester
// picks a deal.
class TablePlay : public testing::Test
{
  protected:
    void Start(const std::string& deal = "easy_0")
    {
        // The options are one instance for the whole process, so a deal set by an earlier test
        // would still be there; setting it on every start keeps the tests independent. It has to
        // come before WaitForMatch, whose frames deal the match.
        GameOptions::Instance().SetLayoutId(deal);
        table.WaitForMatch();
    }

    std::string Board() { return Game::Helpers::TableNotation::Format(*table.Match().Info().Table()); }
    int Moves() { return table.Match().Info().Moves().Value(); }
    const M::ITable& Model() { return *table.Match().Info().Table(); }

    // A face-up tableau card that may go nowhere (its pile's top card), or null.
    M::ICardInfo* StuckDeskCard()
    {
        // Takes the first desk whose open top card fits on no other pile, foundations included. A
        // top card has nothing lying on it, so a gesture on it concerns that single card. The
        // answer depends on the deal, hence the null checks in the callers.
        for (M::IPile* desk : Model().Desks())
        {
            M::ICardInfo* top = nullptr;
            if (!desk->TryGetLastCard(top) || !top->IsOpen())
            {
                continue;
            }
            bool fits = false;
            for (M::IPile* pile : Model().Piles())
            {
                fits = fits || (pile != desk && Fits(*top, *pile));
            }
            if (!fits)
            {
                return top;
            }
        }
        return nullptr;
    }

    bool PlayHint(bool drag) { return table.PlayHint(drag); }

    // Declared before the driver, which keeps a reference to it: members are built in this order
    // and destroyed in the reverse one.
    E2eHost app;
    TableDriver table{app};
};

TEST_F(TablePlay, TheFirstMatchIsDealtOntoTheTableAsTheModelSays)
{
    Start();
    EXPECT_EQ(table.Match().Info().LayoutId(), "easy_0");
    EXPECT_EQ(table.Table().Cards().size(), 52u);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");
}

// One deal and the seed for its mix of taps and drags. std::mt19937 yields the same sequence for a
// seed everywhere, so a failing step can be reached again by running the same case.
struct DealCase
{
    const char* Deal;
    std::uint32_t Seed;
};

class RandomPlay : public TablePlay, public testing::WithParamInterface<DealCase>
{
};

// Hints played by taps and drags in a random mix: after every settled frame the views and the
// model agree, and every gesture made exactly one move.
TEST_P(RandomPlay, TheViewsFollowTheModelAfterEveryMoveOfAMatchPlayedByTapsAndDrags)
{
    Start(GetParam().Deal);
    std::mt19937 random(GetParam().Seed);
    int steps = 0;
    // The bound of 250 moves ends a match whose hints lead round in circles without winning.
    while (steps < 250 && !table.Match().Info().IsVictory())
    {
        const int before = Moves();
        if (!PlayHint(random() % 2 == 0))
        {
            // No hint is left. This is not a failure in itself; the checks after the loop decide
            // whether the match got far enough.
            break;
        }
        ++steps;
        ASSERT_EQ(Moves(), before + 1) << "step " << steps << " on " << Board();
        ASSERT_EQ(table.ViewsDifferFromModel(), "") << "step " << steps;
    }
    // At least 21 moves must have been played, so a deal that stops at once cannot pass on the
    // strength of a few comparisons. Only the easy deals must also be won within the bound.
    EXPECT_GT(steps, 20);
    if (std::string(GetParam().Deal).starts_with("easy_"))
    {
        EXPECT_TRUE(table.Match().Info().IsVictory()) << "an easy deal is won by its hints";
    }
}

// The deal names become the suffixes of the test names, which GoogleTest wants unique and made of
// letters, digits and underscores. A second case on the same deal would need another way to name
// it.
INSTANTIATE_TEST_SUITE_P(Deals, RandomPlay,
                         testing::Values(DealCase{"easy_0", 1}, DealCase{"easy_1", 2}, DealCase{"easy_2", 3},
                                         DealCase{"regular_7", 4}, DealCase{"regular_42", 5}),
                         [](const testing::TestParamInfo<DealCase>& info)
                         { return std::string(info.param.Deal); });

TEST_F(TablePlay, AStockTapDrawsOneCardUntilTheStockIsEmptyAndTheNextRecyclesTheWaste)
{
    Start();
    // Copied as a number before the first tap, because the stock shrinks with every draw and the
    // recycle is later measured against its full size.
    const std::size_t stock = Model().Stock().Cards().size();
    ASSERT_GT(stock, 0u);
    // Counts from 1 so that `i` is also the waste's expected size after the tap: one card after
    // the first draw, two after the second.
    for (std::size_t i = 1; i <= stock; ++i)
    {
        table.Tap(table.DropPoint({M::PileType::Stock, 0}));
        table.Settle();
        ASSERT_EQ(Model().Waste().Cards().size(), i);
        ASSERT_EQ(table.ViewsDifferFromModel(), "") << "draw " << i;
    }
    // The stock is empty now, so DropPoint has no top card to aim at and gives the position of the
    // pile itself.
    table.Tap(table.DropPoint({M::PileType::Stock, 0}));
    table.Settle();
    EXPECT_EQ(Model().Stock().Cards().size(), stock) << "the recycle turns the waste over";
    EXPECT_TRUE(Model().Waste().Cards().empty());
    EXPECT_EQ(table.ViewsDifferFromModel(), "");
}

TEST_F(TablePlay, ATapOnTheWasteAndOnAFoundationCardMovesThemWhereTheyFit)
{
    Start();
    // Draw until the waste's card has a place, then tap it.
    bool moved = false;
    // A tap on an empty stock turns the waste over, so the 60 rounds may pass through the same
    // cards more than once.
    for (int draws = 0; draws < 60 && !moved; ++draws)
    {
        M::ICardInfo* top = nullptr;
        bool fits = false;
        if (Model().Waste().TryGetLastCard(top))
        {
            for (M::IPile* pile : Model().Piles())
            {
                fits = fits || Fits(*top, *pile);
            }
        }
        if (fits)
        {
            // The id is kept by value and the card is looked up again after the tap, since by then
            // another card may be on top of the waste. More than one pile may suit the card, so
            // the check asks only that it left the waste.
            const M::CardId card = top->Id();
            table.Tap(table.GrabPoint(table.Table().GetCard(card)));
            table.Settle();
            EXPECT_NE(Model().FindCard(card)->PileId().Type, M::PileType::Waste);
            moved = true;
        }
        else
        {
            table.Tap(table.DropPoint({M::PileType::Stock, 0}));
            table.Settle();
        }
    }
    ASSERT_TRUE(moved);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");

    // An Ace up and back: a tap on a foundation's card sends it where it fits.
    for (int step = 0; step < 200 && !Model().FindPile({M::PileType::Foundation, 0})->Cards().size() &&
                       !Model().FindPile({M::PileType::Foundation, 1})->Cards().size() &&
                       !Model().FindPile({M::PileType::Foundation, 2})->Cards().size() &&
                       !Model().FindPile({M::PileType::Foundation, 3})->Cards().size();
         ++step)
    {
        // Even steps drag and odd steps tap, until one of the four foundations holds a card. A
        // position without a hint fails the test here.
        ASSERT_TRUE(PlayHint(step % 2 == 0));
    }
    // Only the first foundation that holds a card is tried; the break at the end of the body
    // leaves the rest alone.
    for (M::IPile* foundation : Model().Foundations())
    {
        M::ICardInfo* top = nullptr;
        if (!foundation->TryGetLastCard(top))
        {
            continue;
        }
        const int before = Moves();
        const M::CardId card = top->Id();
        table.Tap(table.GrabPoint(table.Table().GetCard(card)));
        table.Settle();
        // Whether the card has another place depends on the board reached by the hints, so both
        // outcomes are accepted, each with its own count: one more move if it left, none if it
        // stayed.
        if (Model().FindCard(card)->PileId() != foundation->Id())
        {
            EXPECT_EQ(Moves(), before + 1);
        }
        else
        {
            EXPECT_EQ(Moves(), before) << "nowhere to go: the card shook in place";
        }
        EXPECT_EQ(table.ViewsDifferFromModel(), "");
        break;
    }
}

TEST_F(TablePlay, ATapOnAFaceDownCardDoesNothing)
{
    Start();
    const M::IPile& desk = *Model().Desks()[1];
    // The test needs a face-down card at the bottom of this desk, so the deal is checked before
    // the tap.
    ASSERT_FALSE(desk.Cards().front()->IsOpen());
    const std::string board = Board();
    // GrabPoint aims just below the card's upper edge, because the cards above it in a desk are
    // shifted downwards.
    table.Tap(table.GrabPoint(table.Table().GetCard(desk.Cards().front()->Id())));
    table.Settle();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Moves(), 0);
}

TEST_F(TablePlay, AWrongTapShakesTheCardsAndLeavesTheTableAndTheMoveCountAsTheyWere)
{
    Start();
    M::ICardInfo* stuck = StuckDeskCard();
    ASSERT_NE(stuck, nullptr) << Board();
    const std::string board = Board();
    Game::Cards::ICardFacade& card = table.Table().GetCard(stuck->Id());
    // A copy, taken before the tap, to compare with the place where the shake ends.
    const Engine::Math::Vector2 before = card.View().Position();
    table.Tap(table.GrabPoint(card));
    // Three frames are a twentieth of a second, enough to look while the shake is running; Settle
    // would step past its end.
    app.Frames(3);
    EXPECT_TRUE(card.View().IsAnimating()) << "the card shakes";
    table.Settle();

    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Moves(), 0);
    EXPECT_NEAR(card.View().Position().x, before.x, 1e-4f);
    EXPECT_NEAR(card.View().Transform().LocalEulerAngles().z, 0.0f, 1e-3f) << "the shake ends upright";
    EXPECT_EQ(table.ViewsDifferFromModel(), "");
}

// Where the pointer goes up in a refused drag. A new value also needs its target in the test's
// switch, an entry in the suite's values and a name in its generator.
enum class Release
{
    OnAnIllegalPile,
    OffTheTable,
    OutsideTheWindow,
};

class RefusedDrag : public TablePlay, public testing::WithParamInterface<Release>
{
};

// A drag that makes no move: the cards fly back, nothing changes, and the table takes taps again.
TEST_P(RefusedDrag, TheCardsFlyBackAndTheTableStaysAsItWas)
{
    Start();
    M::ICardInfo* stuck = StuckDeskCard();
    ASSERT_NE(stuck, nullptr) << Board();
    const std::string board = Board();
    Game::Cards::ICardFacade& card = table.Table().GetCard(stuck->Id());
    Engine::Math::Vector2 to{};
    switch (GetParam())
    {
    case Release::OnAnIllegalPile:
        for (M::IPile* desk : Model().Desks())
        {
            // The stuck card fits on no other pile, so this settles on the first desk that isn't
            // its own. The break inside leaves only the loop; the one after it leaves the switch.
            if (desk->Id() != stuck->PileId() && !Fits(*stuck, *desk))
            {
                to = table.DropPoint(desk->Id());
                break;
            }
        }
        break;
    case Release::OffTheTable:
        // A world position, turned into screen pixels by the camera, unlike the next case, which
        // gives negative pixels directly.
        to = table.ScreenOf({0.0f, -9.0f});
        break;
    case Release::OutsideTheWindow:
        to = {-40.0f, -40.0f};
        break;
    }
    table.Drag(table.GrabPoint(card), to);
    table.Settle();

    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");
    // Playing a hint shows that the refused drag left no input lock behind, and the count of
    // exactly 1 that it added no move of its own.
    ASSERT_TRUE(PlayHint(false)) << "the cards take the pointer again";
    EXPECT_EQ(Moves(), 1);
}

INSTANTIATE_TEST_SUITE_P(Releases, RefusedDrag,
                         testing::Values(Release::OnAnIllegalPile, Release::OffTheTable,
                                         Release::OutsideTheWindow),
                         [](const testing::TestParamInfo<Release>& info)
                         {
                             switch (info.param)
                             {
                             case Release::OnAnIllegalPile:
                                 return std::string("OnAnIllegalPile");
                             case Release::OffTheTable:
                                 return std::string("OffTheTable");
                             case Release::OutsideTheWindow:
                                 return std::string("OutsideTheWindow");
                             }
                             return std::string();
                         });

TEST_F(TablePlay, AFocusLossDuringADragEndsItAndTheCardsGoBack)
{
    Start();
    M::ICardInfo* stuck = StuckDeskCard();
    ASSERT_NE(stuck, nullptr);
    const std::string board = Board();
    Game::Cards::ICardFacade& card = table.Table().GetCard(stuck->Id());
    const Engine::Math::Vector2 from = table.GrabPoint(card);
    // Pressed without a release, so that the drag is still under way when the focus goes. Four
    // moves carry the pointer 120 pixels across and 160 in y from the grab point.
    table.Press(from);
    for (int step = 1; step <= 4; ++step)
    {
        table.MoveTo({from.x + 30.0f * static_cast<float>(step), from.y - 40.0f * static_cast<float>(step)});
    }
    app.Backend().Focus(false);
    app.Frames(1);
    table.Settle();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");

    // This release belongs to a press whose drag has already ended. It must neither move a card
    // nor disturb the next gesture, so the hint dragged afterwards has to be the first counted
    // move.
    app.Backend().Focus(true);
    table.Release(from);
    table.Settle();
    ASSERT_TRUE(PlayHint(true));
    EXPECT_EQ(Moves(), 1);
}
} // namespace
} // namespace Vantrel::Tests::E2e
