#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/Piles/CardState.h"
#include "Game/Piles/IPileView.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "runtime/Di/Inject.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The view of one pile (see IPileView), on the pile object; its cards are parented under it. Each
// pile kind derives from it and is given the card animation of its kind.
//
// A refresh lays out the cards that are new to the pile (added since they were last laid out) or
// whose face changed, bottom to top, each with the sequence the pile's animation builds for it,
// which becomes the card's current animation; the other cards stay where they are. When a card's
// sequence ends, the listeners hear of the landing in registration order; one that throws is logged
// and the next still runs. A forced refresh completes every card's sequence at once, landing
// callbacks included, and waits for nothing.

namespace Vantrel::Game::Piles
{
class PileView : public Modules::ViewModule::ComponentBase, public IPileView
{
  public:
    using InjectMethod = Di::Inject<Core::Logger::IULogger, CardAnimations::IPileCardAnimation>;
    void Construct(std::shared_ptr<Core::Logger::IULogger> logger,
                   std::shared_ptr<CardAnimations::IPileCardAnimation> animation);

    Modules::Match::Model::PileId Id() const override { return _id; }
    void SetId(Modules::Match::Model::PileId id) override { _id = id; }
    std::span<Cards::ICardFacade* const> AllCards() const override { return _cards; }
    Engine::Math::Vector2 Position() const override;
    CardAnimations::IPileCardAnimation& Animation() const override;

    void ForceRefresh() override;
    Async::Task<> Refresh(Async::CancellationToken token,
                          std::shared_ptr<const Modules::Match::Model::MoveResult> moveResult,
                          bool withSounds) override;
    void Reset() override;

    void AddCard(Cards::ICardFacade& card) override;
    void AddCards(std::span<Cards::ICardFacade* const> cards) override;
    void RemoveCard(Cards::ICardFacade& card) override;
    void RemoveCards(std::span<Cards::ICardFacade* const> cards) override;

    Engine::Math::Vector2 GetCardPosition(int index) const override;
    Engine::Math::Vector2 GetNextCardPosition(
        const Modules::Match::Model::ICardInfo& cardInfo) const override;

    ::Extensions::PQuery::PList<Cards::ICardFacade*>& GetAllCards() const override;
    ::Extensions::PQuery::PList<Cards::ICardFacade*>& GetCardsSlice(int amount) const override;
    ::Extensions::PQuery::PList<Cards::ICardFacade*>& GetCardsSliceFrom(
        const Cards::ICardFacade& card) const override;
    bool TryGetLastCard(Cards::ICardFacade*& card) const override;

    void ReturnCards(std::span<Cards::ICardFacade* const> cards) override;
    void RegisterOnCardAnimationFinished(CardAnimationFinished action) override;

  protected:
    void OnDestruction() override;

    virtual void OnRefresh() {}
    virtual void OnCardsAmountUpdated() {}
    virtual CardAnimations::AnimationCardData GetAnimationCardData(
        CardAnimations::AnimationCardData data) const
    {
        return data;
    }
    // Whether landings on this pile may carry a player's effects (the stock and the waste say no).
    virtual bool PlaysLandingEffects() const { return true; }
    virtual void OnCardAnimationFinished(const CardAnimations::AnimationCardData& data);

    const std::vector<Cards::ICardFacade*>& Cards() const noexcept { return _cards; }
    // Makes the next refresh lay the card out anew.
    void ForceChanged(const Cards::ICardFacade& card);
    Core::Logger::IULogger& Logger() const;

  private:
    // Builds and starts (or, forced, completes) the sequences of the cards that need it; the
    // started ones go into `started`.
    void AnimateCards(bool isForce, std::shared_ptr<const Modules::Match::Model::MoveResult> moveResult,
                      bool withSounds, ::Extensions::PQuery::PList<Tween::Handle>* started);
    std::optional<CardState>& StateOf(const Cards::ICardFacade& card);

    Modules::Match::Model::PileId _id;
    std::vector<Cards::ICardFacade*> _cards;
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::array<std::optional<CardState>, Modules::Match::Model::DeckSize> _cardsState{};
    std::vector<CardAnimationFinished> _onCardAnimationFinishedListeners;
    std::vector<Cards::ICardFacade*> _addedCards;
    std::vector<Cards::ICardFacade*> _returnedCards;
    std::shared_ptr<CardAnimations::IPileCardAnimation> _animation;
};
} // namespace Vantrel::Game::Piles
