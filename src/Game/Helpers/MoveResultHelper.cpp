/*
 * Fills match results from a move in two directions and turns a result into a line of text. The
 * success and failure variants all end in FromMove or FromUndo, which differ in how they set the
 * source, the destination and the undo flag, so a new result field has to be set in both.
 */
#include "Game/Helpers/MoveResultHelper.h"

#include <stdexcept>

namespace Vantrel::Game::Helpers
{

using Modules::Match::Model::MoveResult;

// The destination is taken over as it stands and may be empty; ToStringExplained then prints
// "None" for it.
MoveResult MoveResultHelper::FromMove(const Move& move, Cards cards, bool isSuccess, float time)
{
    MoveResult result;
    result.IsUndo = false;
    result.IsSuccess = isSuccess;
    result.Type = move.Type;
    result.From = move.From;
    result.To = move.To;
    result.Cards.Assign(cards);
    result.Time = time;
    return result;
}

MoveResult MoveResultHelper::FromSuccessMove(const Move& move, float time)
{
    return FromMove(move, move.Cards, true, time);
}

MoveResult MoveResultHelper::FromSuccessMoveWithCards(const Move& move, Cards cards, float time)
{
    return FromMove(move, cards, true, time);
}

MoveResult MoveResultHelper::FromFailedMove(const Move& move, float time)
{
    return FromMove(move, move.Cards, false, time);
}

MoveResult MoveResultHelper::FromUndo(const Move& move, Cards cards, bool isSuccess, float time)
{
    MoveResult result;
    result.IsUndo = true;
    result.IsSuccess = isSuccess;
    result.Type = move.Type;
    // The ends are swapped: undoing a move from desk 2 to desk 5 gives a result from 5 to 2. An
    // empty destination makes value() throw std::bad_optional_access.
    result.From = move.To.value();
    result.To = move.From;
    result.Cards.Assign(cards);
    result.Time = time;
    return result;
}

MoveResult MoveResultHelper::FromSuccessUndo(const Move& move, float time)
{
    return FromUndo(move, move.Cards, true, time);
}

MoveResult MoveResultHelper::FromSuccessUndoWithCards(const Move& move, Cards cards, float time)
{
    return FromUndo(move, cards, true, time);
}

// The undo flag is not part of the text, so an undo reads like a move in the opposite direction.
// The cards are reached through the result, so they must still exist when it is called.
std::string MoveResultHelper::ToStringExplained(const MoveResult& result)
{
    if (result.Cards.Empty())
    {
        throw std::invalid_argument("A move result to explain holds at least one card");
    }
    std::string text = result.IsSuccess ? "Success " : "Attempt ";
    text += Modules::Match::Model::ToString(result.Type);
    text += " Move ";
    text += result.From.ToString();
    text += " -> ";
    text += result.To.has_value() ? result.To->ToString() : std::string("None");
    text += " with Cards ";
    for (std::size_t i = 0; i < result.Cards.Size(); ++i)
    {
        if (i > 0)
        {
            text += ", ";
        }
        text += result.Cards[i]->Id().ToString();
    }
    return text;
}

} // namespace Vantrel::Game::Helpers
