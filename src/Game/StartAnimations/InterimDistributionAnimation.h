#pragma once

#include "Game/StartAnimations/IDistributionAnimationProvider.h"

// Stands in for the deal animations until they are built: no card flies; the game's forced
// refresh after the deal lays the table out at once.

namespace Vantrel::Game::StartAnimations
{
class InterimDistributionAnimation final : public IDistributionAnimation,
                                           public IDistributionAnimationProvider
{
  public:
    Async::Task<> Play(ITableView&, Async::CancellationToken) override
    {
        return Async::Task<>::CompletedTask();
    }
    IDistributionAnimation& Provide() override { return *this; }
};
} // namespace Vantrel::Game::StartAnimations
