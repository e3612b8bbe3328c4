#pragma once

#include "Game/VFX/Foundation/AnimationData.h"

// Plays a burst of particles round a card that landed on a foundation; fire and forget.

namespace Vantrel::Game::VFX::Foundation
{
class IFoundationAnimation
{
  public:
    virtual ~IFoundationAnimation() = default;

    virtual void Play(const AnimationData& data) = 0;
};
} // namespace Vantrel::Game::VFX::Foundation
