#pragma once

#include "Game/StartAnimations/IWinAnimation.h"

// Chooses the win animation of a won match.

namespace Vantrel::Game::StartAnimations
{
class IWinAnimationProvider
{
  public:
    virtual ~IWinAnimationProvider() = default;

    virtual IWinAnimation& Provide() = 0;
};
} // namespace Vantrel::Game::StartAnimations
