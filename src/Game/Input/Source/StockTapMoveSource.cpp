/*
 * Answers a tap on the stock by reading the stock and waste views at that moment and building the
 * matching move. StockMove makes the choice and returns nothing when both piles are empty, in
 * which case the action is not called. The subscription's handler owns the action, so the source
 * keeps no state of its own between taps.
 */
#include "Game/Input/Source/StockTapMoveSource.h"

#include "Extensions/EngineEventExtensions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileInput.h"
#include "Game/Piles/IPileView.h"

#include <utility>

namespace Vantrel::Game::Input::Source
{
namespace
{
namespace M = Modules::Match::Model;

// The stock tap's move on the views as they are, or none.
std::optional<M::Move> StockMove(ITableView& tableView)
{
    Piles::IPileView& stock = tableView.Stock().View();
    Piles::IPileView& waste = tableView.Waste().View();
    M::Move move;
    Cards::ICardFacade* top = nullptr;
    // The stock is asked first, so the waste is turned over only once the last stock card is gone.
    if (stock.TryGetLastCard(top))
    {
        move.Type = M::MoveType::StockTap;
        move.From = stock.Id();
        move.To = waste.Id();
        move.Cards.PushBack(&top->Info());
        return move;
    }
    if (waste.AllCards().empty())
    {
        return std::nullopt;
    }
    move.Type = M::MoveType::StockFlip;
    move.From = waste.Id();
    move.To = stock.Id();
    // With 4, J, 9 on the waste from the bottom up, the move lists 4, J, 9; the order is the
    // view's own and is not reversed here.
    for (Cards::ICardFacade* card : waste.AllCards())
    {
        move.Cards.PushBack(&card->Info());
    }
    return move;
}
} // namespace

StockTapMoveSource::StockTapMoveSource(std::shared_ptr<ITableView> tableView)
    : _tableView(std::move(tableView))
{
}

std::unique_ptr<Lifetime::IDisposable> StockTapMoveSource::OnMove(std::function<void(const M::Move&)> action)
{
    return Extensions::EngineEventExtensions::Subscribe(_tableView->Stock().Input().TapEvent(),
                                                        [this, action = std::move(action)]
                                                        {
                                                            if (const std::optional<M::Move> move =
                                                                    StockMove(*_tableView))
                                                            {
                                                                action(*move);
                                                            }
                                                        });
}
} // namespace Vantrel::Game::Input::Source
