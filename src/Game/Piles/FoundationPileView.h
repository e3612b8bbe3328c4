#pragma once

#include "Game/Piles/PileView.h"
#include "Modules/Vibration/Module/IVibrationModule.h"

// A foundation: the cards stack at the pile's origin and only the top one takes pointer input. Every
// card landing here plays the Rigid haptic on both platforms, forced layouts included.

namespace Vantrel::Game::Piles
{
class FoundationPileView final : public PileView
{
  public:
    using InjectMethod = Di::Inject<Core::Logger::IULogger, CardAnimations::IPileCardAnimation,
                                    Modules::Vibration::Module::IVibrationModule>;
    void Construct(std::shared_ptr<Core::Logger::IULogger> logger,
                   std::shared_ptr<CardAnimations::IPileCardAnimation> animation,
                   std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

  protected:
    void OnRefresh() override;
    void OnCardAnimationFinished(const CardAnimations::AnimationCardData& data) override;

  private:
    std::shared_ptr<Modules::Vibration::Module::IVibrationModule> _vibrationModule;
};
} // namespace Vantrel::Game::Piles
