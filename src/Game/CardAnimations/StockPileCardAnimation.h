#pragma once

#include "Game/CardAnimations/PileCardAnimation.h"

// A card going back to the stock: it takes no pointer input there, moves to the pile's origin,
// lifts, turns to its face (down) and leans towards the pile.

namespace Vantrel::Game::CardAnimations
{
class StockPileCardAnimation final : public PileCardAnimation
{
  public:
    using PileCardAnimation::PileCardAnimation;

    Tween::Sequence CreateAnimation(const AnimationCardData& data) override;
};
} // namespace Vantrel::Game::CardAnimations
