#pragma once

#include "Game/StartAnimations/IDistributionAnimation.h"
#include "runtime/Di/Inject.h"
#include "runtime/Tween/TweenManager.h"

#include <memory>

// A deal from the stock: the whole deck lies face down on the stock, the tableau cards fly out to
// their piles one after another, 0.025 s apart, pile by pile, and then the top card of each pile
// turns to its face, 0.1 s apart, without sounds; at the end every pile view is laid out at once.
// Cancelling the token stops the flights where they are. No installer binds it; the provider can
// choose it once one does.

namespace Vantrel::Game::StartAnimations
{
class FlyInFromStockStartAnimation final : public IDistributionAnimation
{
  public:
    static constexpr float CardInterval = 0.025f;
    static constexpr float TurnInterval = 0.1f;

    using Dependencies = Di::Inject<Tween::TweenManager>;

    explicit FlyInFromStockStartAnimation(std::shared_ptr<Tween::TweenManager> tweens)
        : _tweens(std::move(tweens))
    {
    }

    Async::Task<> Play(ITableView& tableView, Async::CancellationToken token) override;

  private:
    static Async::Task<> Run(Tween::Sequence sequence, ITableView* tableView, Async::CancellationToken token);
    Tween::Sequence Build(ITableView& tableView);

    std::shared_ptr<Tween::TweenManager> _tweens;
};
} // namespace Vantrel::Game::StartAnimations
