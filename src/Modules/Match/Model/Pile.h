// A pile of the table: its id and its ordered cards, the last one on top. Cards are added and removed by
// reference; the pile does not own them.
#pragma once

#include "Modules/Match/Model/CardInfo.h"

#include <span>
#include <vector>

namespace Vantrel::Modules::Match::Model
{

class IPile
{
  public:
    virtual ~IPile() = default;

    virtual PileId Id() const = 0;
    virtual std::span<ICardInfo* const> Cards() const = 0;
    virtual bool TryGetLastCard(ICardInfo*& card) const = 0;
    // Sets each card's pile to this one and lays it on top, in the given order.
    virtual void AddCards(std::span<ICardInfo* const> cards) = 0;
    // Removes each given card (the same object) from the pile; a card that is not here is ignored.
    virtual void RemoveCards(std::span<ICardInfo* const> cards) = 0;
};

class Pile final : public IPile
{
  public:
    explicit Pile(PileId id);

    PileId Id() const override { return _id; }
    std::span<ICardInfo* const> Cards() const override { return _cards; }
    bool TryGetLastCard(ICardInfo*& card) const override;
    void AddCards(std::span<ICardInfo* const> cards) override;
    void RemoveCards(std::span<ICardInfo* const> cards) override;

  private:
    PileId _id;
    std::vector<ICardInfo*> _cards;
};

} // namespace Vantrel::Modules::Match::Model
