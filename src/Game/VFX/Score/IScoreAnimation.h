#pragma once

#include "Game/VFX/Score/AnimationData.h"

// Shows a "+points" popup rising from a point of the table; fire and forget.

namespace Vantrel::Game::VFX::Score
{
class IScoreAnimation
{
  public:
    virtual ~IScoreAnimation() = default;

    virtual void Play(const AnimationData& data) = 0;
};
} // namespace Vantrel::Game::VFX::Score
