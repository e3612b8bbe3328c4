/*
 * Ends the match only while IsMatchStarted is set, so a second call logs a warning and leaves the
 * timer alone.
 */
#include "Modules/Match/Interactor/FinishMatchInteractor.h"

namespace Vantrel::Modules::Match::Interactor
{

void FinishMatchInteractor::FinishMatch(Model::EndGameReason)
{
    if (!_model->IsMatchStarted)
    {
        _logger->Warning("FinishMatch while no match is running: nothing to finish");
        return;
    }
    _model->Timer->Dispose();
    _model->IsMatchStarted = false;
}

} // namespace Vantrel::Modules::Match::Interactor
