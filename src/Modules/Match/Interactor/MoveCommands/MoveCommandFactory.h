// Chooses the command of a move by its source and destination pile types. Commands are values, so that the
// command history of a match keeps them without allocating one object per move.
#pragma once

#include "Modules/Match/Interactor/MoveCommands/MoveCommands.h"

#include <variant>

namespace Vantrel::Modules::Match::Interactor::MoveCommands
{

class AnyMoveCommand
{
  public:
    using Variant = std::variant<DefaultMoveCommand, FromDeskMoveCommand, StockToWasteMoveCommand,
                                 WasteToStockMoveCommand>;

    template <typename Command> explicit AnyMoveCommand(Command command) : _command(std::move(command)) {}

    IMoveCommand& Get()
    {
        return std::visit([](auto& command) -> IMoveCommand& { return command; }, _command);
    }
    Model::MoveResult Execute(float time) { return Get().Execute(time); }
    Model::MoveResult Undo(float time) { return Get().Undo(time); }
    const Variant& Command() const { return _command; }

  private:
    Variant _command;
};

class IMoveCommandFactory
{
  public:
    virtual ~IMoveCommandFactory() = default;
    // A pair of pile types that no rule allows raises std::out_of_range.
    virtual AnyMoveCommand Create(Model::ITable& table, const Model::Move& move) const = 0;
};

class MoveCommandFactory final : public IMoveCommandFactory
{
  public:
    AnyMoveCommand Create(Model::ITable& table, const Model::Move& move) const override;
};

} // namespace Vantrel::Modules::Match::Interactor::MoveCommands
