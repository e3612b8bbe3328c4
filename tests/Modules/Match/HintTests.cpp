/*
 * Checks how the match engine picks moves by itself: the hint it offers for a board, and the pile
 * a tapped card goes to. Boards are given as text and set up by MatchFixture, and the answers are
 * compared with moves built from the same notation. A hint may be refused when a move gains
 * nothing, whereas a tap still takes such a place.
 */
#include "Modules/Match/support/MatchFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Match
{
namespace
{

using M::MoveType;
using M::SearchStrategy;

// In the board text a pile's last card is its top one, and lower-case cards lie face down. When
// Found is false, the fields from Type on are not used.
struct HintCase
{
    const char* Name;
    const char* Board;
    SearchStrategy Strategy;
    bool Found;
    MoveType Type;
    const char* From;
    const char* To;
    const char* Cards;
};

// The two boards with D1:AS are the same and differ only in strategy: Smart moves 5D onto 6C to
// uncover the queen, Simple sends the ace to the foundation. In the foundation case 4H comes down
// onto 5S, where it can take 3C. In the run case both tens would accept 9S, and the first desk,
// D1, is expected.
const HintCase HintCases[] = {
    {"empty stock offers the recycle", "W:2C,3D D0:KH", SearchStrategy::Smart, true, MoveType::StockFlip, "W",
     "S", "2C,3D"},
    {"stock tap when a stock card could be played", "S:ah,9d W:8c D0:KH", SearchStrategy::Smart, true,
     MoveType::StockTap, "S", "W", "9d"},
    {"stock tap when a waste card below could be played", "S:9d W:AH,8C D0:KH", SearchStrategy::Smart, true,
     MoveType::StockTap, "S", "W", "9d"},
    {"no stock tap when nothing drawn could be played", "S:9d W:8C D0:KH", SearchStrategy::Smart, false,
     MoveType::Tap, "", "", ""},
    {"empty stock and waste offer nothing", "D0:KH", SearchStrategy::Smart, false, MoveType::Tap, "", "", ""},
    {"worthless desk run is not proposed", "D0:TD,9S D1:TH", SearchStrategy::Smart, false, MoveType::Tap, "",
     "", ""},
    {"smart prefers uncovering a card", "D1:AS W:6H D2:7S D0:qc,5D D3:6C", SearchStrategy::Smart, true,
     MoveType::Tap, "D0", "D3", "5D"},
    {"simple puts foundation moves first", "D1:AS W:6H D2:7S D0:qc,5D D3:6C", SearchStrategy::Simple, true,
     MoveType::Tap, "D1", "F0", "AS"},
    {"waste top is a candidate", "W:3H,6H D1:7S", SearchStrategy::Smart, true, MoveType::Tap, "W", "D1",
     "6H"},
    {"foundation top is a candidate", "F0:AH,2H,3H,4H D0:5S D1:kd,3C", SearchStrategy::Smart, true,
     MoveType::Tap, "F0", "D0", "4H"},
    {"whole face-up run is a candidate", "D0:kd,9S,8H D1:TH D2:TD", SearchStrategy::Smart, true,
     MoveType::Tap, "D0", "D1", "9S,8H"},
};

TEST(Hint, ProposesTheBestCandidate)
{
    for (const auto& c : HintCases)
    {
        MatchFixture match(c.Board);
        M::Move hint;
        ASSERT_EQ(match.Engine.TryGetHint(hint, c.Strategy), c.Found) << c.Name;
        if (!c.Found)
        {
            // A search without a result must leave the move empty, with neither cards nor a
            // target.
            EXPECT_TRUE(hint.Cards.Empty() && !hint.To.has_value()) << c.Name;
            continue;
        }
        const auto expected = match.MakeMove(c.Type, c.From, c.To, c.Cards);
        EXPECT_EQ(hint.Type, expected.Type) << c.Name;
        EXPECT_EQ(hint.From, expected.From) << c.Name;
        EXPECT_EQ(hint.To, expected.To) << c.Name;
        // Sizes are asserted first, so the loop cannot index past the end of the expected cards.
        ASSERT_EQ(hint.Cards.Size(), expected.Cards.Size()) << c.Name;
        for (std::size_t i = 0; i < hint.Cards.Size(); ++i)
        {
            EXPECT_EQ(hint.Cards[i], expected.Cards[i]) << c.Name;
        }
        // Done last, because performing the hint changes the board.
        EXPECT_TRUE(match.Engine.PerformMove(hint).IsSuccess) << c.Name << ": a hint is a legal move";
    }
}

TEST(FindMove, TapGoesToTheBestPlaceOrFails)
{
    // 6H could go onto 7S, but the foundation F2 stands at 5H and wins. Between two black sevens
    // the lower desk is taken. 9S moves from one red ten to another although that uncovers
    // nothing.
    const struct
    {
        const char* Name;
        const char* Board;
        const char* From;
        const char* Cards;
        const char* To; // empty when the tap fails
    } cases[] = {
        {"foundation beats desk", "W:6H D1:7S F2:AH,2H,3H,4H,5H", "W", "6H", "F2"},
        {"first of equal desks", "W:6H D1:7S D4:7C", "W", "6H", "D1"},
        {"only a worthless place is still taken", "D0:TD,9S D5:TH", "D0", "9S", "D5"},
        {"no place", "W:6H D1:7H", "W", "6H", ""},
    };
    for (const auto& c : cases)
    {
        MatchFixture match(c.Board);
        // Taken before the tap, to show that a failed one moves no card.
        const std::string before = match.Board();
        const auto result = match.Engine.PerformMove(match.MakeTap(c.From, c.Cards));
        EXPECT_EQ(result.Type, MoveType::Tap) << c.Name;
        if (*c.To == '\0')
        {
            EXPECT_FALSE(result.IsSuccess) << c.Name;
            EXPECT_FALSE(result.To.has_value()) << c.Name;
            EXPECT_EQ(match.Board(), before) << c.Name;
            // A failed tap is not counted and leaves nothing in the history.
            EXPECT_EQ(match.Engine.State().Move.MovesCount, 0) << c.Name;
            EXPECT_TRUE(match.Engine.State().Move.History.Moves().empty()) << c.Name;
            continue;
        }
        EXPECT_TRUE(result.IsSuccess) << c.Name;
        // The tap names no target, so To in the result is the engine's own choice.
        EXPECT_EQ(result.To, ParsePile(c.To)) << c.Name;
    }
}

} // namespace
} // namespace Vantrel::Tests::Match
