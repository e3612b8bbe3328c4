/*
 * Checks how moves, undos and time change the score, and how streaks of foundation moves are
 * counted. Tests preset the score or the clock in the match, perform moves, then read the state or
 * the infos carried in the result's Extras. The clock moves only when a test sets or advances it,
 * so limits of exactly five or ten seconds can be tested without waiting.
 */
#include "Modules/Match/support/MatchFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Match
{
namespace
{

using M::MoveType;
using Modules::Match::Score::Interactor::ScoreInteractor;
using Modules::Match::Score::Model::MoveScoreInfo;
using Modules::Match::Score::Model::MoveStreakInfo;
using Modules::Match::Score::Model::ScoreReason;

struct ScoreCase
{
    const char* Name;
    const char* Board;
    int StartScore;
    MoveType Type;
    const char* From;
    const char* To;
    const char* Cards;
    // Points the move reports, before the floor at zero is applied: the foundation-to-desk row
    // reports -10 although the score only drops from 4 to 0.
    int Points;
    int AfterMove;
    // An undo takes back the reported points and costs two more, again with a floor at zero. The
    // second row gives 50 + 100 - 2 = 148, and the foundation-to-desk row gives 0 + 10 - 2 = 8,
    // which is more than the 4 it began with.
    int AfterUndo;
};

// The recycle limits its own penalty to the score at hand, so it reports -30 at a score of 30 and
// -100 at 150. Turning up a desk card adds 5 to what the move itself earns, hence 10 + 5 = 15 for
// the ace that uncovers 5d.
const ScoreCase ScoreCases[] = {
    {"recycle takes the whole score up to 100", "W:2C,3D", 30, MoveType::StockFlip, "W", "S", "2C,3D", -30, 0,
     28},
    {"recycle takes at most 100", "W:2C,3D", 150, MoveType::StockFlip, "W", "S", "2C,3D", -100, 50, 148},
    {"foundation to desk below the floor", "F0:AH,2H D0:3S", 4, MoveType::Drag, "F0", "D0", "2H", -10, 0, 8},
    {"waste to desk", "W:6H D1:7S", 0, MoveType::Tap, "W", "D1", "6H", 5, 5, 0},
    {"waste to foundation", "W:AH", 0, MoveType::Tap, "W", "F0", "AH", 10, 10, 0},
    {"desk to desk", "D0:8C,6H D1:7S", 3, MoveType::Drag, "D0", "D1", "6H", 0, 3, 1},
    {"desk to desk turning a card up", "D0:8c,6H D1:7S", 0, MoveType::Drag, "D0", "D1", "6H", 5, 5, 0},
    {"desk to foundation turning a card up", "D0:5d,AH", 0, MoveType::Tap, "D0", "F0", "AH", 15, 15, 0},
    {"stock tap", "S:4d", 9, MoveType::StockTap, "S", "W", "4d", 0, 9, 7},
};

TEST(Score, MovesAndUndosChangeTheScoreWithAFloorAtZero)
{
    for (const auto& c : ScoreCases)
    {
        MatchFixture match(c.Board);
        match.Engine.State().Score = c.StartScore;
        const auto result = match.Engine.PerformMove(match.MakeMove(c.Type, c.From, c.To, c.Cards));
        ASSERT_TRUE(result.IsSuccess) << c.Name;
        MoveScoreInfo info;
        ASSERT_TRUE(result.Extras.TryGet(info)) << c.Name;
        EXPECT_EQ(info.Score, c.Points) << c.Name;
        EXPECT_EQ(match.Engine.State().Score, c.AfterMove) << c.Name;
        const auto undo = match.Engine.UndoMove();
        ASSERT_TRUE(undo.has_value()) << c.Name;
        // An undo carries no score info, so its effect can be read only from the state.
        EXPECT_FALSE(undo->Extras.TryGet(info)) << c.Name;
        EXPECT_EQ(match.Engine.State().Score, c.AfterUndo) << c.Name;
    }
}

TEST(Score, DetailsNameThePositiveParts)
{
    MatchFixture match("D0:5d,AH W:6H D1:7S");
    MoveScoreInfo info;
    ASSERT_TRUE(
        match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "D0", "F0", "AH")).Extras.TryGet(info));
    EXPECT_EQ(info.Detail(ScoreReason::OpenCard), 5);
    EXPECT_EQ(info.Detail(ScoreReason::MoveToFoundation), 10);
    // A reason that played no part has no value at all, which differs from a value of 0.
    EXPECT_FALSE(info.Detail(ScoreReason::MoveToDesk).has_value());
    // `info` is reused on purpose: the missing OpenCard below shows that TryGet replaces the
    // details of the first move instead of adding to them.
    ASSERT_TRUE(match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "W", "D1", "6H")).Extras.TryGet(info));
    EXPECT_EQ(info.Detail(ScoreReason::MoveToDesk), 5);
    EXPECT_FALSE(info.Detail(ScoreReason::OpenCard).has_value());
}

TEST(Score, FailedMoveChangesNothingAndCarriesNoInfos)
{
    MatchFixture match("W:2H");
    match.Engine.State().Score = 12;
    const auto result = match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "W", "F0", "2H"));
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Extras.Count(), 0u);
    EXPECT_EQ(match.Engine.State().Score, 12);
    EXPECT_EQ(match.Engine.State().Move.MovesCount, 0);
}

TEST(Score, TimeBonusRoundsHalfToEven)
{
    // The expected values follow from 700000 divided by the whole seconds. 448.7 counts as 448 and
    // gives 1562.5, which rounds to the even 1562, while 64 gives 10937.5 and rounds to 10938.
    // Below one full second there is no bonus, which also avoids a division by zero.
    const struct
    {
        double Seconds;
        int Bonus;
    } cases[] = {{0, 0}, {0.9, 0}, {1, 700000}, {60, 11667}, {64, 10938}, {448, 1562}, {448.7, 1562}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(ScoreInteractor::TimeBonus(c.Seconds), c.Bonus) << c.Seconds;
    }
    MatchFixture match("W:AH");
    match.Engine.State().Score = 40;
    match.Clock.Set(448);
    EXPECT_EQ(match.Engine.Score().GetTotalScore(), 40 + 1562);
    // Asking a second time gives the same sum, so the bonus is added on reading and not stored in
    // the score.
    EXPECT_EQ(match.Engine.GetResult().Score, 40 + 1562);
}

TEST(Score, SlowPlayCostsTwoPointsAtEveryTenSecondsOfMatchClock)
{
    MatchFixture match("W:AH");
    auto& score = match.Engine.Score();
    match.Engine.State().Score = 20;
    // The penalty depends on the boundaries passed since the last call, not on the number of
    // calls. Second 0 is a boundary itself, hence 20 to 18 at once, and repeating 25 costs
    // nothing. The jump from 30 to 51 passes 40 and 50 and costs 4.
    const struct
    {
        double Clock;
        int Score;
    } steps[] = {{0, 18},  {0.5, 18}, {9, 18},    {10, 16}, {20, 14},
                 {25, 14}, {25, 14},  {29.9, 14}, {30, 12}, {51, 8}};
    for (const auto& step : steps)
    {
        score.ApplyTimePenalty(step.Clock);
        EXPECT_EQ(match.Engine.State().Score, step.Score) << step.Clock;
    }
    // Forgets the boundaries already charged but keeps the score, so second 0 costs two points
    // again and 8 becomes 6.
    score.Initialize();
    score.ApplyTimePenalty(0);
    EXPECT_EQ(match.Engine.State().Score, 6);
}

MoveStreakInfo Streak(const M::MoveResult& result)
{
    MoveStreakInfo info;
    // EXPECT is needed because ASSERT cannot be used in a function that returns a value. If the
    // info is missing, the test fails but goes on with a default one.
    EXPECT_TRUE(result.Extras.TryGet(info));
    return info;
}

TEST(Streak, TimeStreakCountsFoundationMovesWithinFiveSeconds)
{
    const struct
    {
        float Gap;
        int ByTime;
    } cases[] = {{4.9f, 2}, {5.0f, 2}, {5.1f, 1}};
    // The five-second limit is inclusive: a gap of 5.0 still continues the time streak, and 5.1
    // starts again at 1. The move streak ignores the gap.
    for (const auto& c : cases)
    {
        MatchFixture match("W:AH D0:AS");
        match.Clock.Set(1.0);
        match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "W", "F0", "AH"));
        match.Clock.Set(1.0 + static_cast<double>(c.Gap));
        const auto second = match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "D0", "F1", "AS"));
        EXPECT_EQ(Streak(second).StreakByTime, c.ByTime) << c.Gap;
        EXPECT_EQ(Streak(second).StreakByMoves, 2) << c.Gap;
    }
}

TEST(Streak, DeskMoveBreaksTheMoveStreakButNotTheTimeStreak)
{
    MatchFixture match("W:AH D0:AS D1:6H D2:7S");
    match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "W", "F0", "AH"));
    match.Clock.Advance(1);
    const auto desk = match.Engine.PerformMove(match.MakeMove(MoveType::Drag, "D1", "D2", "6H"));
    // The desk move reports 0 for both streaks, yet only the move streak is lost. The next ace
    // starts that one at 1, while its time streak is 2 because the first ace went up just 2 s
    // earlier.
    EXPECT_EQ(Streak(desk).StreakByMoves, 0);
    EXPECT_EQ(Streak(desk).StreakByTime, 0);
    match.Clock.Advance(1);
    const auto second = match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "D0", "F1", "AS"));
    EXPECT_EQ(Streak(second).StreakByMoves, 1);
    EXPECT_EQ(Streak(second).StreakByTime, 2);
}

TEST(Streak, OnlyTheNewestFoundationMoveOfACardCounts)
{
    MatchFixture match("W:2H F0:AH D0:3S D1:AC");
    match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "D1", "F1", "AC"));
    match.Clock.Advance(1);
    match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "W", "F0", "2H"));
    match.Clock.Advance(1);
    match.Engine.PerformMove(match.MakeMove(MoveType::Drag, "F0", "D0", "2H"));
    match.Clock.Advance(1);
    const auto again = match.Engine.PerformMove(match.MakeMove(MoveType::Tap, "D0", "F0", "2H"));
    // The Two of Hearts counts once (its newest move, 3 s after the Ace of Clubs), not twice.
    EXPECT_EQ(Streak(again).StreakByTime, 2);
    // Taking the card down to the desk broke the move streak, so putting it back starts again at
    // 1.
    EXPECT_EQ(Streak(again).StreakByMoves, 1);
}

} // namespace
} // namespace Vantrel::Tests::Match
