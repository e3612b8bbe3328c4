/*
 * Builds the lookups of a match table once, in the constructor, and answers searches from them.
 * The first pass sorts the piles by type, the second indexes the cards they hold at that moment.
 * Later moves change only the piles, so Cards() keeps its starting order and FindCard still
 * reaches a card wherever it lies.
 */
#include "Modules/Match/Model/Table.h"

#include <stdexcept>

namespace Vantrel::Modules::Match::Model
{

Table::Table(std::vector<std::unique_ptr<IPile>> piles, std::vector<std::unique_ptr<ICardInfo>> cards)
    : _piles(std::move(piles)), _ownedCards(std::move(cards))
{
    for (const auto& pile : _piles)
    {
        const PileId id = pile->Id();
        // _pileOrder holds only the earlier piles here, so a match means a repeated id.
        if (FindPile(id) != nullptr)
        {
            throw std::invalid_argument("The table holds the pile " + id.ToString() + " twice");
        }
        _pileOrder.push_back(pile.get());
        switch (id.Type)
        {
        case PileType::Desk:
            _desks.push_back(pile.get());
            break;
        case PileType::Foundation:
            _foundations.push_back(pile.get());
            break;
        case PileType::Waste:
            // The first waste pile wins; a further one with another index stays reachable only
            // through FindPile and Piles.
            _waste = _waste == nullptr ? pile.get() : _waste;
            break;
        case PileType::Stock:
            _stock = _stock == nullptr ? pile.get() : _stock;
            break;
        }
    }
    if (_waste == nullptr || _stock == nullptr)
    {
        throw std::invalid_argument("A table needs a stock and a waste pile");
    }
    for (IPile* pile : _pileOrder)
    {
        for (ICardInfo* card : pile->Cards())
        {
            const CardId id = card->Id();
            // Rank and suit are checked before Index() is used as an array position.
            if (!IsValidRank(static_cast<int>(id.Rank)) || !IsValidSuit(static_cast<int>(id.Suit)))
            {
                throw std::invalid_argument("The table holds a card outside the deck");
            }
            auto& slot = _cardsById[static_cast<std::size_t>(id.Index())];
            if (slot != nullptr)
            {
                throw std::invalid_argument("The table holds the card " + id.ToString() + " twice");
            }
            slot = card;
            _cardOrder.push_back(card);
        }
    }
}

IPile* Table::FindPile(PileId id) const
{
    for (IPile* pile : _pileOrder)
    {
        if (pile->Id() == id)
        {
            return pile;
        }
    }
    return nullptr;
}

ICardInfo* Table::FindCard(CardId id) const
{
    const int index = id.Index();
    // An id outside the deck gives null instead of reading past the array.
    if (index < 0 || index >= DeckSize)
    {
        return nullptr;
    }
    return _cardsById[static_cast<std::size_t>(index)];
}

} // namespace Vantrel::Modules::Match::Model
