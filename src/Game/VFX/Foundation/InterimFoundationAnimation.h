#pragma once

#include "Game/VFX/Foundation/IFoundationAnimation.h"

// Stands in for the pool of foundation bursts until the effects are built: no burst plays.

namespace Vantrel::Game::VFX::Foundation
{
class InterimFoundationAnimation final : public IFoundationAnimation
{
  public:
    void Play(const AnimationData&) override {}
};
} // namespace Vantrel::Game::VFX::Foundation
