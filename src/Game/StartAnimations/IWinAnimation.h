#pragma once

#include "Game/WinAnimations/WinAnimationType.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

// An animation of the table's cards after a won match. The victory flow opens the level-completed
// popup after the first of a tap, SkippableDuration seconds and the end of Play, and cancels
// skipAnimationToken once the player has chosen there, which ends the animation if it still runs.

namespace Vantrel::Game
{
class ITableView;
}

namespace Vantrel::Game::StartAnimations
{
class IWinAnimation
{
  public:
    virtual ~IWinAnimation() = default;

    virtual float FullDuration() const = 0;
    virtual float SkippableDuration() const = 0;
    virtual WinAnimations::WinAnimationType Type() const = 0;
    virtual Async::Task<> Play(ITableView& tableView, Async::CancellationToken skipAnimationToken) = 0;
};
} // namespace Vantrel::Game::StartAnimations
