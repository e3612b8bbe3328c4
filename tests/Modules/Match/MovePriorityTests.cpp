/*
 * Pins the number that a move is worth under the Smart and Simple strategies, and the ranking
 * built on those numbers. A table of boards drives the scoring of single moves, and further tests
 * cover an invalid strategy value and the sorting of a list. In the table the two strategies part
 * only on moves to a foundation, where Simple gives a flat 300 and Smart weighs the rest of the
 * board.
 */
#include "Modules/Match/support/MatchFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Match
{
namespace
{

using M::MoveType;
using M::SearchStrategy;

// Keeps the four foundations almost level, three ending at six and clubs at five. The row that
// plays 7H on it expects the 86 of a card near the mean.
constexpr const char* EvenFoundations = "F0:AH,2H,3H,4H,5H,6H F1:AS,2S,3S,4S,5S,6S F2:AD,2D,3D,4D,5D,6D "
                                        "F3:AC,2C,3C,4C,5C";

struct PriorityCase
{
    const char* Name;
    // Owns its text, unlike the other fields, because some rows join a literal with
    // EvenFoundations; a plain pointer to that temporary string would dangle.
    std::string Board;
    MoveType Type;
    const char* From;
    const char* To;
    const char* Cards;
    // Expected value under the Smart strategy. A 0 marks a worthless move, which
    // PrioritiseWithDiscard drops.
    int Smart;
    int Simple;
};

// Some rows come in pairs that differ in one detail. Moving 8S frees 9H for the hearts foundation
// and earns 58, but once diamonds reach 8D the covered 9D could go up too, and the value falls to
// 0. Likewise 4H coming down to 5S earns 50 when 3C can then leave a face-down kd, and 0 when 3C
// lies on an open 9D.
const PriorityCase PriorityCases[] = {
    {"uncovers a card under two face-down ones", "D0:kc,qc,5H D1:6S", MoveType::Drag, "D0", "D1", "5H", 202,
     202},
    {"uncovers a card under one face-down one", "D0:qc,5H D1:6S", MoveType::Drag, "D0", "D1", "5H", 201, 201},
    {"uncovers a card going to a foundation", "D0:qc,AH", MoveType::Tap, "D0", "F0", "AH", 201, 300},
    {"empties a desk to a foundation", "D0:AH", MoveType::Tap, "D0", "F0", "AH", 100, 300},
    {"empties a desk onto another desk", "D0:QH,JS D1:KS", MoveType::Drag, "D0", "D1", "QH,JS", 90, 90},
    {"king that fills its desk to an empty desk", "D0:KH,QS", MoveType::Drag, "D0", "D1", "KH,QS", 0, 0},
    {"waste to foundation near the mean", "F0:AH,2H F1:AS W:AD", MoveType::Tap, "W", "F2", "AD", 87, 300},
    {"uncovered desk card to foundation near the mean", std::string("D0:8C,7H ") + EvenFoundations,
     MoveType::Tap, "D0", "F0", "7H", 86, 300},
    {"covered desk card to foundation", std::string("D0:8C,7H D1:6C ") + "F0:AH,2H,3H,4H,5H,6H",
     MoveType::Tap, "D0", "F0", "7H", 0, 300},
    {"waste to desk", "W:6H D1:7S", MoveType::Tap, "W", "D1", "6H", 70, 70},
    {"waste to foundation far from the mean", "F0:AH,2H F1:AS W:3H", MoveType::Tap, "W", "F0", "3H", 65, 300},
    {"stock tap", "S:4d", MoveType::StockTap, "S", "W", "4d", 60, 60},
    {"recycle", "W:2C,3D", MoveType::StockFlip, "W", "S", "2C,3D", 60, 60},
    {"frees a card for its foundation", "D0:9H,8S D1:9D F0:AH,2H,3H,4H,5H,6H,7H,8H", MoveType::Drag, "D0",
     "D1", "8S", 58, 58},
    {"frees a card but covers one that could go up",
     "D0:9H,8S D1:9D F0:AH,2H,3H,4H,5H,6H,7H,8H F1:AD,2D,3D,4D,5D,6D,7D,8D", MoveType::Drag, "D0", "D1", "8S",
     0, 0},
    {"foundation card that lets a cover uncover a card", "F0:AH,2H,3H,4H D0:5S D1:kd,3C", MoveType::Drag,
     "F0", "D0", "4H", 50, 50},
    {"foundation card whose cover sits on a stuck card", "F0:AH,2H,3H,4H D0:5S D1:9D,3C", MoveType::Drag,
     "F0", "D0", "4H", 0, 0},
    {"desk run that does nothing", "D0:TD,9S D1:TH", MoveType::Drag, "D0", "D1", "9S", 0, 0},
};

TEST(MovePriority, EveryLineOfThePriorityTable)
{
    for (const auto& c : PriorityCases)
    {
        MatchFixture match(c.Board);
        const auto move = match.MakeMove(c.Type, c.From, c.To, c.Cards);
        auto& priorities = match.Engine.Priorities();
        EXPECT_EQ(priorities.GetMovePriority(move, SearchStrategy::Smart), c.Smart) << c.Name;
        EXPECT_EQ(priorities.GetMovePriority(move, SearchStrategy::Simple), c.Simple) << c.Name;
    }
}

TEST(MovePriority, UnknownStrategyIsAnError)
{
    MatchFixture match("W:6H D1:7S");
    const auto move = match.MakeMove(MoveType::Tap, "W", "D1", "6H");
    // The cast makes a value that names no strategy; it has to end in an exception and not in some
    // default number.
    EXPECT_THROW(match.Engine.Priorities().GetMovePriority(move, static_cast<SearchStrategy>(7)),
                 std::out_of_range);
}

TEST(MovePriority, SortsBestFirstKeepingTiesInOrderAndDiscardsWorthless)
{
    MatchFixture match("W:6H D1:7S D2:7C D3:TD,9S D4:TH S:4d");
    // Listed from worst to best, so a sort that did nothing would fail. The two moves worth 70
    // differ only in their destination, which shows whether ties keep their order.
    std::vector<M::Move> moves = {
        match.MakeMove(MoveType::Drag, "D3", "D4", "9S"),   // 0
        match.MakeMove(MoveType::StockTap, "S", "W", "4d"), // 60
        match.MakeMove(MoveType::Tap, "W", "D1", "6H"),     // 70, first of a tie
        match.MakeMove(MoveType::Tap, "W", "D2", "6H"),     // 70, second of a tie
    };
    auto& priorities = match.Engine.Priorities();
    std::vector<M::Move> ranked;
    priorities.PrioritiseWithDiscard(moves, SearchStrategy::Smart, ranked);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(*ranked[0].To, ParsePile("D1"));
    EXPECT_EQ(*ranked[1].To, ParsePile("D2"));
    EXPECT_EQ(ranked[2].Type, MoveType::StockTap);
    EXPECT_EQ(moves[0].From, ParsePile("D3")) << "the given list is left as it was";

    // Sorting in place keeps the worthless move: the size stays 4 and the move from D3 sinks from
    // the first position to the last.
    priorities.Prioritise(moves, SearchStrategy::Smart);
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(*moves[0].To, ParsePile("D1"));
    EXPECT_EQ(*moves[1].To, ParsePile("D2"));
    EXPECT_EQ(moves[3].From, ParsePile("D3"));

    // `ranked` still holds three moves from the earlier call, so an empty result proves that old
    // output is cleared even when the input is empty.
    priorities.PrioritiseWithDiscard(std::span<const M::Move>(moves.data(), 0), SearchStrategy::Smart,
                                     ranked);
    EXPECT_TRUE(ranked.empty());
    // After the sort the last entry is the move worth 0, so this input has one move and nothing
    // worth keeping.
    priorities.PrioritiseWithDiscard(std::span<const M::Move>(&moves[3], 1), SearchStrategy::Smart, ranked);
    EXPECT_TRUE(ranked.empty());
}

} // namespace
} // namespace Vantrel::Tests::Match
