#pragma once

#include "Game/StartAnimations/IWinAnimationProvider.h"

// Stands in for the win animations until they are built: nothing moves, so the level-completed
// popup opens at once.

namespace Vantrel::Game::StartAnimations
{
class InterimWinAnimation final : public IWinAnimation, public IWinAnimationProvider
{
  public:
    float FullDuration() const override { return 0.0f; }
    float SkippableDuration() const override { return 0.0f; }
    WinAnimations::WinAnimationType Type() const override { return WinAnimations::WinAnimationType::Heart; }
    Async::Task<> Play(ITableView&, Async::CancellationToken) override
    {
        return Async::Task<>::CompletedTask();
    }
    IWinAnimation& Provide() override { return *this; }
};
} // namespace Vantrel::Game::StartAnimations
