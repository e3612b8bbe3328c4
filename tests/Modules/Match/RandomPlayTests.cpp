/*
 * Plays 40 shuffled deals of up to 300 random steps and checks the table's invariants along the
 * way. ShuffledDeal builds the layout, the play loop sends hints, undos and random requests to the
 * engine, and ExpectValidTable then inspects all piles. One generator with a fixed seed feeds both
 * the shuffles and the choices, so an added or removed draw changes everything played after it.
 * Each game ends by undoing until nothing is left, which has to give back the text of the deal.
 */
#include "Modules/Match/support/MatchFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace Vantrel::Tests::Match
{
namespace
{

using M::MoveType;
using M::PileType;

// Fills the desks first and gives the stock what remains. Desk n gets n + 1 cards, 28 in all,
// which leaves 24 of a 52-card deck. `next` runs on through both loops, so no card is dealt twice.
M::CardsLayout ShuffledDeal(std::mt19937& random)
{
    std::vector<int> deck(M::DeckSize);
    for (int i = 0; i < M::DeckSize; ++i)
    {
        deck[static_cast<std::size_t>(i)] = i;
    }
    std::shuffle(deck.begin(), deck.end(), random);
    M::CardsLayout layout;
    layout.Id = "regular_0";
    std::size_t next = 0;
    layout.Desks.resize(7);
    for (int desk = 0; desk < 7; ++desk)
    {
        for (int i = 0; i <= desk; ++i)
        {
            // Only the last card of a desk is dealt open: on desk 2 the cards 0 and 1 are face
            // down and card 2 is face up.
            layout.Desks[static_cast<std::size_t>(desk)].emplace_back(
                M::CardId::FromIndex(deck[next++]), i == desk, M::PileId(PileType::Desk, desk));
        }
    }
    while (next < deck.size())
    {
        layout.Stock.emplace_back(M::CardId::FromIndex(deck[next++]), false, M::PileId(PileType::Stock, 0));
    }
    layout.Foundations.resize(4);
    return layout;
}

// Every card lies in exactly one pile that names it, and every pile has a shape the rules can make.
void ExpectValidTable(const M::ITable& table, const std::string& context)
{
    // One counter per card index. A card that vanished from the table is never met in the loop
    // below and shows only as a 0 here.
    std::vector<int> seen(M::DeckSize, 0);
    for (const M::IPile* pile : table.Piles())
    {
        const auto cards = pile->Cards();
        for (std::size_t i = 0; i < cards.size(); ++i)
        {
            const M::ICardInfo* card = cards[i];
            ++seen[static_cast<std::size_t>(card->Id().Index())];
            // ASSERT leaves only this function, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE to stop the game as well.
            ASSERT_EQ(card->PileId(), pile->Id()) << context;
            // Compares pointers: the lookup has to return the very object that the pile holds, not
            // an equal card.
            ASSERT_EQ(table.FindCard(card->Id()), card) << context;
            const M::ICardInfo* below = i > 0 ? cards[i - 1] : nullptr;
            switch (pile->Id().Type)
            {
            case PileType::Stock:
                ASSERT_FALSE(card->IsOpen()) << context;
                break;
            case PileType::Waste:
                ASSERT_TRUE(card->IsOpen()) << context;
                break;
            case PileType::Foundation:
                ASSERT_TRUE(card->IsOpen()) << context;
                // Position decides the rank: index 0 must be an ace and index 2 a three, so a
                // foundation can have no gaps.
                ASSERT_EQ(card->Id().Rank, M::RankAboveAce(static_cast<int>(i))) << context;
                ASSERT_TRUE(below == nullptr || below->Id().Suit == card->Id().Suit) << context;
                break;
            case PileType::Desk:
                // Nothing is compared above a face-down card, since the deal puts unrelated cards
                // there. Once a card is open, those above it must be open too.
                if (below != nullptr && below->IsOpen())
                {
                    // Face-up desk cards form a run: each one rank lower than the card below it and
                    // of the other colour.
                    ASSERT_TRUE(card->IsOpen()) << context;
                    ASSERT_TRUE(M::IsOneRankLower(card->Id().Rank, below->Id().Rank)) << context;
                    ASSERT_NE(card->IsRed(), below->IsRed()) << context;
                }
                // The top card of a desk must be open, which fails if a move uncovers a card
                // without turning it up.
                if (i + 1 == cards.size())
                {
                    ASSERT_TRUE(card->IsOpen()) << context;
                }
                break;
            }
        }
    }
    ASSERT_TRUE(std::all_of(seen.begin(), seen.end(), [](int count) { return count == 1; })) << context;
}

// Plays random legal and illegal requests, hints and undos on shuffled deals, checks the table after every
// step, and finally undoes everything back to the deal.
TEST(RandomPlay, TableStaysValidAndUndoReturnsTheDeal)
{
    std::mt19937 random(20240611u);
    for (int game = 0; game < 40; ++game)
    {
        MatchFixture match;
        auto layout = ShuffledDeal(random);
        match.Engine.Start(layout);
        const std::string deal = match.Board();
        auto& table = match.Engine.Table();
        for (int step = 0; step < 300; ++step)
        {
            // Values 0 and 1 ask for a Smart or Simple hint and 2 undoes. The rest build a
            // request: 3 to 6 leave the destination to the engine and 7 to 9 name a random pile,
            // except that the stock is always tapped and a 4 on the waste recycles it.
            const int action = static_cast<int>(random() % 10);
            M::Move move;
            if (action < 2)
            {
                if (!match.Engine.TryGetHint(move, action == 0 ? M::SearchStrategy::Smart
                                                               : M::SearchStrategy::Simple))
                {
                    continue;
                }
            }
            else if (action == 2)
            {
                // The result is ignored because there may be nothing to undo yet; the table must
                // be valid either way.
                match.Engine.UndoMove();
                ASSERT_NO_FATAL_FAILURE(ExpectValidTable(table, "undo"));
                continue;
            }
            else
            {
                // A request on any pile, any card of it and above, often not legal at all.
                const auto piles = table.Piles();
                const M::IPile* source = piles[random() % piles.size()];
                const auto cards = source->Cards();
                // An empty pile has to be skipped before the next lines, where a modulo by zero
                // would be undefined and `cards.size() - 1` would wrap around.
                if (cards.empty())
                {
                    continue;
                }
                const std::size_t from = random() % cards.size();
                move.From = source->Id();
                // Only action 3 takes a run from a random position upwards. The others take the
                // top card alone: with 5 cards the subspan starts at index 4.
                move.Cards.Assign(cards.subspan(action == 3 ? from : cards.size() - 1));
                if (source->Id() == PileType::Stock)
                {
                    move.Type = MoveType::StockTap;
                    move.To = table.Waste().Id();
                }
                else if (source->Id() == PileType::Waste && action == 4)
                {
                    move.Type = MoveType::StockFlip;
                    move.To = table.Stock().Id();
                    // Replaces the single top card chosen above, since a recycle of only part of
                    // the waste is refused.
                    move.Cards.Assign(cards);
                }
                else if (action < 7)
                {
                    move.FindSuitableDestination = true;
                }
                else
                {
                    move.Type = MoveType::Drag;
                    move.To = piles[random() % piles.size()]->Id();
                }
            }
            const auto result = match.Engine.PerformMove(move);
            ASSERT_NO_FATAL_FAILURE(
                ExpectValidTable(table, "step " + std::to_string(step) + " " + match.Board()));
            ASSERT_GE(match.Engine.State().Score, 0);
            if (action < 2)
            {
                ASSERT_TRUE(result.IsSuccess) << "a hint is always a legal move";
            }
        }
        // The condition does the work: it undoes move after move until the engine reports that
        // none is left.
        while (match.Engine.UndoMove().has_value())
        {
        }
        EXPECT_EQ(match.Board(), deal) << "game " << game;
    }
}

} // namespace
} // namespace Vantrel::Tests::Match
