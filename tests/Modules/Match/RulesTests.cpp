/*
 * Checks which moves the default rules allow and when a table counts as won. The rules are asked
 * directly and not through PerformMove, so a row tests the verdict alone. The win condition is
 * asked both on its own and through the engine, and the two have to agree.
 */
#include "Modules/Match/Interactor/Rules/MoveRules.h"
#include "Modules/Match/support/MatchFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Match
{
namespace
{

using M::MoveType;

// One question to the rules: a board, a move on it and the expected verdict. The text fields go
// through MakeMove, so the cards must exist on the board.
struct RuleCase
{
    const char* Name;
    const char* Board;
    MoveType Type;
    const char* From;
    const char* To;
    const char* Cards;
    // Tells the rules that the move is only being looked for. In the table this matters for the
    // recycle, which is allowed as a real move but refused in a search, while a stock tap is
    // allowed in both.
    bool IsSearch;
    bool Allowed;
};

// The rules look at less than the whole request. The run 9S,KH,2C may go on TD because only 9S is
// compared, and ah is accepted on an empty foundation although it is face down and covered by 5S.
// Whether the cards are on top of their source is left to PerformMove. The move type does count:
// 2C,3D may go from the waste to the stock as a StockFlip but not as a Tap. In the rows with
// several waste or foundation cards the lowest one would fit, so their number alone causes the
// refusal.
const RuleCase RuleCases[] = {
    // To a desk
    {"king from desk to empty desk", "D0:KS", MoveType::Drag, "D0", "D1", "KS", false, true},
    {"king from waste to empty desk", "W:KH", MoveType::Tap, "W", "D3", "KH", false, true},
    {"king from foundation to empty desk", "F0:KC", MoveType::Drag, "F0", "D2", "KC", false, true},
    {"queen to empty desk", "D0:QS", MoveType::Drag, "D0", "D1", "QS", false, false},
    {"red six on black seven", "D0:6H D1:7S", MoveType::Drag, "D0", "D1", "6H", false, true},
    {"red six on red seven", "D0:6H D1:7D", MoveType::Drag, "D0", "D1", "6H", false, false},
    {"red six on black eight", "D0:6H D1:8S", MoveType::Drag, "D0", "D1", "6H", false, false},
    {"red six on face-down black seven", "D0:6H D1:7s", MoveType::Drag, "D0", "D1", "6H", false, false},
    {"ace on a two of the other colour", "W:AH D1:2S", MoveType::Tap, "W", "D1", "AH", false, false},
    {"run on red ten", "D0:9S,8H,7C D1:TD", MoveType::Drag, "D0", "D1", "9S,8H,7C", false, true},
    {"run on black ten", "D0:9S,8H,7C D1:TC", MoveType::Drag, "D0", "D1", "9S,8H,7C", false, false},
    {"run judged by its bottom card only", "D0:9S,KH,2C D1:TD", MoveType::Drag, "D0", "D1", "9S,KH,2C", false,
     true},
    {"same desk", "D0:7S,6H", MoveType::Drag, "D0", "D0", "6H", false, false},
    {"stock to desk", "S:KH", MoveType::Drag, "S", "D0", "KH", false, false},
    {"desk card to desk during search", "D0:6H D1:7S", MoveType::Tap, "D0", "D1", "6H", true, true},
    {"several waste cards onto a desk", "W:6D,4C,3D D1:7S", MoveType::Tap, "W", "D1", "6D,4C,3D", false,
     false},
    {"several foundation cards onto a desk", "F0:AH,2H,3H,4H D1:4S", MoveType::Drag, "F0", "D1", "3H,4H",
     false, false},
    {"foundation top card onto a desk", "F0:AH,2H,3H D1:4S", MoveType::Drag, "F0", "D1", "3H", false, true},
    {"stock tap onto a desk", "D0:6H D1:7S", MoveType::StockTap, "D0", "D1", "6H", false, false},
    // To a foundation
    {"ace on empty foundation", "W:AH", MoveType::Tap, "W", "F0", "AH", false, true},
    {"two on empty foundation", "W:2H", MoveType::Tap, "W", "F0", "2H", false, false},
    {"two of hearts on ace of hearts", "D0:2H F0:AH", MoveType::Tap, "D0", "F0", "2H", false, true},
    {"two of hearts on ace of diamonds", "D0:2H F0:AD", MoveType::Tap, "D0", "F0", "2H", false, false},
    {"three on ace of its suit", "D0:3H F0:AH", MoveType::Tap, "D0", "F0", "3H", false, false},
    {"king on queen", "D0:KC F1:QC", MoveType::Tap, "D0", "F1", "KC", false, true},
    {"two cards at once", "D0:AH,2S", MoveType::Drag, "D0", "F0", "AH,2S", false, false},
    {"foundation to foundation", "F0:AH", MoveType::Drag, "F0", "F1", "AH", false, false},
    {"stock to foundation", "S:AH", MoveType::Tap, "S", "F0", "AH", false, false},
    {"face-down card judged by rank alone", "D0:ah,5S", MoveType::Tap, "D0", "F0", "ah", true, true},
    // To the stock and the waste
    {"recycle as a real move", "W:2C,3D", MoveType::StockFlip, "W", "S", "2C,3D", false, true},
    {"recycle while the stock holds cards", "W:2C S:4d", MoveType::StockFlip, "W", "S", "2C", false, true},
    {"recycle during a search", "W:2C,3D", MoveType::StockFlip, "W", "S", "2C,3D", true, false},
    {"stock tap", "S:4d", MoveType::StockTap, "S", "W", "4d", false, true},
    {"stock tap during a search", "S:4d", MoveType::StockTap, "S", "W", "4d", true, true},
    {"part of the waste recycled", "W:2C,3D", MoveType::StockFlip, "W", "S", "3D", false, false},
    {"tap of the waste onto the stock", "W:2C,3D", MoveType::Tap, "W", "S", "2C,3D", false, false},
    {"drag of the waste top onto the stock", "W:2C,3D", MoveType::Drag, "W", "S", "3D", false, false},
    {"recycle from the stock to the waste", "S:4d", MoveType::StockFlip, "S", "W", "4d", false, false},
    {"tap from the stock to the waste", "S:4d", MoveType::Tap, "S", "W", "4d", false, false},
    {"stock tap from the waste to the stock", "W:2C", MoveType::StockTap, "W", "S", "2C", false, false},
    {"desk to stock", "D0:4D", MoveType::Drag, "D0", "S", "4D", false, false},
    {"desk to waste", "D0:4D", MoveType::Drag, "D0", "W", "4D", false, false},
};

TEST(MoveRules, DefaultRulesDecideEveryKindOfMove)
{
    // One rule set serves all rows, so a verdict must not depend on the questions asked before it.
    const auto rules = Modules::Match::Interactor::Rules::MoveRules::CreateDefault();
    for (const auto& c : RuleCases)
    {
        MatchFixture match(c.Board);
        const auto move = match.MakeMove(c.Type, c.From, c.To, c.Cards);
        // Table and move have to come from the same match, because the move holds pointers to
        // cards found on that table.
        EXPECT_EQ(rules->CanPerformMove(match.Engine.Table(), move, c.IsSearch), c.Allowed) << c.Name;
    }
}

TEST(MoveRules, MoveWithoutDestinationOrEmptyRuleSetIsRefused)
{
    MatchFixture match("W:AH");
    const auto rules = Modules::Match::Interactor::Rules::MoveRules::CreateDefault();
    // An empty destination name leaves `To` unset. The rules then refuse, even though the ace
    // would fit on any empty foundation.
    EXPECT_FALSE(
        rules->CanPerformMove(match.Engine.Table(), match.MakeMove(MoveType::Tap, "W", "", "AH"), false));
    // Without rules nothing can allow a move, so the answer is no, even for an ace to an empty
    // foundation, which the default rules accept.
    const Modules::Match::Interactor::Rules::MoveRules empty({});
    EXPECT_FALSE(
        empty.CanPerformMove(match.Engine.Table(), match.MakeMove(MoveType::Tap, "W", "F0", "AH"), false));
}

TEST(WinCondition, WonOnlyWhenEveryCardIsOnAFoundation)
{
    // Winning does not take a full deck: three cards suffice if all lie on foundations, while one
    // card left in the waste or on a desk prevents it.
    const struct
    {
        const char* Board;
        bool Won;
    } cases[] = {{"F0:AH,2H F1:AS", true}, {"F0:AH,2H W:AS", false}, {"D0:KH", false}};
    const Modules::Match::Interactor::WinConditions::AllCardsInFoundationsWinCondition condition;
    for (const auto& c : cases)
    {
        MatchFixture match(c.Board);
        EXPECT_EQ(condition.IsVictory(match.Engine.Table()), c.Won) << c.Board;
        EXPECT_EQ(match.Engine.IsVictory(), c.Won) << c.Board;
    }
}

} // namespace
} // namespace Vantrel::Tests::Match
