/*
 * Maps the source and destination pile types of a move to the command that carries it out. The
 * command keeps a pointer to the table it is given, so the table must outlive every command stored
 * in the history.
 */
#include "Modules/Match/Interactor/MoveCommands/MoveCommandFactory.h"

#include <stdexcept>

namespace Vantrel::Modules::Match::Interactor::MoveCommands
{

using Model::PileType;

AnyMoveCommand MoveCommandFactory::Create(Model::ITable& table, const Model::Move& move) const
{
    const PileType from = move.From.Type;
    // A move still without a destination raises std::bad_optional_access here, so the destination
    // of a tap has to be found first.
    const PileType to = move.To.value().Type;
    switch (from)
    {
    case PileType::Desk:
        if (to == PileType::Desk || to == PileType::Foundation)
        {
            return AnyMoveCommand(FromDeskMoveCommand(table, move));
        }
        break;
    case PileType::Stock:
        if (to == PileType::Waste)
        {
            return AnyMoveCommand(StockToWasteMoveCommand(table, move));
        }
        break;
    case PileType::Waste:
        if (to == PileType::Desk || to == PileType::Foundation)
        {
            return AnyMoveCommand(DefaultMoveCommand(table, move));
        }
        if (to == PileType::Stock)
        {
            return AnyMoveCommand(WasteToStockMoveCommand(table, move));
        }
        break;
    case PileType::Foundation:
        if (to == PileType::Desk)
        {
            return AnyMoveCommand(DefaultMoveCommand(table, move));
        }
        break;
    }
    // Pairs not matched above break out of the switch and end here, for example stock to desk.
    throw std::out_of_range("No move command goes from " + move.From.ToString() + " to " +
                            move.To->ToString());
}

} // namespace Vantrel::Modules::Match::Interactor::MoveCommands
