/*
 * Numbers the scene's piles and only then binds the table view, so the ids are in place before the
 * container can build it. One walk over the piles sets each id and collects the facade in a
 * temporary list, which is copied for the factory.
 */
#include "Game/DI/TableViewInstaller.h"

#include "Extensions/PQuery/PList.h"
#include "Game/Piles/PileFacade.h"
#include "Game/Piles/SelectionPile.h"
#include "Game/TableView.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Game::DI
{
namespace
{
namespace M = Modules::Match::Model;
}

void TableViewInstaller::InstallBindings()
{
    // Runs before any id is set, so a refused scene is left unnumbered. Desk and foundation
    // entries must be non-null too, since the loops dereference them directly.
    if (_scene.StockPile == nullptr || _scene.WastePile == nullptr || _scene.SelectionPile == nullptr)
    {
        throw std::invalid_argument("TableViewInstaller needs the scene's stock, waste and selection pile");
    }
    auto& facades = ::Extensions::PQuery::PList<Piles::IPileFacade*>::Get();
    for (std::size_t i = 0; i < _scene.DeskPiles.size(); ++i)
    {
        _scene.DeskPiles[i]->View().SetId(M::PileId(M::PileType::Desk, static_cast<std::int32_t>(i)));
        facades.push_back(_scene.DeskPiles[i]);
    }
    for (std::size_t i = 0; i < _scene.FoundationPiles.size(); ++i)
    {
        _scene.FoundationPiles[i]->View().SetId(
            M::PileId(M::PileType::Foundation, static_cast<std::int32_t>(i)));
        facades.push_back(_scene.FoundationPiles[i]);
    }
    _scene.WastePile->View().SetId(M::PileId(M::PileType::Waste, 0));
    facades.push_back(_scene.WastePile);
    _scene.StockPile->View().SetId(M::PileId(M::PileType::Stock, 0));
    facades.push_back(_scene.StockPile);

    // The factory lambda outlives this call, so it captures its own vector; the list must not be
    // read after Dispose.
    std::vector<Piles::IPileFacade*> piles(facades.begin(), facades.end());
    facades.Dispose();
    Piles::ISelectionPile* selection = _scene.SelectionPile;
    Container()
        .Bind<ITableView>()
        .FromMethod([piles, selection](const Di::InjectContext&)
                    { return std::make_shared<TableView>(piles, *selection); })
        .AsSingle();
}
} // namespace Vantrel::Game::DI
