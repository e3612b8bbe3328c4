#pragma once

#include "Game/Piles/PileView.h"

// The waste: its three top cards are laid out anew at every refresh, so the fan follows the pile as
// cards come and go. Landings here never carry a player's effects.

namespace Vantrel::Game::Piles
{
class WastePileView final : public PileView
{
  public:
    static constexpr int FannedCards = 3;

    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

  protected:
    void OnRefresh() override;
    bool PlaysLandingEffects() const override { return false; }
};
} // namespace Vantrel::Game::Piles
