// One rule of the game: whether a move to one kind of destination may be made on the table as it stands.
// `isMoveSearch` is set when the move search or the priorities ask, and clear for a move about to be made.
#pragma once

#include "Modules/Match/Model/Move.h"
#include "Modules/Match/Model/Table.h"

namespace Vantrel::Modules::Match::Interactor::Rules
{

class IMoveRule
{
  public:
    virtual ~IMoveRule() = default;
    virtual bool CanPerform(const Model::ITable& table, const Model::Move& move, bool isMoveSearch) const = 0;
};

class IMoveRules
{
  public:
    virtual ~IMoveRules() = default;
    virtual bool CanPerformMove(const Model::ITable& table, const Model::Move& move,
                                bool isMoveSearch) const = 0;
};

} // namespace Vantrel::Modules::Match::Interactor::Rules
