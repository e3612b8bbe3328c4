/*
 * Checks the building blocks under the match module: ids and their text, card colours, piles, the
 * table and its factory, move predicates, move extras and the board notation. Some tests build
 * cards and piles by hand, others take a whole table from MatchFixture, made from a board string.
 * The rule behind the pile and table tests is that a card knows the pile it lies in, and that
 * adding it to a pile updates this.
 */
#include "Modules/Match/Model/MoveRecordExtensions.h"
#include "Modules/Match/Model/Table.h"
#include "Modules/Match/Model/TableFactory.h"
#include "Modules/Match/support/MatchFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Match
{
namespace
{

using M::CardId;
using M::CardRank;
using M::CardSuit;
using M::PileId;
using M::PileType;

// Log lines and explained move results contain these texts, and other tests compare them
// literally, so a change of format shows up there as well.
TEST(MatchModel, IdentifiersReadAsBracketedText)
{
    EXPECT_EQ(CardId(CardSuit::Clubs, CardRank::Ten).ToString(), "[Clubs] Ten");
    EXPECT_EQ(CardId(CardSuit::Hearts, CardRank::Ace).ToString(), "[Hearts] Ace");
    EXPECT_EQ(PileId(PileType::Foundation, 0).ToString(), "[Foundation] 0");
    EXPECT_EQ(PileId(PileType::Desk, 3).ToString(), "[Desk] 3");
}

// Comparing with a PileType ignores the index: desk 3 equals Desk just as desk 2 would. Only a
// comparison with a full PileId tells two desks apart.
TEST(MatchModel, PileIdComparesWithItsTypeAlone)
{
    const PileId desk3(PileType::Desk, 3);
    EXPECT_TRUE(desk3 == PileType::Desk);
    EXPECT_FALSE(desk3 == PileType::Waste);
    EXPECT_NE(desk3, PileId(PileType::Desk, 2));
    EXPECT_NE(desk3, PileId(PileType::Foundation, 3));
    EXPECT_EQ(desk3, PileId(PileType::Desk, 3));
}

TEST(MatchModel, SuitsBelowSpadesAreRed)
{
    const struct
    {
        CardSuit Suit;
        bool IsRed;
    } cases[] = {{CardSuit::Diamonds, true},
                 {CardSuit::Hearts, true},
                 {CardSuit::Spades, false},
                 {CardSuit::Clubs, false}};
    for (const auto& c : cases)
    {
        const M::CardInfo card(CardId(c.Suit, CardRank::Five), true, {});
        EXPECT_EQ(card.IsRed(), c.IsRed) << M::ToString(c.Suit);
        EXPECT_EQ(card.IsBlack(), !c.IsRed) << M::ToString(c.Suit);
    }
}

// The pile works with pointers to cards that live on the test's stack; it is declared after a and
// b and so is destroyed before them.
TEST(MatchModel, PileAddsOnTopAndRemovesOnlyItsOwnCards)
{
    M::CardInfo a(CardId(CardSuit::Hearts, CardRank::Ace), true, {});
    M::CardInfo b(CardId(CardSuit::Spades, CardRank::Two), true, {});
    M::Pile pile(PileId(PileType::Desk, 1));
    // Starts out non-null on purpose: the null afterwards shows that a failed TryGetLastCard
    // clears its output instead of leaving the old card there.
    M::ICardInfo* top = &a;
    EXPECT_FALSE(pile.TryGetLastCard(top));
    EXPECT_EQ(top, nullptr);

    pile.AddCards({});
    EXPECT_TRUE(pile.Cards().empty());

    // The cards go on in the order given, so b ends up on top, and each one takes over the id of
    // the pile.
    M::ICardInfo* cards[] = {&a, &b};
    pile.AddCards(cards);
    ASSERT_TRUE(pile.TryGetLastCard(top));
    EXPECT_EQ(top, &b);
    EXPECT_EQ(a.PileId(), PileId(PileType::Desk, 1));

    // This king names the waste as its pile. Removing it from desk 1 is silently ignored, and the
    // two cards there stay.
    M::CardInfo elsewhere(CardId(CardSuit::Clubs, CardRank::King), true, PileId(PileType::Waste, 0));
    M::ICardInfo* stranger[] = {&elsewhere};
    pile.RemoveCards(stranger);
    EXPECT_EQ(pile.Cards().size(), 2u);

    M::ICardInfo* last[] = {&b};
    pile.RemoveCards(last);
    ASSERT_TRUE(pile.TryGetLastCard(top));
    EXPECT_EQ(top, &a);
}

TEST(MatchModel, TableFindsMovedCardsInTheirNewPile)
{
    MatchFixture match("D0:ks,QH W:2C");
    auto& table = match.Engine.Table();
    M::ICardInfo* queen = match.Card("QH");
    M::ICardInfo* moved[] = {queen};
    // Removal comes before adding, so the queen never lies in two piles. The lookup by id must
    // give the same object afterwards, not a copy.
    table.FindPile(PileId(PileType::Desk, 0))->RemoveCards(moved);
    table.FindPile(PileId(PileType::Desk, 4))->AddCards(moved);
    EXPECT_EQ(table.FindCard(queen->Id()), queen);
    EXPECT_EQ(queen->PileId(), PileId(PileType::Desk, 4));
}

// The board names a single desk, yet all 13 piles exist: 7 desks, waste, stock and 4 foundations.
// Code that walks Piles() meets them in this order.
TEST(MatchModel, TableKeepsPileOrderDesksWasteStockFoundations)
{
    MatchFixture match("D0:KH");
    std::vector<PileId> order;
    for (const auto* pile : match.Engine.Table().Piles())
    {
        order.push_back(pile->Id());
    }
    const std::vector<PileId> expected = {
        {PileType::Desk, 0},       {PileType::Desk, 1},       {PileType::Desk, 2},
        {PileType::Desk, 3},       {PileType::Desk, 4},       {PileType::Desk, 5},
        {PileType::Desk, 6},       {PileType::Waste, 0},      {PileType::Stock, 0},
        {PileType::Foundation, 0}, {PileType::Foundation, 1}, {PileType::Foundation, 2},
        {PileType::Foundation, 3}};
    EXPECT_EQ(order, expected);
}

TEST(MatchModel, TableRefusesDuplicatesAndMissingPiles)
{
    // The same card is repeated across two desks, and then across a foundation and the waste, so
    // the check has to cover the whole table and not one kind of pile.
    const char* boards[] = {"D0:KH D1:KH", "F0:AH W:AH"};
    M::TableFactory factory;
    for (const char* board : boards)
    {
        EXPECT_THROW(factory.CreateFromLayout(Game::Helpers::TableNotation::Parse(board)),
                     std::invalid_argument)
            << board;
    }
    // The table takes ownership of the piles, so each attempt needs a new list. The first has a
    // waste but no stock, the second has the stock twice.
    std::vector<std::unique_ptr<M::IPile>> noStock;
    noStock.push_back(std::make_unique<M::Pile>(PileId(PileType::Waste, 0)));
    EXPECT_THROW(M::Table(std::move(noStock), {}), std::invalid_argument);
    std::vector<std::unique_ptr<M::IPile>> twice;
    twice.push_back(std::make_unique<M::Pile>(PileId(PileType::Waste, 0)));
    twice.push_back(std::make_unique<M::Pile>(PileId(PileType::Stock, 0)));
    twice.push_back(std::make_unique<M::Pile>(PileId(PileType::Stock, 0)));
    EXPECT_THROW(M::Table(std::move(twice), {}), std::invalid_argument);
}

// To is optional. While it is empty, IsTo answers false for a type instead of failing, so callers
// need no check of their own.
TEST(MatchModel, IsToWithoutDestinationIsFalse)
{
    M::Move move;
    move.From = PileId(PileType::Waste, 0);
    EXPECT_TRUE(M::IsFrom(move, PileType::Waste));
    EXPECT_FALSE(M::IsTo(move, PileType::Foundation));
    move.To = PileId(PileType::Foundation, 2);
    EXPECT_TRUE(M::IsTo(move, PileType::Foundation));
}

// Extras are kept by type: the second Points replaces the first, so 7 is read back and not 3, and
// the count stays at 2 with Other.
TEST(MatchModel, MoveExtrasKeepOneInfoOfEachType)
{
    struct Points : M::IMoveInfo
    {
        int Value = 0;
    };
    struct Other : M::IMoveInfo
    {
        float Value = 0;
    };
    M::MoveExtras extras;
    Points points;
    EXPECT_FALSE(extras.TryGet(points));
    // The empty inner braces initialize the IMoveInfo base, which comes before the members in
    // aggregate initialization.
    extras.Add(Points{{}, 3});
    extras.Add(Other{{}, 1.5f});
    extras.Add(Points{{}, 7});
    ASSERT_TRUE(extras.TryGet(points));
    EXPECT_EQ(points.Value, 7);
    Other other;
    ASSERT_TRUE(extras.TryGet(other));
    EXPECT_EQ(other.Value, 1.5f);
    EXPECT_EQ(extras.Count(), 2u);
}

TEST(MatchModel, NotationRoundTripsEveryPile)
{
    // Format writes every pile, with nothing after the colon of an empty one. Only a string that
    // lists all 13 in this order comes back unchanged; Parse also takes shorter boards.
    const std::string board = "D0:ks,QH D1: D2: D3: D4: D5: D6:9d,TC W:2C,3D S:4d,5h F0:AH F1: F2: F3:";
    EXPECT_EQ(Game::Helpers::TableNotation::Format(Game::Helpers::TableNotation::Parse(board)), board);
    EXPECT_THROW(Game::Helpers::TableNotation::Parse("D0:1X"), std::invalid_argument);
    EXPECT_THROW(Game::Helpers::TableNotation::Parse("Q:AH"), std::invalid_argument);
}

} // namespace
} // namespace Vantrel::Tests::Match
