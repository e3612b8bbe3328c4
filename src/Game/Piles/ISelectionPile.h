#pragma once

#include "Game/Cards/ICardFacade.h"
#include "engine/Math/Vector2.h"

#include <span>

// The carrier of a dragged stack. It keeps no list of cards: the drag source has taken them from
// their pile view, and gives them back through the move handler.

namespace Vantrel::Game::Piles
{
class ISelectionPile
{
  public:
    virtual ~ISelectionPile() = default;

    // Follows the pointer: a short move towards position that replaces the running one.
    virtual void Move(Engine::Math::Vector2 position) = 0;
    // Jumps there at once.
    virtual void SetPosition(Engine::Math::Vector2 position) = 0;
    // Takes the cards (the first is the grabbed one) and lays them out as a stack below it.
    virtual void PutCards(std::span<Cards::ICardFacade* const> cards) = 0;
};
} // namespace Vantrel::Game::Piles
