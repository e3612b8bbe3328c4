// Carries out a move request: finds the destination of a tap, checks the cards are the top of their source
// and that the rules allow the move, executes its command, records it and scores it.
#pragma once

#include "Modules/Match/Interactor/FindMoveInteractor.h"
#include "Modules/Match/Interactor/MoveStreakInteractor.h"
#include "Modules/Match/Score/Interactor/ScoreInteractor.h"
#include "runtime/Di/Inject.h"

namespace Vantrel::Modules::Match::Interactor
{

class IMoveInteractor
{
  public:
    virtual ~IMoveInteractor() = default;
    virtual Model::MoveResult PerformMove(const Model::Move& move) = 0;
};

class MoveInteractor final : public IMoveInteractor
{
  public:
    using Dependencies = Di::Inject<Model::MatchModel&, const MoveCommands::IMoveCommandFactory&,
                                    IFindMoveInteractor&, Score::Interactor::IScoreInteractor&,
                                    IMoveStreakInteractor&, const Model::IRealTimeSource&>;
    MoveInteractor(Model::MatchModel& model, const MoveCommands::IMoveCommandFactory& commandFactory,
                   IFindMoveInteractor& findMoveInteractor,
                   Score::Interactor::IScoreInteractor& scoreInteractor,
                   IMoveStreakInteractor& streakInteractor, const Model::IRealTimeSource& clock);

    Model::MoveResult PerformMove(const Model::Move& move) override;

    // Whether the move's cards are exactly what its kind takes from its source as the table stands: the top
    // run of a desk, waste or foundation (face up), the top card of the stock, the whole waste for a recycle.
    static bool TakesTopOfSource(const Model::ITable& table, const Model::Move& move);

  private:
    Model::MatchModel* _model;
    const MoveCommands::IMoveCommandFactory* _commandFactory;
    IFindMoveInteractor* _findMoveInteractor;
    Score::Interactor::IScoreInteractor* _scoreInteractor;
    IMoveStreakInteractor* _streakInteractor;
    const Model::IRealTimeSource* _clock;
};

class IUndoInteractor
{
  public:
    virtual ~IUndoInteractor() = default;
    // The undo's result, or nothing when there is no move to undo.
    virtual std::optional<Model::MoveResult> UndoMove() = 0;
};

class UndoInteractor final : public IUndoInteractor
{
  public:
    using Dependencies =
        Di::Inject<Model::MatchModel&, Score::Interactor::IScoreInteractor&, const Model::IRealTimeSource&>;
    UndoInteractor(Model::MatchModel& model, Score::Interactor::IScoreInteractor& scoreInteractor,
                   const Model::IRealTimeSource& clock)
        : _model(&model), _scoreInteractor(&scoreInteractor), _clock(&clock)
    {
    }

    std::optional<Model::MoveResult> UndoMove() override;

  private:
    Model::MatchModel* _model;
    Score::Interactor::IScoreInteractor* _scoreInteractor;
    const Model::IRealTimeSource* _clock;
};

} // namespace Vantrel::Modules::Match::Interactor
