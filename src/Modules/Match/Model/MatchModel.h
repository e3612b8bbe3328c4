// The state of the current match: ids, table, clock, score, move model (rules, both histories, move count)
// and the win condition. One object lives for the application's lifetime; a match start replaces its
// contents.
#pragma once

#include "Modules/Match/Interactor/MoveCommands/MoveCommandFactory.h"
#include "Modules/Match/Interactor/Rules/IMoveRule.h"
#include "Modules/Match/Interactor/WinConditions/AllCardsInFoundationsWinCondition.h"
#include "Modules/Match/Model/IMatchClock.h"
#include "Modules/Match/Model/MoveHistory.h"
#include "Modules/Match/Model/Table.h"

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
    int MovesCount = 0;
};

class MatchModel
{
  public:
    std::string MatchId;
    std::unique_ptr<ITable> Table;
    std::string LayoutId;
    std::string LayoutRawId;
    // The match stopwatch; owned by whoever created it (the timer module), absent before the first start.
    const IMatchClock* Timer = nullptr;
    MoveModel Move;
    int Score = 0;
    bool IsMatchStarted = false;
    const Interactor::WinConditions::IWinCondition* WinCondition = nullptr;
};

} // namespace Vantrel::Modules::Match::Model
