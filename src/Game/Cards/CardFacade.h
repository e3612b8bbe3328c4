#pragma once

#include "Game/Cards/CardSpawnData.h"
#include "Game/Cards/ICardFacade.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "runtime/Di/Inject.h"

#include <memory>

// A card object of the pool, on the card's root: its view, its input and its skin view behind one
// facade.
//
// Despawning puts the card back as the template made it: every tween on the card and its parts is
// killed (not completed), the root goes back to the template's layer and the sorting group to its
// sorting layer and order 0, alpha 1, input on, face shown, the name "Card", and on both transforms
// scale 1, no rotation and local x, y at 0 (local z kept). Spawning gives it a model card, dresses it
// in that card's skin and names it after the card ("[Hearts] Ace").

namespace Tween
{
class TweenManager;
}

namespace Vantrel::Game::Cards
{
class CardInput;
class CardSkinView;
class CardView;

class CardFacade final : public Modules::ViewModule::ComponentBase, public ICardFacade
{
  public:
    CardFacade(CardView& view, CardInput& input, CardSkinView& skinView)
        : _cardView(&view), _input(&input), _skinView(&skinView)
    {
    }

    using InjectMethod = Di::Inject<Tween::TweenManager>;
    void Construct(std::shared_ptr<Tween::TweenManager> tweens);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    ICardView& View() override;
    Modules::Match::Model::ICardInfo& Info() const override;
    ICardInput& Input() override;
    void SetInteractable(bool isInteractable) override;

    // The pool's hooks.
    void OnDespawned();
    void OnSpawned(const CardSpawnData& data);

  protected:
    void OnCreation() override;

  private:
    CardView* _cardView;
    CardInput* _input;
    CardSkinView* _skinView;
    Modules::Match::Model::ICardInfo* _info = nullptr;
    std::shared_ptr<Tween::TweenManager> _tweens;
    int _templateLayer = 0;
    int _templateSortingLayer = 0;
};
} // namespace Vantrel::Game::Cards
