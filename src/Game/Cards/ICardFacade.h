#pragma once

#include "Game/Cards/ICardInput.h"
#include "Game/Cards/ICardView.h"
#include "Modules/Match/Model/CardInfo.h"

// A card on the table: its view, its input and the match model's card it shows. Everything on the
// table reaches a card through this facade. Cards are pooled; Info is the card given at the last
// spawn.

namespace Vantrel::Game::Cards
{
class ICardFacade
{
  public:
    virtual ~ICardFacade() = default;

    virtual ICardView& View() = 0;
    // Throws std::logic_error for a card that was never spawned.
    virtual Modules::Match::Model::ICardInfo& Info() const = 0;
    virtual ICardInput& Input() = 0;
    // Turns the card's pointer input on or off.
    virtual void SetInteractable(bool isInteractable) = 0;
};
} // namespace Vantrel::Game::Cards
