/*
 * Turns a request into a recorded, scored change of the table, and takes the newest one back. The
 * result history and the command history grow and shrink together, one entry each per move, which
 * lets an undo take the last of both as a pair. Requests are checked against the table first, then
 * against the rules, and nothing is recorded or counted until both have passed.
 */
#include "Modules/Match/Interactor/MoveInteractor.h"

#include "Game/Helpers/MoveResultHelper.h"

namespace Vantrel::Modules::Match::Interactor
{

using Game::Helpers::MoveResultHelper;
using Model::Move;
using Model::MoveResult;
using Model::MoveType;
using Model::PileType;

MoveInteractor::MoveInteractor(Model::MatchModel& model,
                               const MoveCommands::IMoveCommandFactory& commandFactory,
                               IFindMoveInteractor& findMoveInteractor,
                               Score::Interactor::IScoreInteractor& scoreInteractor,
                               IMoveStreakInteractor& streakInteractor, const Model::IRealTimeSource& clock)
    : _model(&model), _commandFactory(&commandFactory), _findMoveInteractor(&findMoveInteractor),
      _scoreInteractor(&scoreInteractor), _streakInteractor(&streakInteractor), _clock(&clock)
{
}

bool MoveInteractor::TakesTopOfSource(const Model::ITable& table, const Move& move)
{
    const Model::IPile* source = table.FindPile(move.From);
    if (source == nullptr || move.Cards.Empty())
    {
        return false;
    }
    // A tap has no destination yet and passes this test; a destination that is named must exist.
    if (move.To.has_value() && table.FindPile(*move.To) == nullptr)
    {
        return false;
    }
    const auto cards = source->Cards();
    const std::size_t count = move.Cards.Size();
    // Also keeps the unsigned subtraction for `start` below from wrapping round.
    if (count > cards.size())
    {
        return false;
    }
    if (move.From.Type == PileType::Stock && count != 1)
    {
        return false;
    }
    if (move.Type == MoveType::StockFlip && count != cards.size())
    {
        return false;
    }
    // With 7 cards in the source and 3 in the move, start is 4, so positions 4, 5 and 6 must hold
    // the same card objects in the same order.
    const std::size_t start = cards.size() - count;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (cards[start + i] != move.Cards[i])
        {
            return false;
        }
        // Only the stock hands out face-down cards; a face-down desk card moves only once turned up.
        if (move.From.Type != PileType::Stock && !move.Cards[i]->IsOpen())
        {
            return false;
        }
    }
    return true;
}

MoveResult MoveInteractor::PerformMove(const Move& request)
{
    // One time stamp serves the whole request, whether it fails or succeeds.
    const float now = _clock->RealTimeSinceStartup();
    Model::ITable& table = *_model->Table;
    if (!TakesTopOfSource(table, request))
    {
        return MoveResultHelper::FromFailedMove(request, now);
    }
    Move move = request;
    if (request.FindSuitableDestination)
    {
        Model::FindMoveRequest find;
        find.From = request.From;
        find.Cards = request.Cards;
        find.Strategy = Model::SearchStrategy::Simple;
        // The search writes the move it finds, destination included, into `move`; the rules below
        // judge that one and not the request.
        if (!_findMoveInteractor->TryFindMove(find, move))
        {
            return MoveResultHelper::FromFailedMove(move, now);
        }
    }
    if (!_model->Move.Rules->CanPerformMove(table, move, false))
    {
        return MoveResultHelper::FromFailedMove(move, now);
    }
    auto command = _commandFactory->Create(table, move);
    MoveResult result = command.Execute(now);
    _model->Move.MovesCount += 1;
    _model->Move.History.Add(result);
    _model->Move.CommandHistory.push_back(std::move(command));
    // The streak and the score work on the stored record, not on the local copy, so what they
    // attach stays in the history. The record must be added first because the streak counts from
    // the newest history entry.
    MoveResult& recorded = _model->Move.History.Last();
    _streakInteractor->ApplyStreak(recorded);
    _scoreInteractor->ApplyScore(recorded);
    return recorded;
}

std::optional<MoveResult> UndoInteractor::UndoMove()
{
    auto& moveModel = _model->Move;
    if (moveModel.History.Moves().empty())
    {
        return std::nullopt;
    }
    // An undo counts as a move too: three moves and one undo make a count of 4.
    moveModel.MovesCount += 1;
    MoveResult undone;
    moveModel.History.RemoveLast(undone);
    auto command = std::move(moveModel.CommandHistory.back());
    moveModel.CommandHistory.pop_back();
    MoveResult result = command.Undo(_clock->RealTimeSinceStartup());
    // The score is reverted from the record taken out of the history, which holds what was
    // attached when the move was made, and not from the fresh undo result.
    _scoreInteractor->RevertScore(undone);
    return result;
}

} // namespace Vantrel::Modules::Match::Interactor
