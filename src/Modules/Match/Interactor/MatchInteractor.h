// The running match (IMatch): carries out moves and undos through their interactors and fires
// MovePerformedSignal after each, refused moves and empty undos included; builds the match result.
// Before the first start there is no table: a move is refused without the signal (no table heard of
// it) and no hint is found.
#pragma once

#include "Core/DI/ISignalBus.h"
#include "Game/Layout/LayoutConfig.h"
#include "Modules/Match/Interactor/HintInteractor.h"
#include "Modules/Match/Interactor/MoveInteractor.h"
#include "Modules/Match/Model/IMatchClock.h"
#include "Modules/Match/Module/IMatch.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Interactor
{

class MatchInteractor final : public Module::IMatch
{
  public:
    using Dependencies = Di::Inject<Module::IMatchInfoProvider, IMoveInteractor, Core::DI::ISignalBus,
                                    IUndoInteractor, IHintInteractor, Score::Interactor::IScoreInteractor,
                                    Game::Layout::ILayoutConfig, Model::IRealTimeSource>;

    MatchInteractor(std::shared_ptr<const Module::IMatchInfoProvider> info,
                    std::shared_ptr<IMoveInteractor> moveInteractor,
                    std::shared_ptr<Core::DI::ISignalBus> signalBus,
                    std::shared_ptr<IUndoInteractor> undoInteractor,
                    std::shared_ptr<IHintInteractor> hintInteractor,
                    std::shared_ptr<const Score::Interactor::IScoreInteractor> scoreInteractor,
                    std::shared_ptr<const Game::Layout::ILayoutConfig> layoutConfig,
                    std::shared_ptr<const Model::IRealTimeSource> clock)
        : _info(std::move(info)), _moveInteractor(std::move(moveInteractor)),
          _signalBus(std::move(signalBus)), _undoInteractor(std::move(undoInteractor)),
          _hintInteractor(std::move(hintInteractor)), _scoreInteractor(std::move(scoreInteractor)),
          _layoutConfig(std::move(layoutConfig)), _clock(std::move(clock))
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
        return _info->Table() != nullptr && _hintInteractor->TryFindMove(move, strategy);
    }

  private:
    std::shared_ptr<const Module::IMatchInfoProvider> _info;
    std::shared_ptr<IMoveInteractor> _moveInteractor;
    std::shared_ptr<Core::DI::ISignalBus> _signalBus;
    std::shared_ptr<IUndoInteractor> _undoInteractor;
    std::shared_ptr<IHintInteractor> _hintInteractor;
    std::shared_ptr<const Score::Interactor::IScoreInteractor> _scoreInteractor;
    std::shared_ptr<const Game::Layout::ILayoutConfig> _layoutConfig;
    std::shared_ptr<const Model::IRealTimeSource> _clock;
};

} // namespace Vantrel::Modules::Match::Interactor
