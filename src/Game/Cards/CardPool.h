#pragma once

#include "Game/Cards/CardSpawnData.h"
#include "Game/Cards/ICardViewsProvider.h"
#include "Game/Cards/Skin/ICardSkin.h"
#include "runtime/Di/Inject.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// The pool of card objects. It makes its initial number of cards when it is built and a new one
// whenever none is free, and never shrinks. A free card's object is inactive; spawning activates it
// and dresses it for its model card, despawning resets it (CardFacade::OnDespawned) and deactivates
// it. The card objects belong to the scene: the factory makes them there (under the pool's parent
// object), and the scene must outlive the pool's use of them.
//
// Giving back a card twice, or one the pool did not make, is a std::logic_error.

namespace Vantrel::Game::Cards
{
class CardFacade;

struct CardPoolSettings
{
    // Makes one card object from the card template.
    std::function<CardFacade&()> Factory;
    std::size_t InitialSize = 52;
};

class CardPool final : public ICardViewsProvider
{
  public:
    using Dependencies = Di::Inject<Skin::ICardSkin>;

    CardPool(std::shared_ptr<Skin::ICardSkin> skin, CardPoolSettings settings);
    CardPool(const CardPool&) = delete;
    CardPool& operator=(const CardPool&) = delete;

    std::vector<ICardFacade*> Provide(std::span<Modules::Match::Model::ICardInfo* const> cards) override;
    void Reset(std::span<ICardFacade* const> cards) override;

    CardFacade& Spawn(const CardSpawnData& data);
    void Despawn(CardFacade& card);

    std::size_t NumTotal() const noexcept { return _cards.size(); }
    std::size_t NumActive() const noexcept { return _cards.size() - _free.size(); }

  private:
    CardFacade& Create();

    std::shared_ptr<Skin::ICardSkin> _skin;
    CardPoolSettings _settings;
    std::vector<CardFacade*> _cards;
    std::vector<CardFacade*> _free;
};
} // namespace Vantrel::Game::Cards
