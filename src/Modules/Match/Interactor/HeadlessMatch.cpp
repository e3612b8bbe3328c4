/*
 * Wires the match engine around one MatchModel and refills that model for each new deal. The
 * search and hint interactors keep its address, so Start changes the same object instead of
 * creating another.
 */
#include "Modules/Match/Interactor/HeadlessMatch.h"

namespace Vantrel::Modules::Match::Interactor
{

// Members are built in the order the header declares them, which puts _model, _priorities and
// _findMove ahead of the objects that receive them.
HeadlessMatch::HeadlessMatch(const Model::IMatchClock& matchClock, const Model::IRealTimeSource& realTime,
                             IMatchLog* log)
    : _matchClock(&matchClock), _rules(Rules::MoveRules::CreateDefault()), _priorities(_model),
      _findMove(_model, _priorities), _hintInteractor(_model, _findMove, _priorities),
      _scoreInteractor(_model), _streakInteractor(_model, log, &realTime),
      _moveInteractor(_model, _commandFactory, _findMove, _scoreInteractor, _streakInteractor, realTime),
      _undoInteractor(_model, _scoreInteractor, realTime)
{
}

void HeadlessMatch::Start(const Model::CardsLayout& layout, bool isScorable)
{
    _isScorable = isScorable;
    // The old commands refer to the old table: drop them before the table goes.
    _model.Move.CommandHistory.clear();
    _model.Move.History.Clear();
    _model.Table = _tableFactory.CreateFromLayout(layout);
    _model.LayoutId = layout.Id;
    _model.LayoutRawId = layout.RawId;
    _model.Clock = _matchClock;
    _model.IsMatchStarted = true;
    _model.WinCondition = &_winCondition;
    _model.Score = 0;
    _scoreInteractor.Initialize();
    _model.Move.MovesCount = 0;
    // A plain pointer: _rules keeps the ownership, and the same rules serve each match.
    _model.Move.Rules = _rules.get();
}

bool HeadlessMatch::IsVictory() const
{
    // Before the first Start there is no table, so the answer is false.
    return _model.WinCondition != nullptr && _model.Table != nullptr &&
           _model.WinCondition->IsVictory(*_model.Table);
}

Model::MatchResult HeadlessMatch::GetResult() const
{
    Model::MatchResult result;
    result.IsScorable = _isScorable;
    result.Moves = _model.Move.MovesCount;
    // Read from the clock at the moment of the call, not stored when the match ends.
    result.Time = std::chrono::duration<double>(_matchClock->Time());
    result.Score = _scoreInteractor.GetTotalScore();
    return result;
}

} // namespace Vantrel::Modules::Match::Interactor
