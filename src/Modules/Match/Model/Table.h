// The table of one match: every pile in a fixed order (desks, waste, stock, foundations) and every card by
// its id. The table owns the card objects; the piles hold references to them.
#pragma once

#include "Modules/Match/Model/Pile.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Vantrel::Modules::Match::Model
{

class ITable
{
  public:
    virtual ~ITable() = default;

    virtual IPile& Waste() const = 0;
    virtual IPile& Stock() const = 0;
    virtual std::span<IPile* const> Desks() const = 0;
    virtual std::span<IPile* const> Foundations() const = 0;
    // Every pile in the order the table was built with.
    virtual std::span<IPile* const> Piles() const = 0;
    // The pile of an id, or null when the table has no such pile.
    virtual IPile* FindPile(PileId id) const = 0;
    // The card of an id, or null when the deal does not hold it.
    virtual ICardInfo* FindCard(CardId id) const = 0;
    // Every card of the table, in pile order as it was built.
    virtual std::span<ICardInfo* const> Cards() const = 0;
};

class Table final : public ITable
{
  public:
    // Takes the piles in their order and the card objects they hold. Two piles with one id, two cards with
    // one id, or a table without a stock or a waste pile is refused with std::invalid_argument.
    Table(std::vector<std::unique_ptr<IPile>> piles, std::vector<std::unique_ptr<ICardInfo>> cards);

    IPile& Waste() const override { return *_waste; }
    IPile& Stock() const override { return *_stock; }
    std::span<IPile* const> Desks() const override { return _desks; }
    std::span<IPile* const> Foundations() const override { return _foundations; }
    std::span<IPile* const> Piles() const override { return _pileOrder; }
    IPile* FindPile(PileId id) const override;
    ICardInfo* FindCard(CardId id) const override;
    std::span<ICardInfo* const> Cards() const override { return _cardOrder; }

  private:
    std::vector<std::unique_ptr<IPile>> _piles;
    std::vector<std::unique_ptr<ICardInfo>> _ownedCards;
    std::vector<IPile*> _pileOrder;
    std::vector<IPile*> _desks;
    std::vector<IPile*> _foundations;
    IPile* _waste = nullptr;
    IPile* _stock = nullptr;
    std::vector<ICardInfo*> _cardOrder;
    std::array<ICardInfo*, DeckSize> _cardsById{};
};

} // namespace Vantrel::Modules::Match::Model
