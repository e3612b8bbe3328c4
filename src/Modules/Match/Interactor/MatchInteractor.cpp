/*
 * Hands moves and undos to their interactors and announces the outcome on the signal bus. The
 * interactor finishes before the signal is fired, so a listener meets the table as the move or
 * undo left it.
 */
#include "Modules/Match/Interactor/MatchInteractor.h"

#include "Game/Helpers/MoveResultHelper.h"
#include "Modules/Match/Signal/MovePerformedSignal.h"

namespace Vantrel::Modules::Match::Interactor
{

std::optional<Model::MoveResult> MatchInteractor::UndoMove()
{
    std::optional<Model::MoveResult> result = _undoInteractor->UndoMove();
    _signalBus->Fire(Signal::MovePerformedSignal{result});
    return result;
}

Model::MatchResult MatchInteractor::GetResult() const
{
    Model::MatchResult result;
    result.Moves = _info->Moves().Value();
    const auto timer = _info->Timer();
    // Without a timer the result reports zero seconds instead of failing.
    result.Time =
        std::chrono::duration<double>(timer != nullptr ? timer->Time().Value() : std::chrono::seconds{0});
    result.Score = _scoreInteractor->GetTotalScore();
    result.IsScorable = !_layoutConfig->IsEasyLayout(_info->LayoutId());
    return result;
}

Model::MoveResult MatchInteractor::PerformMove(const Model::Move& move)
{
    // The move interactor dereferences the table without a check of its own, so this test has to
    // come before that call.
    if (_info->Table() == nullptr)
    {
        return Game::Helpers::MoveResultHelper::FromFailedMove(move, _clock->RealTimeSinceStartup());
    }
    Model::MoveResult result = _moveInteractor->PerformMove(move);
    _signalBus->Fire(Signal::MovePerformedSignal{result});
    return result;
}

} // namespace Vantrel::Modules::Match::Interactor
