#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

// A deal animation: brings the freshly spawned card views of a match onto their piles. Called once
// per match with the table view whose Cards hold the match's card views in the model table's card
// order while the pile views are still empty; the task ends when the deal's last tween has ended.

namespace Vantrel::Game
{
class ITableView;
}

namespace Vantrel::Game::StartAnimations
{
class IDistributionAnimation
{
  public:
    virtual ~IDistributionAnimation() = default;

    virtual Async::Task<> Play(ITableView& tableView, Async::CancellationToken token) = 0;
};
} // namespace Vantrel::Game::StartAnimations
