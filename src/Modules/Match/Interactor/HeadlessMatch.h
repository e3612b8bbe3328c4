// The match engine assembled without the application around it: one model with its rules, commands, search,
// hints, score and streaks, driven by given clocks. Tools, tests and benchmarks play deals through it; the
// match module binds the same pieces through its container.
#pragma once

#include "Modules/Match/Interactor/HintInteractor.h"
#include "Modules/Match/Interactor/MoveInteractor.h"
#include "Modules/Match/Interactor/Rules/MoveRules.h"
#include "Modules/Match/Model/CardsLayout.h"
#include "Modules/Match/Model/MatchResult.h"
#include "Modules/Match/Model/TableFactory.h"

#include <memory>
#include <optional>

namespace Vantrel::Modules::Match::Interactor
{

class HeadlessMatch
{
  public:
    // The clocks must outlive the match; `log` may be null.
    HeadlessMatch(const Model::IMatchClock& matchClock, const Model::IRealTimeSource& realTime,
                  IMatchLog* log = nullptr);

    // Replaces the whole state with a new match on the deal (ids, table, score, histories).
    void Start(const Model::CardsLayout& layout, bool isScorable = true);

    Model::MoveResult PerformMove(const Model::Move& move) { return _moveInteractor.PerformMove(move); }
    std::optional<Model::MoveResult> UndoMove() { return _undoInteractor.UndoMove(); }
    bool TryGetHint(Model::Move& move, Model::SearchStrategy strategy)
    {
        return _hintInteractor.TryFindMove(move, strategy);
    }
    bool IsVictory() const;
    Model::MatchResult GetResult() const;

    Model::MatchModel& State() { return _model; }
    const Model::MatchModel& State() const { return _model; }
    Model::ITable& Table() { return *_model.Table; }
    Score::Interactor::ScoreInteractor& Score() { return _scoreInteractor; }
    MovePriorityProvider& Priorities() { return _priorities; }
    FindMoveInteractor& FindMove() { return _findMove; }
    HintInteractor& Hint() { return _hintInteractor; }

  private:
    const Model::IMatchClock* _matchClock;
    bool _isScorable = true;
    Model::MatchModel _model;
    std::unique_ptr<Rules::MoveRules> _rules;
    WinConditions::AllCardsInFoundationsWinCondition _winCondition;
    Model::TableFactory _tableFactory;
    MoveCommands::MoveCommandFactory _commandFactory;
    MovePriorityProvider _priorities;
    FindMoveInteractor _findMove;
    HintInteractor _hintInteractor;
    Score::Interactor::ScoreInteractor _scoreInteractor;
    MoveStreakInteractor _streakInteractor;
    MoveInteractor _moveInteractor;
    UndoInteractor _undoInteractor;
};

} // namespace Vantrel::Modules::Match::Interactor
