// The running match as the game plays it: the same object for every match of the module. Moves and undos
// fire MovePerformedSignal with their result.
#pragma once

#include "Modules/Match/Model/MatchResult.h"
#include "Modules/Match/Model/Move.h"
#include "Modules/Match/Model/MoveResult.h"
#include "Modules/Match/Module/IMatchInfoProvider.h"

#include <optional>

namespace Vantrel::Modules::Match::Module
{

class IMatch
{
  public:
    virtual ~IMatch() = default;

    virtual const IMatchInfoProvider& Info() const = 0;
    // The undo's result, or nothing when there is no move to undo.
    virtual std::optional<Model::MoveResult> UndoMove() = 0;
    virtual Model::MatchResult GetResult() const = 0;
    // A refused move is a result with IsSuccess false, not an error.
    virtual Model::MoveResult PerformMove(const Model::Move& move) = 0;
    virtual bool TryGetHint(Model::Move& move, Model::SearchStrategy strategy) = 0;
};

} // namespace Vantrel::Modules::Match::Module
