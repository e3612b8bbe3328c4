// The destination search: where the cards of a tap can go, every legal place ranked by the move priorities.
#pragma once

#include "Modules/Match/Interactor/MovePriorityProvider.h"
#include "runtime/Di/Inject.h"

namespace Vantrel::Modules::Match::Interactor
{

class IFindMoveInteractor
{
  public:
    virtual ~IFindMoveInteractor() = default;
    // The best place, or a tap without destination and false when there is none.
    virtual bool TryFindMove(const Model::FindMoveRequest& request, Model::Move& move) = 0;
    // Appends every allowed move to another pile; true when `moves` is not empty afterwards.
    virtual bool TryFindMoves(const Model::FindMoveRequest& request, std::vector<Model::Move>& moves) = 0;
};

class FindMoveInteractor final : public IFindMoveInteractor
{
  public:
    using Dependencies = Di::Inject<const Model::MatchModel&, IMovePriorityProvider&>;
    FindMoveInteractor(const Model::MatchModel& model, IMovePriorityProvider& movePriorityProvider);

    bool TryFindMove(const Model::FindMoveRequest& request, Model::Move& move) override;
    bool TryFindMoves(const Model::FindMoveRequest& request, std::vector<Model::Move>& moves) override;

  private:
    const Model::MatchModel* _model;
    IMovePriorityProvider* _movePriorityProvider;
    std::vector<Model::Move> _moves;
};

} // namespace Vantrel::Modules::Match::Interactor
