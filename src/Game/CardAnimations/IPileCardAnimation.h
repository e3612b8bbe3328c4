#pragma once

#include "Game/CardAnimations/AnimationCardData.h"
#include "runtime/Tween/Sequence.h"

// Builds the tween sequence that lays one card out in a pile of one kind (or, for the shake, swings
// it on a wrong tap). It builds and does not play: the caller owns the sequence, adds its own
// callbacks, hands it to the card as its current animation and plays or completes it.

namespace Vantrel::Game::CardAnimations
{
class IPileCardAnimation
{
  public:
    virtual ~IPileCardAnimation() = default;

    virtual Tween::Sequence CreateAnimation(const AnimationCardData& data) = 0;
};
} // namespace Vantrel::Game::CardAnimations
