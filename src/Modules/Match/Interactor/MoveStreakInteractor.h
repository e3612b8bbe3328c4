// Counts how many cards in a row went onto the foundations, by moves and within a few seconds of each other,
// and attaches the counts to a move's result. The counts are worked out from the history every time.
#pragma once

#include "Modules/Match/Interactor/IMatchLog.h"
#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Score/Model/ScorePoints.h"
#include "runtime/Di/Inject.h"

namespace Vantrel::Modules::Match::Interactor
{

class IMoveStreakInteractor
{
  public:
    virtual ~IMoveStreakInteractor() = default;
    // The result is the newest entry of the history.
    virtual void ApplyStreak(Model::MoveResult& result) = 0;
};

class MoveStreakInteractor final : public IMoveStreakInteractor
{
  public:
    static constexpr float StreakTimePeriod = 5.0f;
    using Dependencies = Di::Inject<Model::MatchModel&, IMatchLog*, const Model::IRealTimeSource*>;

    // `log` and `clock` may be null; the clock stamps the debug line.
    MoveStreakInteractor(Model::MatchModel& model, IMatchLog* log, const Model::IRealTimeSource* clock)
        : _model(&model), _log(log), _clock(clock)
    {
    }

    void ApplyStreak(Model::MoveResult& result) override;

    Score::Model::MoveStreakInfo GetStreak() const;

  private:
    Model::MatchModel* _model;
    IMatchLog* _log;
    const Model::IRealTimeSource* _clock;
};

} // namespace Vantrel::Modules::Match::Interactor
