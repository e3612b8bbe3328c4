// The read-only view of the running match that the screens, the game table and the usage events read.
// Between matches it keeps the last match's table, ids, history, score and move count.
#pragma once

#include "Modules/Match/Model/MoveHistory.h"
#include "Modules/Match/Model/Table.h"
#include "Modules/Match/Module/IScoreInfoProvider.h"
#include "Modules/Timer/IEndlessTimer.h"
#include "runtime/Async/ReactiveProperty.h"

#include <memory>
#include <string>

namespace Vantrel::Modules::Match::Module
{

class IMatchInfoProvider
{
  public:
    virtual ~IMatchInfoProvider() = default;

    virtual bool IsMatchStarted() const = 0;
    // Null before the first start.
    virtual const Model::ITable* Table() const = 0;
    virtual const std::string& LayoutId() const = 0;
    virtual const std::string& MatchId() const = 0;
    virtual const std::string& RawLayoutId() const = 0;
    // The match clock; null before the first start. Moves, undos and auto-complete resume it.
    virtual std::shared_ptr<Timer::IEndlessTimer> Timer() const = 0;
    virtual const Model::IMoveHistory& History() const = 0;
    virtual Async::ReadOnlyReactiveProperty<int> Moves() const = 0;
    virtual const IScoreInfoProvider& Score() const = 0;
    // False before the first start; then whether the win condition holds on the table.
    virtual bool IsVictory() const = 0;
    // Whether the last move ended the match; the game waits for the table's views only then.
    virtual bool IsLastMove() const = 0;
};

} // namespace Vantrel::Modules::Match::Module
