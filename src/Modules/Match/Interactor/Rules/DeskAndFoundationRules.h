// The four rules of the game, one per kind of destination pile.
#pragma once

#include "Modules/Match/Interactor/Rules/IMoveRule.h"

#include <array>

namespace Vantrel::Modules::Match::Interactor::Rules
{

// A tap or drag of a King onto an empty desk; otherwise of a card one rank lower and of the other colour than
// a face-up top card. A desk gives a run, judged by its bottom card alone and not by its face; the waste and
// a foundation give one card.
class MoveToDeskRule final : public IMoveRule
{
  public:
    bool CanPerform(const Model::ITable& table, const Model::Move& move, bool isMoveSearch) const override;

  private:
    std::array<Model::PileType, 3> _allowedSources{Model::PileType::Foundation, Model::PileType::Desk,
                                                   Model::PileType::Waste};
};

// A tap or drag of a single card from the waste or a desk: an Ace onto an empty foundation, otherwise the
// same suit one rank higher than the top card. The card's face and place in its source are not looked at.
class MoveToFoundationRule final : public IMoveRule
{
  public:
    bool CanPerform(const Model::ITable& table, const Model::Move& move, bool isMoveSearch) const override;

  private:
    std::array<Model::PileType, 2> _allowedSources{Model::PileType::Waste, Model::PileType::Desk};
};

// The recycle (a StockFlip) of the whole waste into the stock; never a destination the search finds.
class MoveToStockRule final : public IMoveRule
{
  public:
    bool CanPerform(const Model::ITable& table, const Model::Move& move, bool isMoveSearch) const override;
};

// The stock tap (a StockTap from the stock to the waste).
class MoveToWasteRule final : public IMoveRule
{
  public:
    bool CanPerform(const Model::ITable& table, const Model::Move& move, bool isMoveSearch) const override;
};

} // namespace Vantrel::Modules::Match::Interactor::Rules
