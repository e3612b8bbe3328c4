// The commands, one per kind of pile-to-pile move.
#pragma once

#include "Modules/Match/Interactor/MoveCommands/MoveCommand.h"

#include <optional>

namespace Vantrel::Modules::Match::Interactor::MoveCommands
{

// Waste to desk, waste to foundation, foundation to desk.
class DefaultMoveCommand final : public MoveCommand
{
  public:
    using MoveCommand::MoveCommand;
    Model::MoveResult Execute(float time) override;
    Model::MoveResult Undo(float time) override;
};

// Desk to desk and desk to foundation: turns up the desk card the move uncovers, and down again on undo.
class FromDeskMoveCommand final : public MoveCommand
{
  public:
    using MoveCommand::MoveCommand;
    Model::MoveResult Execute(float time) override;
    Model::MoveResult Undo(float time) override;

  private:
    std::optional<Model::CardId> _lastAutoOpenedCardId;
};

// The stock tap: the cards go to the waste face up.
class StockToWasteMoveCommand final : public MoveCommand
{
  public:
    using MoveCommand::MoveCommand;
    Model::MoveResult Execute(float time) override;
    Model::MoveResult Undo(float time) override;
};

// The recycle: the waste goes back face down. Into an empty stock the cards are reversed, so the card that
// came off the stock first is drawn first again.
class WasteToStockMoveCommand final : public MoveCommand
{
  public:
    using MoveCommand::MoveCommand;
    Model::MoveResult Execute(float time) override;
    Model::MoveResult Undo(float time) override;
};

} // namespace Vantrel::Modules::Match::Interactor::MoveCommands
