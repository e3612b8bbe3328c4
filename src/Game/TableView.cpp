/*
 * Keeps two kinds of lookup over objects it does not own: piles, sorted by type once in the
 * constructor, and cards, which come and go with each match. RegisterCardViews must run before
 * ForceRefresh, because the refresh turns each model card into its view through GetCard. Reset
 * empties the card side and the pile views but keeps the pile lists, so the next match can
 * register the same card ids again.
 */
#include "Game/TableView.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Game
{
using Modules::Match::Model::PileId;
using Modules::Match::Model::PileType;

TableView::TableView(std::vector<Piles::IPileFacade*> pileFacades, Piles::ISelectionPile& selectionPile)
    : _allPiles(std::move(pileFacades)), _selection(&selectionPile)
{
    // The parameter has been moved from by now, so the loop reads the member.
    for (Piles::IPileFacade* pile : _allPiles)
    {
        const PileId id = pile->View().Id();
        if (!_pilesMap.emplace(id, pile).second)
        {
            throw std::invalid_argument("Two piles of the table have the id " + id.ToString());
        }
        switch (id.Type)
        {
        case PileType::Desk:
            _deskPiles.push_back(pile);
            break;
        case PileType::Foundation:
            _foundationPiles.push_back(pile);
            break;
        case PileType::Stock:
            // The first stock found stays the one Stock() returns; a further one with another id
            // is still listed in _allPiles. The waste is handled alike.
            _stock = _stock != nullptr ? _stock : pile;
            break;
        case PileType::Waste:
            _waste = _waste != nullptr ? _waste : pile;
            break;
        }
    }
    if (_stock == nullptr || _waste == nullptr)
    {
        throw std::invalid_argument("A table needs a stock and a waste pile");
    }
    // The stock is left out. With 7 desks and 4 foundations the list has 12 entries: 0 to 6 desks,
    // 7 to 10 foundations, 11 the waste.
    _droppablePiles = _deskPiles;
    _droppablePiles.insert(_droppablePiles.end(), _foundationPiles.begin(), _foundationPiles.end());
    _droppablePiles.push_back(_waste);
    // Ids are unique, so a deck's capacity is enough for good and later inserts do not reallocate
    // under a span handed out by Cards().
    _cards.reserve(Modules::Match::Model::DeckSize);
}

void TableView::RegisterCardViews(std::span<Cards::ICardFacade* const> cards)
{
    // Works on a copy, so a duplicate, whether within the batch or against an earlier one, throws
    // with the registry unchanged.
    std::array<Cards::ICardFacade*, Modules::Match::Model::DeckSize> map = _cardsMap;
    for (Cards::ICardFacade* card : cards)
    {
        Cards::ICardFacade*& slot = map[static_cast<std::size_t>(card->Info().Id().Index())];
        if (slot != nullptr)
        {
            throw std::invalid_argument("The card " + card->Info().Id().ToString() +
                                        " is registered already");
        }
        slot = card;
    }
    _cardsMap = map;
    _cards.insert(_cards.end(), cards.begin(), cards.end());
}

Piles::IPileFacade& TableView::GetPile(PileId id) const
{
    const auto found = _pilesMap.find(id);
    if (found == _pilesMap.end())
    {
        throw std::out_of_range("The table has no pile " + id.ToString());
    }
    return *found->second;
}

Cards::ICardFacade& TableView::GetCard(Modules::Match::Model::CardId id) const
{
    // The id's index must lie in 0 to DeckSize - 1; an empty slot means that the card is not
    // registered.
    Cards::ICardFacade* card = _cardsMap[static_cast<std::size_t>(id.Index())];
    if (card == nullptr)
    {
        throw std::out_of_range("No card view is registered for " + id.ToString());
    }
    return *card;
}

void TableView::Reset()
{
    _cards.clear();
    _cardsMap.fill(nullptr);
    for (Piles::IPileFacade* pile : _allPiles)
    {
        pile->View().Reset();
    }
}

void TableView::ForceRefresh(const Modules::Match::Model::ITable& table)
{
    for (Piles::IPileFacade* pile : _allPiles)
    {
        Piles::IPileView& view = pile->View();
        // Views are emptied and refilled one pile at a time, so a throw further down leaves the
        // earlier piles already laid out.
        view.Reset();
        const Modules::Match::Model::IPile* model = table.FindPile(view.Id());
        if (model == nullptr)
        {
            throw std::out_of_range("The match has no pile " + view.Id().ToString() +
                                    " for the table's view");
        }
        // Cards go in by the model's order, and the view is refreshed once, after the last of
        // them.
        for (Modules::Match::Model::ICardInfo* info : model->Cards())
        {
            view.AddCard(GetCard(info->Id()));
        }
        view.ForceRefresh();
    }
}

void TableView::BlockAllCards(bool block)
{
    for (Cards::ICardFacade* card : _cards)
    {
        card->Input().SetIsEnabled(block);
    }
}
} // namespace Vantrel::Game
