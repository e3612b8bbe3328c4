#pragma once

#include "Game/Cards/ICardFacade.h"
#include "Modules/Match/Model/CardInfo.h"

#include <span>
#include <vector>

// Hands out card views for model cards (the card pool): one per given card, in the given order,
// dressed in that card's skin and named after it; and takes them back.

namespace Vantrel::Game::Cards
{
class ICardViewsProvider
{
  public:
    virtual ~ICardViewsProvider() = default;

    virtual std::vector<ICardFacade*> Provide(std::span<Modules::Match::Model::ICardInfo* const> cards) = 0;
    // Despawns each card, in order. The cards must not be used afterwards.
    virtual void Reset(std::span<ICardFacade* const> cards) = 0;
};
} // namespace Vantrel::Game::Cards
