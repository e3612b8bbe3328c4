// Applies the score rules to performed and undone moves, takes the slow-play penalty and works out the
// final score with its time bonus. The score never drops below 0.
#pragma once

#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Score/Model/ScorePoints.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/Inject.h"

namespace Vantrel::Modules::Match::Score::Interactor
{

class IScoreInteractor
{
  public:
    virtual ~IScoreInteractor() = default;
    virtual int GetTotalScore() const = 0;
    virtual void Initialize() = 0;
    // Ends the slow-play penalty of the current clock, if it runs.
    virtual void StopTimePenalty() = 0;
    virtual void ApplyScore(Match::Model::MoveResult& result) = 0;
    virtual void RevertScore(const Match::Model::MoveResult& result) = 0;
};

class ScoreInteractor final : public IScoreInteractor
{
  public:
    using Dependencies = Di::Inject<Match::Model::MatchModel&>;
    explicit ScoreInteractor(Match::Model::MatchModel& model) : _model(&model) {}
    ScoreInteractor(const ScoreInteractor&) = delete;
    ScoreInteractor& operator=(const ScoreInteractor&) = delete;
    // Ends a running slow-play penalty loop.
    ~ScoreInteractor() override;

    // The score plus 700000 / whole seconds of match time, rounded half to even (no bonus at 0 s).
    int GetTotalScore() const override;
    // Starts the slow-play penalty afresh for a new match clock. When the model holds the timer module's
    // stopwatch, a loop (not awaited) takes the penalty at every multiple of 10 of its seconds, 0 included,
    // until the stopwatch is disposed or StopTimePenalty is called; the loop of the previous clock is
    // stopped first. Without a stopwatch the caller drives ApplyTimePenalty.
    void Initialize() override;
    void StopTimePenalty() override;
    // Adds a MoveScoreInfo to a successful result and changes the score by its points.
    void ApplyScore(Match::Model::MoveResult& result) override;
    // Gives back the points recorded on the undone move's result and takes the undo penalty.
    void RevertScore(const Match::Model::MoveResult& result) override;

    // Takes one penalty for every whole multiple of 10 seconds the match clock has reached since the last
    // call (0 included), so a paused clock costs nothing. The game calls it as the clock ticks.
    void ApplyTimePenalty(double clockSeconds);

    static int TimeBonus(double clockSeconds);

    // Seconds of match clock between two slow-play penalties.
    static constexpr int TimePenaltyPeriod = 10;

  private:
    void ChangeScore(int points);
    static Async::Task<> RunTimePenalty(std::shared_ptr<Modules::Timer::ITimer> clock, ScoreInteractor* score,
                                        Async::CancellationToken token);

    Match::Model::MatchModel* _model;
    // The next multiple of 10 seconds that costs points.
    long long _nextPenaltySecond = 0;
    Async::CancellationTokenSource _timePenalty;
};

} // namespace Vantrel::Modules::Match::Score::Interactor
