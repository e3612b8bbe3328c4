// A card of the match: its identity, whether it lies face up and the pile it lies on. One object per card
// exists for a match; piles, moves and results share it, so turning or moving it is seen everywhere.
#pragma once

#include "Modules/Match/Model/Card.h"
#include "Modules/Match/Model/PileId.h"

namespace Vantrel::Modules::Match::Model
{

class ICardInfo
{
  public:
    virtual ~ICardInfo() = default;

    virtual CardId Id() const = 0;
    virtual void SetId(CardId id) = 0;
    virtual bool IsOpen() const = 0;
    virtual void SetIsOpen(bool isOpen) = 0;
    virtual Model::PileId PileId() const = 0;
    virtual void SetPileId(Model::PileId pileId) = 0;
    virtual bool IsRed() const = 0;
    virtual bool IsBlack() const = 0;
};

class CardInfo final : public ICardInfo
{
  public:
    CardInfo() = default;
    CardInfo(CardId id, bool isOpen, Model::PileId pileId) : _id(id), _isOpen(isOpen), _pileId(pileId) {}

    CardId Id() const override { return _id; }
    void SetId(CardId id) override { _id = id; }
    bool IsOpen() const override { return _isOpen; }
    void SetIsOpen(bool isOpen) override { _isOpen = isOpen; }
    Model::PileId PileId() const override { return _pileId; }
    void SetPileId(Model::PileId pileId) override { _pileId = pileId; }
    bool IsRed() const override { return _id.IsRed(); }
    bool IsBlack() const override { return _id.IsBlack(); }

  private:
    CardId _id;
    bool _isOpen = false;
    Model::PileId _pileId;
};

} // namespace Vantrel::Modules::Match::Model
