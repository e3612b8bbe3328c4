#pragma once

#include "Game/Cards/ICardFacade.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/ISelectionPile.h"
#include "Modules/Match/Model/Card.h"
#include "Modules/Match/Model/PileId.h"
#include "Modules/Match/Model/Table.h"

#include <span>

// The registry of the table's view objects: every pile by its id, the groups of piles that input and
// animations need, the selection pile, and the card views of the current match. The pile part is
// fixed when the table is built; the cards are registered once per match and forgotten at its end.

namespace Vantrel::Game
{
class ITableView
{
  public:
    virtual ~ITableView() = default;

    virtual Piles::ISelectionPile& Selection() const = 0;
    // In registration order; empty between matches.
    virtual std::span<Cards::ICardFacade* const> Cards() const = 0;
    // Desks, foundations, waste, stock: the order the piles were given in.
    virtual std::span<Piles::IPileFacade* const> AllPiles() const = 0;
    // The piles a drag may drop on: the desks, then the foundations, then the waste.
    virtual std::span<Piles::IPileFacade* const> DroppablePiles() const = 0;
    virtual Piles::IPileFacade& Stock() const = 0;
    virtual Piles::IPileFacade& Waste() const = 0;
    virtual std::span<Piles::IPileFacade* const> DeskPiles() const = 0;
    virtual std::span<Piles::IPileFacade* const> FoundationPiles() const = 0;

    // A card whose id is registered already is a std::invalid_argument, and nothing is registered.
    virtual void RegisterCardViews(std::span<Cards::ICardFacade* const> cards) = 0;
    // An unknown id is a std::out_of_range.
    virtual Piles::IPileFacade& GetPile(Modules::Match::Model::PileId id) const = 0;
    virtual Cards::ICardFacade& GetCard(Modules::Match::Model::CardId id) const = 0;
    // Forgets the cards, then resets every pile view.
    virtual void Reset() = 0;
    // Lays every pile view out exactly as the model says, at once, whatever ran before.
    virtual void ForceRefresh(const Modules::Match::Model::ITable& table) = 0;
    // Sets every registered card's input on (true) or off (false).
    virtual void BlockAllCards(bool block) = 0;
};
} // namespace Vantrel::Game
