#pragma once

#include "Game/ITableView.h"
#include "Game/Input/IMoveSource.h"
#include "runtime/Di/Inject.h"

#include <functional>
#include <memory>

// Taps on the stock pile: with cards on the stock view, a StockTap of its top card to the waste;
// with the stock empty and cards on the waste view, a StockFlip of every waste card (bottom first)
// back to the stock; with both empty, nothing.

namespace Vantrel::Game::Input::Source
{
class StockTapMoveSource final : public IMoveSource
{
  public:
    using Dependencies = Di::Inject<ITableView>;

    explicit StockTapMoveSource(std::shared_ptr<ITableView> tableView);

    std::unique_ptr<Lifetime::IDisposable> OnMove(
        std::function<void(const Modules::Match::Model::Move&)> action) override;

  private:
    const std::shared_ptr<ITableView> _tableView;
};
} // namespace Vantrel::Game::Input::Source
