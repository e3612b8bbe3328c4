#pragma once

#include "Game/CardAnimations/PileCardAnimation.h"

// A card laid on the waste, which shows its top three cards fanned to the right: the top card rests
// at the pile's origin, the second 0.46875 units to the left, the third and every older card 0.9375
// (three quarters of a card's width) to the left. Only the top card takes pointer input. A new card
// lifts and leans on its way; a card that is only laid out again (the fan moving on) straightens.

namespace Vantrel::Game::CardAnimations
{
class WastePileCardAnimation final : public PileCardAnimation
{
  public:
    using PileCardAnimation::PileCardAnimation;

    Tween::Sequence CreateAnimation(const AnimationCardData& data) override;

    // How far left of the origin the card at index rests in a waste of count cards.
    static float FanOffset(int index, int count) noexcept;
};
} // namespace Vantrel::Game::CardAnimations
