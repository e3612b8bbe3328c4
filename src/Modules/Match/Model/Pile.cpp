/*
 * Keeps a pile's card pointers in order and stamps each arriving card with the pile's id, so a
 * move takes cards off one pile and adds them to another.
 */
#include "Modules/Match/Model/Pile.h"

#include <algorithm>

namespace Vantrel::Modules::Match::Model
{

Pile::Pile(PileId id) : _id(id)
{
    // Room for a whole deck up front, so moving cards never allocates.
    _cards.reserve(DeckSize);
}

bool Pile::TryGetLastCard(ICardInfo*& card) const
{
    if (_cards.empty())
    {
        card = nullptr;
        return false;
    }
    card = _cards.back();
    return true;
}

void Pile::AddCards(std::span<ICardInfo* const> cards)
{
    for (ICardInfo* card : cards)
    {
        card->SetPileId(_id);
        _cards.push_back(card);
    }
}

void Pile::RemoveCards(std::span<ICardInfo* const> cards)
{
    for (ICardInfo* card : cards)
    {
        // Matches by pointer, not by card id. Erasing closes the gap and keeps the order of the
        // rest; the card's own pile id is unchanged here.
        const auto found = std::find(_cards.begin(), _cards.end(), card);
        if (found != _cards.end())
        {
            _cards.erase(found);
        }
    }
}

} // namespace Vantrel::Modules::Match::Model
