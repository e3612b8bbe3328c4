// The state of the current match: ids, table, clock, score, move model (rules, both histories, move count)
// and the win condition. One object lives for the application's lifetime; a match start replaces its
// contents.
#pragma once

#include "Game/Helpers/TableNotation.h"
#include "Modules/Match/Interactor/MoveCommands/MoveCommandFactory.h"
#include "Modules/Match/Interactor/Rules/IMoveRule.h"
#include "Modules/Match/Interactor/WinConditions/AllCardsInFoundationsWinCondition.h"
#include "Modules/Match/Model/IMatchClock.h"
#include "Modules/Match/Model/MoveHistory.h"
#include "Modules/Match/Model/ObservableValue.h"
#include "Modules/Match/Model/Table.h"
#include "Modules/Timer/IEndlessTimer.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Modules::Match::Model
{

class MoveModel
{
  public:
    static constexpr std::size_t ReservedCommands = MoveHistory::ReservedMoves;

    MoveModel() { CommandHistory.reserve(ReservedCommands); }

    const Interactor::Rules::IMoveRules* Rules = nullptr;
    MoveHistory History;
    // Entry n made result n of History.
    std::vector<Interactor::MoveCommands::AnyMoveCommand> CommandHistory;
    ObservableValue<int> MovesCount;
};

class MatchModel
{
  public:
    std::string MatchId;
    std::unique_ptr<ITable> Table;
    std::string LayoutId;
    std::string LayoutRawId;
    // The match stopwatch of the timer module, when the match module runs the match; absent before the
    // first start and in headless play.
    std::shared_ptr<Modules::Timer::IEndlessTimer> Timer;
    // The clock of headless play, read when there is no Timer; it must outlive its use here.
    const IMatchClock* Clock = nullptr;
    MoveModel Move;
    ObservableValue<int> Score;
    bool IsMatchStarted = false;
    const Interactor::WinConditions::IWinCondition* WinCondition = nullptr;

    // Seconds of match time: the stopwatch's whole seconds, else the headless clock, else 0.
    double ClockTime() const
    {
        if (Timer != nullptr)
        {
            return static_cast<double>(Timer->Time().Value().count());
        }
        return Clock != nullptr ? Clock->Time() : 0.0;
    }

    // The debug dump: the ids, the table in its one-line notation, the clock, the score and the moves.
    template <typename TVisitor> void VisitMembers(TVisitor& visit) const
    {
        visit("MatchId", MatchId);
        visit("Table", Table ? std::optional<std::string>(Game::Helpers::TableNotation::Format(*Table))
                             : std::optional<std::string>());
        visit("LayoutId", LayoutId);
        visit("LayoutRawId", LayoutRawId);
        visit("ClockTime", ClockTime());
        visit("MovesCount", Move.MovesCount.Value());
        visit("Score", Score.Value());
        visit("IsMatchStarted", IsMatchStarted);
    }
};

} // namespace Vantrel::Modules::Match::Model
