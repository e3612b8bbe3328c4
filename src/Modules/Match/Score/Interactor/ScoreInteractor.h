// Applies the score rules to performed and undone moves, takes the slow-play penalty and works out the
// final score with its time bonus. The score never drops below 0.
#pragma once

#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Score/Model/ScorePoints.h"

namespace Vantrel::Modules::Match::Score::Interactor
{

class IScoreInteractor
{
  public:
    virtual ~IScoreInteractor() = default;
    virtual int GetTotalScore() const = 0;
    virtual void Initialize() = 0;
    virtual void ApplyScore(Match::Model::MoveResult& result) = 0;
    virtual void RevertScore(const Match::Model::MoveResult& result) = 0;
};

class ScoreInteractor final : public IScoreInteractor
{
  public:
    explicit ScoreInteractor(Match::Model::MatchModel& model) : _model(&model) {}

    // The score plus 700000 / whole seconds of match time, rounded half to even (no bonus at 0 s).
    int GetTotalScore() const override;
    // Starts the slow-play penalty afresh for a new match clock.
    void Initialize() override;
    // Adds a MoveScoreInfo to a successful result and changes the score by its points.
    void ApplyScore(Match::Model::MoveResult& result) override;
    // Gives back the points recorded on the undone move's result and takes the undo penalty.
    void RevertScore(const Match::Model::MoveResult& result) override;

    // Takes one penalty for every whole multiple of 10 seconds the match clock has reached since the last
    // call (0 included), so a paused clock costs nothing. The game calls it as the clock ticks.
    void ApplyTimePenalty(double clockSeconds);

    static int TimeBonus(double clockSeconds);

  private:
    void ChangeScore(int points);

    Match::Model::MatchModel* _model;
    // The next multiple of 10 seconds that costs points.
    long long _nextPenaltySecond = 0;
};

} // namespace Vantrel::Modules::Match::Score::Interactor
