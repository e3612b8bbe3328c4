#pragma once

#include "Game/CardAnimations/IPileCardAnimation.h"
#include "Game/Piles/ISelectionPile.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "runtime/Di/Inject.h"
#include "runtime/Tween/Tweener.h"

#include <memory>

// The carrier of a dragged stack (see ISelectionPile), on the selection object, whose sorting set-up
// draws its cards above the table. Its follow move lasts 0.05 s.

namespace Tween
{
class TweenManager;
}

namespace Vantrel::Game::Piles
{
class SelectionPile final : public Modules::ViewModule::ComponentBase, public ISelectionPile
{
  public:
    static constexpr float FollowDuration = 0.05f;

    using InjectMethod = Di::Inject<Tween::TweenManager, CardAnimations::IPileCardAnimation>;
    void Construct(std::shared_ptr<Tween::TweenManager> tweens,
                   std::shared_ptr<CardAnimations::IPileCardAnimation> pileCardAnimation);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void Move(Engine::Math::Vector2 position) override;
    void SetPosition(Engine::Math::Vector2 position) override;
    void PutCards(std::span<Cards::ICardFacade* const> cards) override;

  private:
    std::shared_ptr<Tween::TweenManager> _tweens;
    std::shared_ptr<CardAnimations::IPileCardAnimation> _pileCardAnimation;
    Tween::Tweener _moveTween;
};
} // namespace Vantrel::Game::Piles
