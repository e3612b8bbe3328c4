#pragma once

#include "engine/Events/Event.h"

// What a tableau pile tells the components beside it (its collider and its highlight): how many
// cards it holds, how far below its first card a card lies, and when its card count is laid out
// anew (at every refresh).

namespace Vantrel::Game::Piles
{
class IPileInfoProvider
{
  public:
    virtual ~IPileInfoProvider() = default;

    virtual int CardsCount() const = 0;
    // The vertical offset of the card at cardIndex from the pile's first card: the sum of the
    // spacings of the cards below it, by their open state.
    virtual float CalculateSpacing(int cardIndex) const = 0;
    virtual Engine::Events::Event<int>& OnCardsAmountChanged() = 0;
};
} // namespace Vantrel::Game::Piles
