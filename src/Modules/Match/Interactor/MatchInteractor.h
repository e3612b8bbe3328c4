// The running match (IMatch): carries out moves and undos through their interactors and fires
// MovePerformedSignal after each, refused moves and empty undos included; builds the match result.
// Moves and hints need a started match.
#pragma once

#include "Core/DI/ISignalBus.h"
#include "Game/Layout/LayoutConfig.h"
#include "Modules/Match/Interactor/HintInteractor.h"
#include "Modules/Match/Interactor/MoveInteractor.h"
#include "Modules/Match/Module/IMatch.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Interactor
{

class MatchInteractor final : public Module::IMatch
{
  public:
    using Dependencies =
        Di::Inject<Module::IMatchInfoProvider, IMoveInteractor, Core::DI::ISignalBus, IUndoInteractor,
                   IHintInteractor, Score::Interactor::IScoreInteractor, Game::Layout::ILayoutConfig>;

    MatchInteractor(std::shared_ptr<const Module::IMatchInfoProvider> info,
                    std::shared_ptr<IMoveInteractor> moveInteractor,
                    std::shared_ptr<Core::DI::ISignalBus> signalBus,
                    std::shared_ptr<IUndoInteractor> undoInteractor,
                    std::shared_ptr<IHintInteractor> hintInteractor,
                    std::shared_ptr<const Score::Interactor::IScoreInteractor> scoreInteractor,
                    std::shared_ptr<const Game::Layout::ILayoutConfig> layoutConfig)
        : _info(std::move(info)), _moveInteractor(std::move(moveInteractor)),
          _signalBus(std::move(signalBus)), _undoInteractor(std::move(undoInteractor)),
          _hintInteractor(std::move(hintInteractor)), _scoreInteractor(std::move(scoreInteractor)),
          _layoutConfig(std::move(layoutConfig))
    {
    }

    const Module::IMatchInfoProvider& Info() const override { return *_info; }
    std::optional<Model::MoveResult> UndoMove() override;
    // Moves and time so far, the score with its time bonus, and whether the deal counts for the best
    // results (every deal but an easy one).
    Model::MatchResult GetResult() const override;
    Model::MoveResult PerformMove(const Model::Move& move) override;
    bool TryGetHint(Model::Move& move, Model::SearchStrategy strategy) override
    {
        return _hintInteractor->TryFindMove(move, strategy);
    }

  private:
    std::shared_ptr<const Module::IMatchInfoProvider> _info;
    std::shared_ptr<IMoveInteractor> _moveInteractor;
    std::shared_ptr<Core::DI::ISignalBus> _signalBus;
    std::shared_ptr<IUndoInteractor> _undoInteractor;
    std::shared_ptr<IHintInteractor> _hintInteractor;
    std::shared_ptr<const Score::Interactor::IScoreInteractor> _scoreInteractor;
    std::shared_ptr<const Game::Layout::ILayoutConfig> _layoutConfig;
};

} // namespace Vantrel::Modules::Match::Interactor
