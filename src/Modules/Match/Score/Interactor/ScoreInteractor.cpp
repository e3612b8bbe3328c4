/*
 * Keeps the score in the shared match model, where moves, undos and the slow-play penalty all
 * change it through ChangeScore. ApplyScore records a move's points on its result, and RevertScore
 * later reads them back from there. Initialize starts a coroutine that feeds clock seconds to
 * ApplyTimePenalty. The time bonus is worked out on request and is not written to the model.
 */
#include "Modules/Match/Score/Interactor/ScoreInteractor.h"

#include "Game/Extensions/TimerExtensions.h"
#include "Modules/Match/Model/MoveRecordExtensions.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Modules::Match::Score::Interactor
{

using Match::Model::MoveResult;
using Match::Model::MoveType;
using Match::Model::PileType;
using Model::MoveScoreInfo;
using Model::ScorePoints;
using Model::ScoreReason;

int ScoreInteractor::TimeBonus(double clockSeconds)
{
    // Only whole seconds count: 90.7 s becomes 90, and 700000 / 90 = 7777.8 gives 7778. Anything
    // below 1 s becomes 0 and returns early, which also avoids a division by zero.
    const double seconds = std::floor(clockSeconds);
    if (seconds <= 0.0)
    {
        return 0;
    }
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(ScorePoints::BasicTimeModifier) / seconds));
}

int ScoreInteractor::GetTotalScore() const
{
    return _model->Score + TimeBonus(_model->ClockTime());
}

ScoreInteractor::~ScoreInteractor()
{
    // An exception leaving a destructor would end the program. The loop holds a raw pointer to
    // this object, so it has to be stopped here.
    try
    {
        StopTimePenalty();
    }
    catch (...)
    {
        // Nothing else waits on the loop's token; a failure while it ends changes nothing here.
    }
}

void ScoreInteractor::Initialize()
{
    StopTimePenalty();
    // Starting from 0 makes the first reading of the new clock cost points, even at second 0.
    _nextPenaltySecond = 0;
    if (_model->Timer != nullptr)
    {
        // A cancelled source cannot be used again, so each loop gets a new one.
        _timePenalty = Async::CancellationTokenSource();
        RunTimePenalty(_model->Timer, this, _timePenalty.Token()).Forget();
    }
}

void ScoreInteractor::StopTimePenalty()
{
    // Disposing alone would leave the token uncancelled and the loop waiting.
    _timePenalty.Cancel();
    _timePenalty.Dispose();
}

// Static, with the clock passed by value, so the coroutine frame shares ownership of the clock.
// The score pointer is not owned and relies on the loop being cancelled first.
Async::Task<> ScoreInteractor::RunTimePenalty(std::shared_ptr<Modules::Timer::ITimer> clock,
                                              ScoreInteractor* score, Async::CancellationToken token)
{
    auto reader = Game::Extensions::TimerExtensions::EveryXSeconds(std::move(clock), TimePenaltyPeriod)
                      .GetReader(token);
    while (true)
    {
        bool hasNext = co_await reader.MoveNext();
        if (!hasNext)
        {
            break;
        }
        score->ApplyTimePenalty(static_cast<double>(reader.Current().count()));
    }
    co_await reader.DisposeAsync();
}

void ScoreInteractor::ApplyScore(MoveResult& result)
{
    // A refused move gets no MoveScoreInfo and leaves the score alone.
    if (!result.IsSuccess)
    {
        return;
    }
    MoveScoreInfo info;
    int points = IsFrom(result, PileType::Foundation) ? ScorePoints::FromFoundation : 0;
    if (result.OpenedCard.has_value())
    {
        points += ScorePoints::OpenedInDesk;
        info.SetDetail(ScoreReason::OpenCard, ScorePoints::OpenedInDesk);
    }
    if (result.Type == MoveType::StockFlip)
    {
        // Takes at most what the score holds, so that the recorded loss is the real one. With a
        // score of 30 the flip records -30, and its undo gives 30 - 2 = 28; a recorded -100 would
        // give 98.
        points -= std::min(_model->Score.Value(), -ScorePoints::StockFlip);
    }
    if (IsFrom(result, PileType::Waste) && IsTo(result, PileType::Desk))
    {
        points += ScorePoints::MoveToDesk;
        info.SetDetail(ScoreReason::MoveToDesk, ScorePoints::MoveToDesk);
    }
    if (IsTo(result, PileType::Foundation))
    {
        points += ScorePoints::MoveToFoundation;
        info.SetDetail(ScoreReason::MoveToFoundation, ScorePoints::MoveToFoundation);
    }
    // The parts add up: a desk card moved to the foundation that opens another brings 5 + 10 = 15.
    info.Score = points;
    result.Extras.Add(info);
    ChangeScore(points);
}

void ScoreInteractor::RevertScore(const MoveResult& result)
{
    MoveScoreInfo info;
    const int recorded = result.Extras.TryGet(info) ? info.Score : 0;
    // Undoing a move that brought 15 changes the score by -15 - 2 = -17. Without a record only the
    // -2 remains.
    ChangeScore(-recorded + ScorePoints::Undo);
}

void ScoreInteractor::ApplyTimePenalty(double clockSeconds)
{
    const auto reached = static_cast<long long>(std::floor(clockSeconds));
    // Catches up when the clock jumps: a first call at 25 s charges for 0, 10 and 20 and leaves 30
    // as the next mark. Another call at 25 s then costs nothing.
    while (_nextPenaltySecond <= reached)
    {
        ChangeScore(ScorePoints::Every10Seconds);
        _nextPenaltySecond += TimePenaltyPeriod;
    }
}

void ScoreInteractor::ChangeScore(int points)
{
    _model->Score = std::max(0, _model->Score + points);
}

} // namespace Vantrel::Modules::Match::Score::Interactor
