// Ranks candidate moves by a fixed table of priorities: turning up a face-down desk card first, then emptying
// a desk, then foundation moves that keep the foundations even. Ties keep the order the moves came in.
// Reads the table and the rule set of the current match and changes nothing.
#pragma once

#include "Modules/Match/Model/MatchModel.h"
#include "runtime/Di/Inject.h"

#include <span>
#include <utility>
#include <vector>

namespace Vantrel::Modules::Match::Interactor
{

class IMovePriorityProvider
{
  public:
    virtual ~IMovePriorityProvider() = default;
    // Sorts the moves in place, best first.
    virtual std::vector<Model::Move>& Prioritise(std::vector<Model::Move>& moves,
                                                 Model::SearchStrategy strategy) = 0;
    // Fills `ranked` (cleared first) with the moves of a priority above 0, best first.
    virtual void PrioritiseWithDiscard(std::span<const Model::Move> moves, Model::SearchStrategy strategy,
                                       std::vector<Model::Move>& ranked) = 0;
};

class MovePriorityProvider final : public IMovePriorityProvider
{
  public:
    static constexpr float NearnessLimit = 2.0f;
    using Dependencies = Di::Inject<const Model::MatchModel&>;

    explicit MovePriorityProvider(const Model::MatchModel& model);

    std::vector<Model::Move>& Prioritise(std::vector<Model::Move>& moves,
                                         Model::SearchStrategy strategy) override;
    void PrioritiseWithDiscard(std::span<const Model::Move> moves, Model::SearchStrategy strategy,
                               std::vector<Model::Move>& ranked) override;

    // Raises std::out_of_range ("strategy") for a value outside the enumeration.
    int GetMovePriority(const Model::Move& move, Model::SearchStrategy strategy);
    int GetSimpleMovePriority(const Model::Move& move);
    int GetSmartMovePriority(const Model::Move& move);

  private:
    bool CanBeMovedToFoundation(const Model::ICardInfo& card) const;
    // Fills _coverCards with the cards on other desks or the waste that could be laid on the card.
    bool TryGetCardsOnDeskOrWasteThatWillCover(Model::PileId pileId, const Model::ICardInfo& card);
    void RankInto(std::span<const Model::Move> moves, Model::SearchStrategy strategy);

    const Model::MatchModel* _model;
    std::vector<std::pair<int, std::size_t>> _ranking;
    std::vector<Model::Move> _sorted;
    std::vector<Model::ICardInfo*> _coverCards;
};

} // namespace Vantrel::Modules::Match::Interactor
