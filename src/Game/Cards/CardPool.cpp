/*
 * Lends card objects out and takes them back, keeping two lists: _cards holds every card made, and
 * _free the ones not in use. Provide and Reset handle whole groups by calling Spawn and Despawn
 * for each card. The free list is used from its end, so the card returned last is the first to be
 * reused.
 */
#include "Game/Cards/CardPool.h"

#include "Game/Cards/CardFacade.h"
#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Game::Cards
{
CardPool::CardPool(std::shared_ptr<Skin::ICardSkin> skin, CardPoolSettings settings)
    : _skin(std::move(skin)), _settings(std::move(settings))
{
    // Tested before the loop below, which calls the factory.
    if (!_settings.Factory)
    {
        throw std::invalid_argument("The card pool needs a factory of card objects");
    }
    _cards.reserve(_settings.InitialSize);
    _free.reserve(_settings.InitialSize);
    for (std::size_t i = 0; i < _settings.InitialSize; ++i)
    {
        _free.push_back(&Create());
    }
}

// Adds the card to _cards but not to _free: the constructor pushes it there itself, while Spawn
// hands it out at once. With 52 cards in use, the next Spawn makes a 53rd and NumTotal becomes 53.
CardFacade& CardPool::Create()
{
    CardFacade& card = _settings.Factory();
    card.GetGameObject().SetActive(false);
    _cards.push_back(&card);
    return card;
}

CardFacade& CardPool::Spawn(const CardSpawnData& data)
{
    CardFacade* card = nullptr;
    if (_free.empty())
    {
        card = &Create();
    }
    else
    {
        card = _free.back();
        _free.pop_back();
    }
    card->GetGameObject().SetActive(true);
    try
    {
        card->OnSpawned(data);
    }
    catch (...)
    {
        // The card has already left the free list, so a failed spawn must put it back or it would
        // count as active with nobody holding it.
        card->GetGameObject().SetActive(false);
        _free.push_back(card);
        throw;
    }
    return *card;
}

void CardPool::Despawn(CardFacade& card)
{
    // Both checks come before any change, so a refused card keeps its state and the lists stay as
    // they were.
    if (std::find(_cards.begin(), _cards.end(), &card) == _cards.end())
    {
        throw std::logic_error("The card " + card.GetGameObject().Name() + " does not belong to this pool");
    }
    if (std::find(_free.begin(), _free.end(), &card) != _free.end())
    {
        throw std::logic_error("The card " + card.GetGameObject().Name() + " is in the pool already");
    }
    card.OnDespawned();
    card.GetGameObject().SetActive(false);
    _free.push_back(&card);
}

std::vector<ICardFacade*> CardPool::Provide(std::span<Modules::Match::Model::ICardInfo* const> cards)
{
    std::vector<ICardFacade*> provided;
    provided.reserve(cards.size());
    for (Modules::Match::Model::ICardInfo* info : cards)
    {
        const Modules::Match::Model::CardId id = info->Id();
        // Only the address of the front skin is passed on, so GetFrontSkinFor has to return a
        // reference that outlasts the Spawn call.
        provided.push_back(&Spawn({info, &_skin->GetFrontSkinFor(id.Rank, id.Suit), _skin->GetBackSkin()}));
    }
    return provided;
}

void CardPool::Reset(std::span<ICardFacade* const> cards)
{
    for (ICardFacade* card : cards)
    {
        // The cast also yields null for a null entry, which is therefore refused with the same
        // error.
        auto* facade = dynamic_cast<CardFacade*>(card);
        if (facade == nullptr)
        {
            throw std::logic_error("The card pool takes back only its own cards");
        }
        Despawn(*facade);
    }
}
} // namespace Vantrel::Game::Cards
