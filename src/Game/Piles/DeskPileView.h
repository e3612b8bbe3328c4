#pragma once

#include "Game/Piles/IPileInfoProvider.h"
#include "Game/Piles/PileView.h"

// A tableau pile: the cards fan downwards, each a sixth of a card height below a face-down card and
// a third below a face-up one (by the open state the model gives the cards below). Every refresh
// announces the card count to the pile's collider and highlight.

namespace Vantrel::Game::Piles
{
class DeskPileView final : public PileView, public IPileInfoProvider
{
  public:
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Engine::Math::Vector2 GetCardPosition(int index) const override;
    Engine::Math::Vector2 GetNextCardPosition(
        const Modules::Match::Model::ICardInfo& cardInfo) const override;

    int CardsCount() const override { return static_cast<int>(Cards().size()); }
    float CalculateSpacing(int cardIndex) const override;
    Engine::Events::Event<int>& OnCardsAmountChanged() override { return _onCardsAmountChanged; }

    static float SpacingOf(bool isOpen) noexcept;

  protected:
    void OnCardsAmountUpdated() override;
    CardAnimations::AnimationCardData GetAnimationCardData(
        CardAnimations::AnimationCardData data) const override;
    void OnDestruction() override;

  private:
    Engine::Events::Event<int> _onCardsAmountChanged;
};
} // namespace Vantrel::Game::Piles
