#pragma once

#include "Game/CardAnimations/PileCardAnimation.h"

// A card flying onto a tableau pile: drawn above the table while it flies (a new card takes the
// next flight order), it takes pointer input, turns to its face, moves to its offset in the pile,
// lifts and leans towards the pile; on landing it takes its pile index as its order.

namespace Vantrel::Game::CardAnimations
{
class DeskPileCardAnimation final : public PileCardAnimation
{
  public:
    using PileCardAnimation::PileCardAnimation;

    Tween::Sequence CreateAnimation(const AnimationCardData& data) override;
};
} // namespace Vantrel::Game::CardAnimations
