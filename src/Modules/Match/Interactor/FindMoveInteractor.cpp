/*
 * Tries the cards of a request against the other piles and collects the moves the rules allow;
 * TryFindMove then ranks them and returns the first. TryFindMoves adds to the caller's list, while
 * TryFindMove works in a member list that is reused between calls.
 */
#include "Modules/Match/Interactor/FindMoveInteractor.h"

namespace Vantrel::Modules::Match::Interactor
{

using Model::Move;

FindMoveInteractor::FindMoveInteractor(const Model::MatchModel& model,
                                       IMovePriorityProvider& movePriorityProvider)
    : _model(&model), _movePriorityProvider(&movePriorityProvider)
{
    _moves.reserve(32);
}

bool FindMoveInteractor::TryFindMoves(const Model::FindMoveRequest& request, std::vector<Move>& moves)
{
    const Model::ITable& table = *_model->Table;
    Move candidate;
    candidate.Type = Model::MoveType::Tap;
    candidate.From = request.From;
    candidate.Cards = request.Cards;
    candidate.FindSuitableDestination = false;
    for (const Model::IPile* pile : table.Piles())
    {
        if (pile->Id() == request.From)
        {
            continue;
        }
        candidate.To = pile->Id();
        if (_model->Move.Rules->CanPerformMove(table, candidate, true))
        {
            moves.push_back(candidate);
        }
    }
    // Entries already in the list count too, so a caller asking about one request alone must pass
    // an empty list.
    return !moves.empty();
}

bool FindMoveInteractor::TryFindMove(const Model::FindMoveRequest& request, Move& move)
{
    _moves.clear();
    if (TryFindMoves(request, _moves))
    {
        // The list is not empty here, and the winner is assigned before the list is cleared.
        move = _movePriorityProvider->Prioritise(_moves, request.Strategy).front();
        _moves.clear();
        return true;
    }
    move = Move{};
    move.Type = Model::MoveType::Tap;
    move.From = request.From;
    move.Cards = request.Cards;
    return false;
}

} // namespace Vantrel::Modules::Match::Interactor
