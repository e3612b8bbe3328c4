/*
 * Tests the commands that change the table, from the factory that creates one for a move to
 * Execute and Undo, and the helper that puts a move result into words. One table of cases drives
 * the main test, each with a board, a move and the board expected afterwards. A command works on
 * the table of its MatchFixture, so fixture, move and command are made anew for each case, and
 * Undo follows Execute on the same command.
 */
#include "Game/Helpers/MoveResultHelper.h"
#include "Modules/Match/Interactor/MoveCommands/MoveCommandFactory.h"
#include "Modules/Match/support/MatchFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Match
{
namespace
{

using M::MoveType;

// Joins the cards in list order, and an empty list gives an empty string. They are written as
// face-up whatever their state, so a card turned down by a recycle reads 3D and not 3d.
std::string CardTexts(const M::CardList& cards)
{
    std::string text;
    for (const auto* card : cards)
    {
        text += (text.empty() ? "" : ",") + Game::Helpers::TableNotation::FormatCard(card->Id(), true);
    }
    return text;
}

// All boards and cards use the table notation. Cards shows the faces before the move, as in 5h for
// a stock card, while After is the full board with every pile listed.
struct CommandCase
{
    const char* Name;
    const char* Board;
    MoveType Type;
    const char* From;
    const char* To;
    const char* Cards;
    const char* After;
    const char* Opened;      // empty when no card is turned up
    const char* ResultCards; // the cards of the result, in order
};

// A card counts as opened only if the move uncovers a face-down one: D0:5d,AH opens 5D, but under
// D0:8C,6H the 8C was already up. Recycling AH,2C,3D into an empty stock turns the waste over to
// 3d,2c,ah, with the ace on top to be drawn first. Onto a stock that holds 9d the cards are
// appended unreversed.
const CommandCase CommandCases[] = {
    {"desk to foundation turns up the card below", "D0:5d,AH", MoveType::Tap, "D0", "F0", "AH",
     "D0:5D D1: D2: D3: D4: D5: D6: W: S: F0:AH F1: F2: F3:", "5D", "AH"},
    {"desk to desk of a whole pile", "D0:6H D1:7S", MoveType::Drag, "D0", "D1", "6H",
     "D0: D1:7S,6H D2: D3: D4: D5: D6: W: S: F0: F1: F2: F3:", "", "6H"},
    {"desk to desk above a face-up card", "D0:8C,6H D1:7S", MoveType::Drag, "D0", "D1", "6H",
     "D0:8C D1:7S,6H D2: D3: D4: D5: D6: W: S: F0: F1: F2: F3:", "", "6H"},
    {"desk run keeps its order", "D0:qd,9S,8H D1:TD", MoveType::Drag, "D0", "D1", "9S,8H",
     "D0:QD D1:TD,9S,8H D2: D3: D4: D5: D6: W: S: F0: F1: F2: F3:", "QD", "9S,8H"},
    {"waste to desk", "W:2C,6H D1:7S", MoveType::Tap, "W", "D1", "6H",
     "D0: D1:7S,6H D2: D3: D4: D5: D6: W:2C S: F0: F1: F2: F3:", "", "6H"},
    {"foundation to desk", "F0:AH,2H D0:3S", MoveType::Drag, "F0", "D0", "2H",
     "D0:3S,2H D1: D2: D3: D4: D5: D6: W: S: F0:AH F1: F2: F3:", "", "2H"},
    {"stock tap turns the card up", "S:4d,5h", MoveType::StockTap, "S", "W", "5h",
     "D0: D1: D2: D3: D4: D5: D6: W:5H S:4d F0: F1: F2: F3:", "", "5H"},
    {"recycle into an empty stock reverses the waste", "W:AH,2C,3D", MoveType::StockFlip, "W", "S",
     "AH,2C,3D", "D0: D1: D2: D3: D4: D5: D6: W: S:3d,2c,ah F0: F1: F2: F3:", "", "3D,2C,AH"},
    {"recycle onto a stock that holds cards appends in order", "W:AH,2C S:9d", MoveType::StockFlip, "W", "S",
     "AH,2C", "D0: D1: D2: D3: D4: D5: D6: W: S:9d,ah,2c F0: F1: F2: F3:", "", "AH,2C"},
};

TEST(MoveCommands, EachCommandChangesTheTableAndUndoesExactly)
{
    const Modules::Match::Interactor::MoveCommands::MoveCommandFactory factory;
    for (const auto& c : CommandCases)
    {
        MatchFixture match(c.Board);
        const std::string before = match.Board();
        // The move points at cards of this fixture's table, so it has to be built from the same
        // match the command then changes.
        const auto move = match.MakeMove(c.Type, c.From, c.To, c.Cards);
        auto command = factory.Create(match.Engine.Table(), move);

        const auto result = command.Execute(1.5f);
        EXPECT_EQ(match.Board(), c.After) << c.Name;
        EXPECT_TRUE(result.IsSuccess && !result.IsUndo) << c.Name;
        EXPECT_EQ(result.From, move.From) << c.Name;
        EXPECT_EQ(result.To, move.To) << c.Name;
        EXPECT_EQ(CardTexts(result.Cards), c.ResultCards) << c.Name;
        EXPECT_EQ(result.Time, 1.5f) << c.Name;
        if (*c.Opened == '\0')
        {
            EXPECT_FALSE(result.OpenedCard.has_value()) << c.Name;
        }
        else
        {
            ASSERT_TRUE(result.OpenedCard.has_value()) << c.Name;
            EXPECT_EQ(*result.OpenedCard, match.Card(c.Opened)->Id()) << c.Name;
        }

        const auto undo = command.Undo(2.0f);
        // The board text includes the faces, so this also checks that a card turned up by Execute
        // is face down again.
        EXPECT_EQ(match.Board(), before) << c.Name;
        EXPECT_TRUE(undo.IsSuccess && undo.IsUndo) << c.Name;
        // The undo is reported as a move the other way, so From and To change places.
        EXPECT_EQ(undo.From, *move.To) << c.Name;
        EXPECT_EQ(undo.To, move.From) << c.Name;
        // The undo lists the cards as the move had them, even for the recycle, where the result of
        // Execute was in reverse.
        EXPECT_EQ(CardTexts(undo.Cards), CardTexts(move.Cards)) << c.Name;
        EXPECT_FALSE(undo.OpenedCard.has_value()) << c.Name;
    }
}

TEST(MoveCommands, RecycledWasteIsDrawnInItsFirstOrderAgain)
{
    MatchFixture match("W:AH,2C,3D");
    auto recycle = match.Engine.PerformMove(match.MakeMove(MoveType::StockFlip, "W", "S", "AH,2C,3D"));
    ASSERT_TRUE(recycle.IsSuccess);
    // Built only after the recycle, when the ace lies face down on top of the stock. Coming up
    // first again shows that the reversal keeps the drawing order over a second pass.
    const auto draw = match.Engine.PerformMove(match.MakeMove(MoveType::StockTap, "S", "W", "ah"));
    ASSERT_TRUE(draw.IsSuccess);
    EXPECT_EQ(match.Board(), "D0: D1: D2: D3: D4: D5: D6: W:AH S:3d,2c F0: F1: F2: F3:");
}

TEST(MoveCommands, FactoryRefusesPairsNoRuleAllows)
{
    const Modules::Match::Interactor::MoveCommands::MoveCommandFactory factory;
    const struct
    {
        // Drawn cards reach a desk or foundation only by way of the waste, so S to D1 and S to F0
        // are refused, as are moves between two foundations.
        const char* From;
        const char* To;
    } refused[] = {{"D0", "S"}, {"D0", "W"}, {"S", "D1"}, {"S", "F0"}, {"W", "W"}, {"F0", "F1"}, {"F0", "W"}};
    MatchFixture match("D0:AH W:2C S:3d F0:AS");
    for (const auto& pair : refused)
    {
        // The card list is empty, so the refusal comes from the pair of piles alone.
        M::Move move = match.MakeMove(MoveType::Drag, pair.From, pair.To, "");
        EXPECT_THROW(factory.Create(match.Engine.Table(), move), std::out_of_range) << pair.From << pair.To;
    }
}

TEST(MoveResultHelper, ExplainsSuccessAndAttempt)
{
    MatchFixture match("D2:7S D5:8H W:QD");
    auto tap = match.MakeMove(MoveType::Tap, "D2", "D5", "7S");
    EXPECT_EQ(Game::Helpers::MoveResultHelper::ToStringExplained(
                  Game::Helpers::MoveResultHelper::FromSuccessMove(tap, 0.0f)),
              "Success Tap Move [Desk] 2 -> [Desk] 5 with Cards [Spades] Seven");
    // A failed move has no destination, which prints as None, and it reads Attempt where a
    // successful one reads Success.
    auto failed = match.MakeMove(MoveType::Tap, "W", "", "QD");
    EXPECT_EQ(Game::Helpers::MoveResultHelper::ToStringExplained(
                  Game::Helpers::MoveResultHelper::FromFailedMove(failed, 0.0f)),
              "Attempt Tap Move [Waste] 0 -> None with Cards [Diamonds] Queen");
    // The move goes from desk 2 to desk 5 and its undo prints the ends swapped. The two cards lie
    // in different piles, which does not matter here: the helper only describes the move and does
    // not check it.
    auto run = match.MakeMove(MoveType::Drag, "D2", "D5", "7S,QD");
    EXPECT_EQ(Game::Helpers::MoveResultHelper::ToStringExplained(
                  Game::Helpers::MoveResultHelper::FromSuccessUndo(run, 0.0f)),
              "Success Drag Move [Desk] 5 -> [Desk] 2 with Cards [Spades] Seven, [Diamonds] Queen");
}

} // namespace
} // namespace Vantrel::Tests::Match
