#pragma once

#include "Game/CardAnimations/AnimationCardData.h"
#include "Game/VFX/Foundation/IFoundationAnimation.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The burst of a player's card landing on a foundation, coloured by the card's suit. It listens to
// the pile view on the same object from its first frame on. Landings of deals and forced layouts,
// landings without effects (the stock, the waste) and cards coming back after a failed drag play
// nothing.

namespace Vantrel::Game::Piles
{
class IPileView;

class FoundationLandingEffectView final : public Modules::ViewModule::ComponentBase
{
  public:
    using InjectMethod = Di::Inject<VFX::Foundation::IFoundationAnimation>;
    void Construct(std::shared_ptr<VFX::Foundation::IFoundationAnimation> foundationAnimation);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void PlayScoreEffect(const CardAnimations::AnimationCardData& data);

  protected:
    void OnCreation() override;
    void OnStarted() override;

  private:
    IPileView* _pileView = nullptr;
    std::shared_ptr<VFX::Foundation::IFoundationAnimation> _foundationAnimation;
};
} // namespace Vantrel::Game::Piles
