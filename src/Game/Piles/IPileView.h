#pragma once

#include "Extensions/PQuery/PList.h"
#include "Game/CardAnimations/AnimationCardData.h"
#include "Game/CardAnimations/IPileCardAnimation.h"
#include "Game/Cards/ICardFacade.h"
#include "Modules/Match/Model/CardInfo.h"
#include "Modules/Match/Model/MoveResult.h"
#include "Modules/Match/Model/PileId.h"
#include "engine/Math/Vector2.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

#include <functional>
#include <memory>
#include <span>

// The cards lying on one pile, bottom first, and how they are laid out. Adding or removing cards
// animates nothing; a refresh finds the cards that are new to the pile or whose face changed since
// they were last laid out and lets the pile's card animation fly each of them to its place, then
// tells the animation-finished listeners, card by card, when each has landed. A forced refresh lays
// every card out at once.
//
// The pooled lists returned here belong to the caller, who disposes each exactly once. Spans given
// to the card operations may not be this pile's own AllCards.

namespace Vantrel::Game::Piles
{
class IPileView
{
  public:
    using CardAnimationFinished = std::function<void(const CardAnimations::AnimationCardData& data)>;

    virtual ~IPileView() = default;

    virtual Modules::Match::Model::PileId Id() const = 0;
    virtual void SetId(Modules::Match::Model::PileId id) = 0;
    // The live list of cards, bottom first.
    virtual std::span<Cards::ICardFacade* const> AllCards() const = 0;
    // World x, y of the pile.
    virtual Engine::Math::Vector2 Position() const = 0;
    virtual CardAnimations::IPileCardAnimation& Animation() const = 0;

    // Lays every card out at once: no waiting, no sounds or landing effects.
    virtual void ForceRefresh() = 0;
    // Animates the cards that need it; the task ends when all of them have landed, or ends
    // cancelled when token is cancelled (the cards stop where they are).
    virtual Async::Task<> Refresh(Async::CancellationToken token,
                                  std::shared_ptr<const Modules::Match::Model::MoveResult> moveResult,
                                  bool withSounds) = 0;
    // Forgets every card (the listeners and the returning marks stay).
    virtual void Reset() = 0;

    // Lays the card on top and re-parents it under the pile keeping its world position. A card that
    // is on this pile already is a std::logic_error.
    virtual void AddCard(Cards::ICardFacade& card) = 0;
    virtual void AddCards(std::span<Cards::ICardFacade* const> cards) = 0;
    // A card that is not on the pile changes nothing.
    virtual void RemoveCard(Cards::ICardFacade& card) = 0;
    virtual void RemoveCards(std::span<Cards::ICardFacade* const> cards) = 0;

    // The local offset at which the card at index rests.
    virtual Engine::Math::Vector2 GetCardPosition(int index) const = 0;
    // The local offset at which the given card would rest if laid on top.
    virtual Engine::Math::Vector2 GetNextCardPosition(
        const Modules::Match::Model::ICardInfo& cardInfo) const = 0;

    virtual ::Extensions::PQuery::PList<Cards::ICardFacade*>& GetAllCards() const = 0;
    // The top amount cards, bottom first.
    virtual ::Extensions::PQuery::PList<Cards::ICardFacade*>& GetCardsSlice(int amount) const = 0;
    // The card and every card above it; empty when the card is not on this pile.
    virtual ::Extensions::PQuery::PList<Cards::ICardFacade*>& GetCardsSliceFrom(
        const Cards::ICardFacade& card) const = 0;
    virtual bool TryGetLastCard(Cards::ICardFacade*& card) const = 0;

    // Puts the cards back on top, marked new and returning: the next refresh flies them home.
    virtual void ReturnCards(std::span<Cards::ICardFacade* const> cards) = 0;
    // Listeners stay for the pile's lifetime and run in registration order.
    virtual void RegisterOnCardAnimationFinished(CardAnimationFinished action) = 0;
};
} // namespace Vantrel::Game::Piles
