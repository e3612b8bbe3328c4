// A move command carries out one allowed move on the table and can take it back once. The base keeps the
// move and the table; `UnpackMove` gives the cards, the source pile and the destination pile.
#pragma once

#include "Modules/Match/Model/Move.h"
#include "Modules/Match/Model/MoveResult.h"
#include "Modules/Match/Model/Table.h"

#include <tuple>

namespace Vantrel::Modules::Match::Interactor::MoveCommands
{

class IMoveCommand
{
  public:
    virtual ~IMoveCommand() = default;
    // `time` is the real time since start-up stamped on the result.
    virtual Model::MoveResult Execute(float time) = 0;
    virtual Model::MoveResult Undo(float time) = 0;
};

class MoveCommandBase
{
  public:
    MoveCommandBase(Model::ITable& table, const Model::Move& move) : Move(move), Table(&table) {}

    Model::Move Move;
    Model::ITable* Table;

  protected:
    std::tuple<const Model::CardList&, Model::IPile&, Model::IPile&> UnpackMove() const;
};

class MoveCommand : public MoveCommandBase, public IMoveCommand
{
  public:
    using MoveCommandBase::MoveCommandBase;
};

} // namespace Vantrel::Modules::Match::Interactor::MoveCommands
