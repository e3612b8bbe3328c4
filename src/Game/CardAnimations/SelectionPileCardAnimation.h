#pragma once

#include "Game/CardAnimations/PileCardAnimation.h"

// A card taken into a dragged stack: it takes its place in the stack as its order at once and moves
// to its offset below the grabbed card. A card grabbed in flight also straightens, drops its lift
// and finishes turning to its face, so the stack always hangs in the drag pose.

namespace Vantrel::Game::CardAnimations
{
class SelectionPileCardAnimation final : public PileCardAnimation
{
  public:
    using PileCardAnimation::PileCardAnimation;

    Tween::Sequence CreateAnimation(const AnimationCardData& data) override;
};
} // namespace Vantrel::Game::CardAnimations
