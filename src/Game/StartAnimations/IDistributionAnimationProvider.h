#pragma once

#include "Game/StartAnimations/IDistributionAnimation.h"

// Chooses the deal animation of a match among those bound.

namespace Vantrel::Game::StartAnimations
{
class IDistributionAnimationProvider
{
  public:
    virtual ~IDistributionAnimationProvider() = default;

    virtual IDistributionAnimation& Provide() = 0;
};
} // namespace Vantrel::Game::StartAnimations
