/*
 * Subscribes to the tap event of each registered card and builds a move from the pile view's slice
 * starting at the tapped card. The subscriptions share the stored action and are cleared together
 * when the returned handle is disposed.
 */
#include "Game/Input/Source/CardsTapMoveSource.h"

#include "Extensions/Disposable.h"
#include "Extensions/EngineEventExtensions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardInput.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"

#include <utility>

namespace Vantrel::Game::Input::Source
{
namespace
{
namespace M = Modules::Match::Model;
}

CardsTapMoveSource::CardsTapMoveSource(std::shared_ptr<ITableView> tableView)
    : _tableView(std::move(tableView))
{
}

std::unique_ptr<Lifetime::IDisposable> CardsTapMoveSource::OnMove(std::function<void(const M::Move&)> action)
{
    _onMoveAction = std::move(action);
    for (Cards::ICardFacade* card : _tableView->Cards())
    {
        _cardTapBindings.Add(Extensions::EngineEventExtensions::Subscribe(card->Input().TapEvent(),
                                                                          [this, card] { OnTap(*card); }));
    }
    return Extensions::Disposable::Create([this] { _cardTapBindings.Clear(); });
}

void CardsTapMoveSource::OnTap(Cards::ICardFacade& card)
{
    // Whether the card is open is checked at tap time, not when binding, because cards turn over
    // during a match.
    const M::ICardInfo& info = card.Info();
    if (!info.IsOpen())
    {
        return;
    }
    Piles::IPileView& pile = _tableView->GetPile(info.PileId()).View();
    Extensions::PQuery::PList<Cards::ICardFacade*>& slice = pile.GetCardsSliceFrom(card);
    M::Move move;
    move.Type = M::MoveType::Tap;
    move.From = info.PileId();
    move.FindSuitableDestination = true;
    // The infos go into the move before the slice is disposed; from 9, 8, 7 a tap on the 8 yields
    // 8, 7.
    for (Cards::ICardFacade* tapped : slice)
    {
        move.Cards.PushBack(&tapped->Info());
    }
    slice.Dispose();
    _onMoveAction(move);
}
} // namespace Vantrel::Game::Input::Source
