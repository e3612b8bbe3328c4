#pragma once

#include "Game/CardAnimations/PileCardAnimation.h"

// A card flying onto a foundation: as onto a tableau pile, except that its pointer input is left to
// the foundation view (only the top card takes it).

namespace Vantrel::Game::CardAnimations
{
class FoundationPileCardAnimation final : public PileCardAnimation
{
  public:
    using PileCardAnimation::PileCardAnimation;

    Tween::Sequence CreateAnimation(const AnimationCardData& data) override;
};
} // namespace Vantrel::Game::CardAnimations
