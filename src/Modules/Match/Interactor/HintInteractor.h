// The hint: gathers every sensible move on the table (desk runs, foundation tops, the waste top, the stock
// tap unless drawing leads nowhere, the recycle once the stock is empty), ranks them and proposes the best.
// Used with Smart for the hint button and with Simple for every step of auto-complete.
#pragma once

#include "Modules/Match/Interactor/FindMoveInteractor.h"
#include "runtime/Di/Inject.h"

namespace Vantrel::Modules::Match::Interactor
{

class IHintInteractor
{
  public:
    virtual ~IHintInteractor() = default;
    // The best move, or an empty move and false when no move is worth proposing.
    virtual bool TryFindMove(Model::Move& move, Model::SearchStrategy strategy) = 0;
};

class HintInteractor final : public IHintInteractor
{
  public:
    using Dependencies = Di::Inject<const Model::MatchModel&, IFindMoveInteractor&, IMovePriorityProvider&>;
    HintInteractor(const Model::MatchModel& model, IFindMoveInteractor& findMoveInteractor,
                   IMovePriorityProvider& movePriorityProvider);

    bool TryFindMove(Model::Move& move, Model::SearchStrategy strategy) override;

    // The candidates of the last call, in the order gathered (for tests and tools).
    std::span<const Model::Move> LastCandidates() const { return _candidates; }

  private:
    bool IsCyclicStockTap();

    const Model::MatchModel* _model;
    IFindMoveInteractor* _findMoveInteractor;
    IMovePriorityProvider* _movePriorityProvider;
    std::vector<Model::Move> _candidates;
    std::vector<Model::Move> _stockAndWaste;
    std::vector<Model::Move> _probe;
    std::vector<Model::Move> _ranked;
};

} // namespace Vantrel::Modules::Match::Interactor
