#pragma once

#include "Extensions/DisposableCollection.h"
#include "Game/ITableView.h"
#include "Game/Input/IMoveSource.h"
#include "runtime/Di/Inject.h"

#include <functional>
#include <memory>

// Taps on the match's cards: a face-up card reports a Tap of itself and every card above it, from
// its pile, with no destination and FindSuitableDestination set (the match engine finds one); a
// face-down card reports nothing. It binds to the cards registered with the table view when OnMove
// is called.

namespace Vantrel::Game::Input::Source
{
class CardsTapMoveSource final : public IMoveSource
{
  public:
    using Dependencies = Di::Inject<ITableView>;

    explicit CardsTapMoveSource(std::shared_ptr<ITableView> tableView);

    std::unique_ptr<Lifetime::IDisposable> OnMove(
        std::function<void(const Modules::Match::Model::Move&)> action) override;

  private:
    void OnTap(Cards::ICardFacade& card);

    const std::shared_ptr<ITableView> _tableView;
    Extensions::DisposableCollection _cardTapBindings;
    std::function<void(const Modules::Match::Model::Move&)> _onMoveAction;
};
} // namespace Vantrel::Game::Input::Source
