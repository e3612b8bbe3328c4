/*
 * Checks that performing and undoing moves on a headless match either changes the table completely
 * or leaves it untouched. The tests build a board from notation, drive the engine and compare the
 * board's text form before and after. The move counter and history sizes in the engine's state are
 * read next to the board, so a wrong count shows up even where the cards are right.
 */
#include "Modules/Match/support/MatchFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Match
{
namespace
{

using M::MoveType;

TEST(MoveInteractor, MoveAndUndoCountTwoAndRestoreTheTable)
{
    MatchFixture match("D0:qc,5D D3:6C");
    const std::string before = match.Board();
    const auto result = match.Engine.PerformMove(match.MakeMove(MoveType::Drag, "D0", "D3", "5D"));
    ASSERT_TRUE(result.IsSuccess);
    EXPECT_EQ(match.Engine.State().Move.History.Moves().size(), 1u);
    EXPECT_EQ(match.Engine.State().Move.CommandHistory.size(), 1u);
    const auto undo = match.Engine.UndoMove();
    ASSERT_TRUE(undo.has_value());
    EXPECT_TRUE(undo->IsUndo);
    // An undo counts as a move of its own, so one move and its undo give 2, while both histories
    // shrink back to empty.
    EXPECT_EQ(match.Engine.State().Move.MovesCount, 2);
    EXPECT_TRUE(match.Engine.State().Move.History.Moves().empty());
    EXPECT_TRUE(match.Engine.State().Move.CommandHistory.empty());
    // The move uncovers the face-down qc, so the text matches only if the undo also turns that
    // card down again.
    EXPECT_EQ(match.Board(), before);
}

TEST(MoveInteractor, UndoWithNothingToUndoGivesNoResult)
{
    MatchFixture match("D0:KH");
    EXPECT_FALSE(match.Engine.UndoMove().has_value());
    EXPECT_EQ(match.Engine.State().Move.MovesCount, 0);
    EXPECT_EQ(match.Engine.State().Score, 0);
}

// A move whose cards are not what its source offers on top fails and changes nothing, so a stale or repeated
// request can never put a card in two piles.
TEST(MoveInteractor, MoveOfCardsNotOnTopOfTheirSourceFails)
{
    const struct
    {
        const char* Name;
        const char* Board;
        MoveType Type;
        const char* From;
        const char* To;
        // Looked up on the whole board and not in `From`, which is how a row can claim that 7C
        // comes from D0 while it lies in D2. An empty string gives a move without cards.
        const char* Cards;
    } cases[] = {
        {"card under the top of a desk", "D0:7S,6H D1:8H", MoveType::Drag, "D0", "D1", "7S"},
        {"run missing its top card", "D0:9S,8H,7C D1:TD", MoveType::Drag, "D0", "D1", "9S,8H"},
        {"card of another pile", "D0:7S D1:8H D2:7C", MoveType::Drag, "D0", "D1", "7C"},
        {"waste card under the top", "W:6H,2C D1:7S", MoveType::Tap, "W", "D1", "6H"},
        {"stock card under the top", "S:4d,5h", MoveType::StockTap, "S", "W", "4d"},
        {"two stock cards", "S:4d,5h", MoveType::StockTap, "S", "W", "4d,5h"},
        {"recycle of part of the waste", "W:2C,3D", MoveType::StockFlip, "W", "S", "3D"},
        {"recycle in the wrong order", "W:2C,3D", MoveType::StockFlip, "W", "S", "3D,2C"},
        {"run starting at a face-down desk card", "D0:9s,8H D1:TD", MoveType::Drag, "D0", "D1", "9s,8H"},
        {"no cards", "W:2C", MoveType::StockFlip, "W", "S", ""},
        {"destination the table lacks", "W:KH", MoveType::Tap, "W", "D9", "KH"},
    };
    for (const auto& c : cases)
    {
        MatchFixture match(c.Board);
        const std::string before = match.Board();
        const auto result = match.Engine.PerformMove(match.MakeMove(c.Type, c.From, c.To, c.Cards));
        EXPECT_FALSE(result.IsSuccess) << c.Name;
        EXPECT_EQ(match.Board(), before) << c.Name;
        EXPECT_EQ(match.Engine.State().Move.MovesCount, 0) << c.Name;
    }
}

TEST(MoveInteractor, RepeatedMoveFailsTheSecondTime)
{
    MatchFixture match("W:AH,KS");
    // The same move object is sent twice. After the first time KS lies in D2 and AH is on top of
    // the waste, so the request no longer fits its source.
    const auto draw = match.MakeMove(MoveType::Tap, "W", "D2", "KS");
    ASSERT_TRUE(match.Engine.PerformMove(draw).IsSuccess);
    const std::string after = match.Board();
    EXPECT_FALSE(match.Engine.PerformMove(draw).IsSuccess);
    EXPECT_EQ(match.Board(), after);
    EXPECT_EQ(match.Engine.State().Move.MovesCount, 1);
}

} // namespace
} // namespace Vantrel::Tests::Match
