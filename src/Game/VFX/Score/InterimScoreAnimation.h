#pragma once

#include "Game/VFX/Score/IScoreAnimation.h"

// Stands in for the pool of score popups until the effects are built: no popup shows.

namespace Vantrel::Game::VFX::Score
{
class InterimScoreAnimation final : public IScoreAnimation
{
  public:
    void Play(const AnimationData&) override {}
};
} // namespace Vantrel::Game::VFX::Score
