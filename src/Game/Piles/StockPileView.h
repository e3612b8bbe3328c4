#pragma once

#include "Game/Piles/PileView.h"

// The stock: the cards stack face down at the pile's origin. Landings here never carry a player's
// effects.

namespace Vantrel::Game::Piles
{
class StockPileView final : public PileView
{
  public:
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

  protected:
    bool PlaysLandingEffects() const override { return false; }
};
} // namespace Vantrel::Game::Piles
